#pragma once

#include <cstdint>
#include <optional>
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

/// Appends every file under the folder, files of a folder before its subfolders, without manifests or ".meta".
void RecursiveFindFiles(const std::string& folder, std::vector<FileDTO>& files, const std::string& folderToCut);
/// The files changed since the manifest's base, given what the manifest held, what the folder holds now and the
/// changes noted before.
std::vector<FileDTO> GetLocalFilesChanges(const std::optional<std::vector<FileDTO>>& oldFiles,
                                          const std::vector<FileDTO>& newFiles,
                                          const std::optional<std::vector<FileDTO>>& localChanges);
/// Rescans the folder and rewrites its two manifests. A manifest that cannot be read counts as fresh.
void UpdateFolderManifest(const std::string& folder);
}  // namespace FileSystemUtils

}  // namespace hv::editor
