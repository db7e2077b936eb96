#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class Value;

/// Each kind is a folder of the built-in resources and of a bundle.
enum class ResourceKind { Template, Clip, Config, Level, Text, Episode, Sound, Atlas };

/// The game's read-only content: what is built in, and what mounted bundles add. A name is a path below the
/// kind's folder without its extension, in any letter case.
class Resources {
public:
    static bool Exists(ResourceKind kind, std::string_view name);
    static std::optional<std::string> Read(ResourceKind kind, std::string_view name);
    /// Parsed once and shared. Null when there is none; a DataError that names it when it is malformed.
    static std::shared_ptr<const Value> ReadJson(ResourceKind kind, std::string_view name);
    /// Sorted.
    static std::vector<std::string> List(ResourceKind kind, std::string_view prefix = {});

    /// Adds or replaces one for the rest of this run.
    static void Put(ResourceKind kind, std::string_view name, std::string bytes);
};

}  // namespace hv
