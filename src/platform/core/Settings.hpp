#pragma once

#include <string>
#include <string_view>

namespace hv {

/// How this run was set up from outside, by `--set KEY=VALUE`: addresses, keys, the platform to report.
/// Each reader gives its own default; docs/settings.md lists them.
class Settings {
public:
    static bool Has(std::string_view key);
    static std::string Get(std::string_view key, std::string_view fallback = {});
    /// These throw UsageError when the value is not of their kind.
    static int GetInt(std::string_view key, int fallback);
    static bool GetBool(std::string_view key, bool fallback);

    static void Set(std::string_view key, std::string_view value);
    /// Takes "KEY=VALUE" from outside. Throws UsageError, naming what is known, for anything else, for a key that
    /// is no setting and for a value that its setting does not take.
    static void Assign(std::string_view assignment);
    /// Whether the key is one of docs/settings.md.
    static bool IsKnown(std::string_view key);
};

}  // namespace hv
