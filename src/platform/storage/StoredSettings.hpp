#pragma once

#include <string>
#include <string_view>

namespace hv {

/// Integers and texts by key that last from run to run, apart from the save. A key holds one kind: reading it as the
/// other gives the fallback. Changes reach the disk on Flush, on pause, on focus loss and when the run ends.
class StoredSettings {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// A failure is logged, and the next flush tries again.
    static void Flush();
};

}  // namespace hv
