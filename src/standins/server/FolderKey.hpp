#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hv::standins {

/// A key of the servers' own, 32 random bytes kept in hexadecimal in `file` of their folder, readable by its owner
/// alone. Made once: a new key would void whatever the servers made under the old one, so a file that does not read
/// as a key is kept aside and replaced.
std::string FolderKey(const std::filesystem::path& file);

/// The bytes that lower- or upper-case hexadecimal digits spell; nothing for anything else.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace hv::standins
