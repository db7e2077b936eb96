#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Console.hpp"

namespace hv::Fennick {

/// A map by a primary key whose entries can also be found by a secondary key linked to one primary key. With one key
/// type (`Secondary` the same as `Primary`) either key finds an entry. The links keep the order in which each
/// secondary key was first linked.
template <class Primary, class Value, class Secondary = Primary>
class SecondaryKeyDictionary {
public:
    static constexpr bool IsOneKeyForm = std::is_same_v<Primary, Secondary>;

    /// Throws std::logic_error for a primary key that is there already.
    void Add(const Primary& primary, Value value) {
        if (_primary.contains(primary)) throw std::logic_error("Primary key already exist");
        _primary.emplace(primary, std::move(value));
    }
    void Add(const Primary& primary, Value value, const Secondary& secondary) {
        Add(primary, std::move(value));
        LinkSecondaryKey(primary, secondary);
    }

    /// A secondary key that is linked already is pointed at the new primary key.
    void LinkSecondaryKey(const Primary& primary, const Secondary& secondary) {
        if (!_primary.contains(primary)) throw std::logic_error("Primary key not found");
        const auto link = _links.find(secondary);
        if (link == _links.end()) {
            _links.emplace(secondary, primary);
            _linkOrder.push_back(secondary);
            return;
        }
        if constexpr (IsOneKeyForm) {
            Console::Warning("Secondary key already exists, replacing orginal key with new one: {} - {}", primary,
                             secondary);
        }
        link->second = primary;
    }

    /// Throws std::out_of_range.
    Value& GetValueFromPrimary(const Primary& key) {
        const auto found = _primary.find(key);
        if (found == _primary.end()) throw std::out_of_range("primary key not found");
        return found->second;
    }
    Value& GetValueFromSecondary(const Secondary& key) {
        const auto link = _links.find(key);
        if (link == _links.end()) throw std::out_of_range("Secondary not found");
        return GetValueFromPrimary(link->second);
    }
    Value& GetValueFromEither(const Primary& primary, const Secondary& secondary) {
        if (ContainsPrimaryKey(primary)) return GetValueFromPrimary(primary);
        if (ContainsSecondaryKey(secondary)) return GetValueFromSecondary(secondary);
        throw std::out_of_range("Key not found");
    }
    Value& GetValueFromEither(const Primary& key)
        requires IsOneKeyForm
    {
        return GetValueFromEither(key, key);
    }

    Value& operator[](const Primary& key)
        requires IsOneKeyForm
    {
        return GetValueFromEither(key);
    }

    bool ContainsPrimaryKey(const Primary& key) const { return _primary.contains(key); }
    /// Only when the link's primary key is there too.
    bool ContainsSecondaryKey(const Secondary& key) const {
        const auto link = _links.find(key);
        return link != _links.end() && _primary.contains(link->second);
    }
    bool ContainsKey(const Primary& key) const {
        if constexpr (IsOneKeyForm) return ContainsPrimaryKey(key) || ContainsSecondaryKey(key);
        return ContainsPrimaryKey(key);
    }
    bool ContainsKey(const Secondary& key) const
        requires(!IsOneKeyForm)
    {
        return ContainsSecondaryKey(key);
    }

    /// The secondary keys in the order each was first linked.
    const std::vector<Secondary>& SecondaryKeys() const { return _linkOrder; }
    /// The primary key that a secondary key points at; throws std::out_of_range without one.
    const Primary& PrimaryOf(const Secondary& key) const {
        const auto link = _links.find(key);
        if (link == _links.end()) throw std::out_of_range("Secondary not found");
        return link->second;
    }
    size_t size() const { return _primary.size(); }

private:
    std::unordered_map<Primary, Value> _primary;
    std::unordered_map<Secondary, Primary> _links;
    std::vector<Secondary> _linkOrder;
};

}  // namespace hv::Fennick
