#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/OrderedMap.hpp"

namespace hv::backoffice {

/// The parameters of one back-office event: three typed maps that travel to the plug-in as three texts. Each map keeps
/// its keys in the order they were first put; a second put replaces the value in place.
class CustomParams {
public:
    const OrderedMap<std::string, double>& MapDouble() const { return _double; }
    const OrderedMap<std::string, std::optional<std::string>>& MapString() const { return _string; }
    const OrderedMap<std::string, int64_t>& MapLong() const { return _long; }

    void PutInt(const std::string& key, int value) { _long[key] = value; }
    void PutLong(const std::string& key, int64_t value) { _long[key] = value; }
    void PutDouble(const std::string& key, double value) { _double[key] = value; }
    void PutBool(const std::string& key, bool value) { _long[key] = value ? 1 : 0; }
    void PutString(const std::string& key, std::optional<std::string> value) { _string[key] = std::move(value); }

    /// The low 32 bits of the long value.
    int GetInt(const std::string& key) const { return static_cast<int>(static_cast<uint32_t>(GetLong(key))); }
    int64_t GetLong(const std::string& key) const;
    bool GetBool(const std::string& key) const { return ContainsLong(key) && GetLong(key) == 1; }
    std::optional<std::string> GetString(const std::string& key) const;
    double GetDouble(const std::string& key) const;

    bool ContainsInt(const std::string& key) const { return ContainsLong(key); }
    bool ContainsLong(const std::string& key) const { return _long.contains(key); }
    bool ContainsBool(const std::string& key) const { return ContainsLong(key); }
    bool ContainsString(const std::string& key) const { return _string.contains(key); }
    bool ContainsDouble(const std::string& key) const { return _double.contains(key); }

    int Size() const { return static_cast<int>(_double.size() + _string.size() + _long.size()); }

    /// Each entry as key, "=", value, "bo_sep" and a line feed; nothing is escaped.
    std::string DoubleMap() const;
    std::string LongMap() const;
    std::string StringMap() const;

    /// A double as the plug-in expects it: up to 15 significant digits.
    static std::string FormatDouble(double value);

private:
    OrderedMap<std::string, double> _double;
    OrderedMap<std::string, std::optional<std::string>> _string;
    OrderedMap<std::string, int64_t> _long;
};

}  // namespace hv::backoffice
