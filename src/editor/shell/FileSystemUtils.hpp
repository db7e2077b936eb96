#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::editor {

/// One file of a folder manifest: its path below the folder ("/" between parts), its SHA-1 and its size.
struct FileDTO {
    std::string Path;
    std::string Checksum;
    int64_t Size = 0;

    bool operator==(const FileDTO&) const = default;
    static void Describe(Fields<FileDTO>& f);
};

/// "Manifest.json": every file of a folder tree, and a version that rises with every rewrite.
struct ManifestDTO {
    int32_t Version = 0;
    /// Absent in a fresh manifest.
    std::optional<std::vector<FileDTO>> Files;
    static void Describe(Fields<ManifestDTO>& f);
};

/// "LocalManifest.json": the files changed here since the manifest's base, each with the base's checksum and size.
struct LocalChangesManifestDTO {
    std::optional<std::vector<FileDTO>> Files;
    static void Describe(Fields<LocalChangesManifestDTO>& f);
};

namespace FileSystemUtils {

inline constexpr char DefaultManifestName[] = "Manifest.json";
inline constexpr char LocalChangesManifestName[] = "LocalManifest.json";

/// The second part alone when it is absolute; otherwise both with one separator between.
std::string CombinePath(const std::string& path1, const std::string& path2);
std::string CombinePath(const std::string& path1, const std::string& path2, const std::string& path3);

/// The file's JSON as a T; a fresh T when there is no such file. Throws for text that is not a T.
template <class T>
T ReadFile(const std::string& path);
/// Replaces the file with the record's JSON. Throws when it cannot be written.
template <class T>
void WriteFile(const std::string& path, const T& record);

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

/// SHA-1 as 40 upper-case hexadecimal digits, of a file's bytes or of a text's.
std::string GetHashFromFile(const std::string& file);
std::string GetHashFromString(const std::string& text);

/// Appends every file under the folder, files of a folder before its subfolders, without manifests or ".meta".
void RecursiveFindFiles(const std::string& folder, std::vector<FileDTO>& files, const std::string& folderToCut);
/// The files changed since the manifest's base, given what the manifest held, what the folder holds now and the
/// changes noted before.
std::vector<FileDTO> GetLocalFilesChanges(const std::optional<std::vector<FileDTO>>& oldFiles,
                                          const std::vector<FileDTO>& newFiles,
                                          const std::optional<std::vector<FileDTO>>& localChanges);
/// Rescans the folder and rewrites its two manifests. A manifest that cannot be read counts as fresh.
void UpdateFolderManifest(const std::string& folder);
/// The number at the end of a level's file name ("level_12.json" is 12); 0, with an error line, when there is none.
int32_t LevelNameToInt(const std::string& fileName);

}  // namespace FileSystemUtils

}  // namespace hv::editor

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
