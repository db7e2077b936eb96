/*
 * Keeps a folder's two manifests in step with what lies on disk. An update reads both old
 * manifests, walks the tree into a fresh list of paths, hashes and sizes, compares that list with
 * the old records, and only then writes both files back. The comparison works by path and checksum
 * alone. Since the main manifest is overwritten with the current state on each update, the second
 * file is what still remembers the checksums from before the first local change.
 */
#include "editor/base/FolderManifest.hpp"

#include <algorithm>
#include <filesystem>

#include "editor/base/FileSystemUtils.hpp"
#include "platform/core/Console.hpp"

namespace hv::editor {

void FileDTO::Describe(Fields<FileDTO>& f) {
    f("Path", &FileDTO::Path);
    f("Checksum", &FileDTO::Checksum);
    f("Size", &FileDTO::Size);
}

void ManifestDTO::Describe(Fields<ManifestDTO>& f) {
    f("Version", &ManifestDTO::Version);
    f("Files", &ManifestDTO::Files);
}

void LocalChangesManifestDTO::Describe(Fields<LocalChangesManifestDTO>& f) {
    f("Files", &LocalChangesManifestDTO::Files);
}

namespace FileSystemUtils {
namespace fs = std::filesystem;

namespace {

// Replaces in place, going on after the inserted text so that a replacement holding the searched
// text is not replaced again. An empty search text would match at every position and never end,
// hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Files before folders, each kind in the order of its name, so that a scan reads the same on every machine.
std::pair<std::vector<fs::path>, std::vector<fs::path>> ListFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    // The iterator throws when the folder does not exist, so callers need an existing one. Entries
    // that are neither folder nor regular file are left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::ranges::sort(folders);
    return {std::move(files), std::move(folders)};
}

// A missing file does not reach the catch: ReadFile itself gives a fresh record then, without an
// error line.
template <class T>
T ReadManifest(const std::string& path) {
    try {
        return ReadFile<T>(path);
    } catch (const std::exception& error) {
        // A manifest that cannot be read is begun afresh, so that every later create, save and remove still works.
        Console::Error("The manifest {} cannot be read and is begun afresh: {}", path, error.what());
        return T{};
    }
}

}  // namespace

void RecursiveFindFiles(const std::string& folder, std::vector<FileDTO>& files, const std::string& folderToCut) {
    const auto [entries, folders] = ListFolder(folder);
    for (const fs::path& file : entries) {
        const std::string full = file.string();
        // "LocalManifest.json" contains "Manifest.json", so this one test keeps both manifests out
        // of the list they describe.
        if (file.extension() == ".meta" || full.find(DefaultManifestName) != std::string::npos) continue;
        std::string relative = full;
        // With "/data/levels" to cut, "/data/levels/a/b.json" becomes "/a/b.json" here and
        // "a/b.json" once the leading slash goes. The entries are matched by this text, so its
        // form must stay the same between scans.
        ReplaceAll(relative, folderToCut, "");
        std::ranges::replace(relative, '\\', '/');
        if (relative.starts_with('/')) relative.erase(0, 1);
        files.push_back({relative, GetHashFromFile(full), static_cast<int64_t>(fs::file_size(file))});
    }
    for (const fs::path& subfolder : folders) RecursiveFindFiles(subfolder.string(), files, folderToCut);
}

// Say the base has checksum A and the file is edited to B: the first update notes A, and the
// manifest then holds B. An edit to C finds the noted A, differs from it and keeps it; going back
// to A drops the note. Files that are new, or gone from the folder, yield no entry.
std::vector<FileDTO> GetLocalFilesChanges(const std::optional<std::vector<FileDTO>>& oldFiles,
                                          const std::vector<FileDTO>& newFiles,
                                          const std::optional<std::vector<FileDTO>>& localChanges) {
    std::vector<FileDTO> result;
    if (!oldFiles) return result;
    const std::vector<FileDTO> noChanges;
    const std::vector<FileDTO>& previous = localChanges ? *localChanges : noChanges;
    for (const FileDTO& file : newFiles) {
        const auto byPath = [&](const FileDTO& entry) { return entry.Path == file.Path; };
        // The earlier note must be looked up before the old manifest, because after one update the
        // manifest holds the edited checksum and no longer the base's.
        if (const auto change = std::ranges::find_if(previous, byPath); change != previous.end()) {
            // Changed before: it keeps the base's checksum until it is back to the base.
            if (change->Checksum != file.Checksum) result.push_back(*change);
        } else if (const auto base = std::ranges::find_if(*oldFiles, byPath);
                   base != oldFiles->end() && base->Checksum != file.Checksum) {
            result.push_back({file.Path, base->Checksum, base->Size});
        }
    }
    return result;
}

void UpdateFolderManifest(const std::string& folder) {
    fs::create_directories(folder);
    const std::string manifestPath = CombinePath(folder, DefaultManifestName);
    const std::string localPath = CombinePath(folder, LocalChangesManifestName);
    auto manifest = ReadManifest<ManifestDTO>(manifestPath);
    auto local = ReadManifest<LocalChangesManifestDTO>(localPath);
    std::vector<FileDTO> scanned;
    RecursiveFindFiles(folder, scanned, folder);
    // Needs the manifest's old list, so it must run before the scan is moved into the manifest
    // below.
    local.Files = GetLocalFilesChanges(manifest.Files, scanned, local.Files);
    // A fresh manifest starts at 0, so the first one written has version 1. The number rises even
    // when no file changed.
    ++manifest.Version;
    manifest.Files = std::move(scanned);
    WriteFile(manifestPath, manifest);
    WriteFile(localPath, local);
}

}  // namespace FileSystemUtils
}  // namespace hv::editor
