#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hv::editor::FileSystemUtils {

/// The second part alone when it is absolute; otherwise both with one separator between.
std::string CombinePath(const std::string& path1, const std::string& path2);
std::string CombinePath(const std::string& path1, const std::string& path2, const std::string& path3);
/// A name that comes from a file (a level's GUID, a manifest's entry, a store's listing) below its folder; nothing
/// when the name is empty, absolute or leaves the folder. Every path made of such a name goes through this.
std::optional<std::string> CombineInside(const std::string& folder, const std::string& name);

/// The file's JSON as a T; a fresh T when there is no such file. Throws for text that is not a T.
template <class T>
T ReadFile(const std::string& path);
/// Replaces the file with the record's JSON. Throws when it cannot be written.
template <class T>
void WriteFile(const std::string& path, const T& record);

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
/// For a file that holds secrets: written whole or not at all, readable by its owner alone (0600), in a folder that
/// only its owner may enter (0700). Throws when it cannot be written.
void WriteSecretText(const std::string& path, const std::string& text);

/// SHA-1 as 40 upper-case hexadecimal digits, of a file's bytes or of a text's.
std::string GetHashFromFile(const std::string& file);
std::string GetHashFromString(const std::string& text);

/// The number at the end of a level's file name ("level_12.json" is 12); 0, with an error line, when there is none.
int32_t LevelNameToInt(const std::string& fileName);

}  // namespace hv::editor::FileSystemUtils

#include "platform/records/Codecs.hpp"

namespace hv::editor::FileSystemUtils {

template <class T>
T ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return T{};
    return FromJson<T>(ReadText(path));
}

template <class T>
void WriteFile(const std::string& path, const T& record) {
    WriteText(path, ToJson(record));
}

}  // namespace hv::editor::FileSystemUtils
