/*
 * Reads, writes and hashes files, and keeps two manifests for a folder: one lists its files with
 * checksums, the other the files that differ from their base. UpdateFolderManifest drives the
 * work: it reads both manifests, scans the folder, works out the changes against the old list, and
 * only then replaces that list and writes both back. Entries are matched by path, so the scan has
 * to give each path in the same form every time. Failures to open a file are thrown as
 * std::runtime_error, while an unreadable manifest is replaced by an empty one.
 */
#include "editor/shell/FileSystemUtils.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/core/Console.hpp"
#include "platform/storage/Crypto.hpp"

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

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text is found at every position, so with an empty replacement the loop would
    // never end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Files before folders, each kind in the order of its name, so that a scan reads the same on every machine.
std::pair<std::vector<fs::path>, std::vector<fs::path>> ListFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    // The iterator gives entries in no set order, hence the sorting below. It throws when the
    // folder does not exist; entries that are neither folder nor regular file are dropped.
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

// An absolute second path wins over the first, and an empty part adds no separator. "a" and "b"
// give "a/b", and so do "a/" and "b".
std::string CombinePath(const std::string& path1, const std::string& path2) {
    if (!path2.empty() && fs::path(path2).is_absolute()) return path2;
    if (path1.empty()) return path2;
    if (path2.empty()) return path1;
    if (path1.back() == '/' || path1.back() == '\\') return path1 + path2;
    return path1 + "/" + path2;
}

// Joins from the right, so an absolute path3 replaces both others and an absolute path2 drops
// path1.
std::string CombinePath(const std::string& path1, const std::string& path2, const std::string& path3) {
    return CombinePath(path1, CombinePath(path2, path3));
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps line ends as they are on disk, so that a checksum covers the real bytes on
    // every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open file \"" + path + "\"");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Could not read file \"" + path + "\"");
    return text;
}

void WriteText(const std::string& path, const std::string& text) {
    const fs::path file(path);
    // A bare file name has no parent, so there is no folder to create.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    {
        // Replaces the old content. The inner block closes the file before its permissions are
        // touched.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Could not write file \"" + path + "\"");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) throw std::runtime_error("Could not write file \"" + path + "\"");
    }
    // No read-only flag is left on it.
    std::error_code ignored;
    // A failure here is ignored, since the content is already written.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

// Checksums are compared as plain text with those stored in the manifests, so a change of letter
// case would make unchanged files look changed.
std::string GetHashFromFile(const std::string& file) {
    return crypto::ToHex(crypto::Sha1(ReadText(file)), crypto::HexCase::Upper);
}

std::string GetHashFromString(const std::string& text) {
    return crypto::ToHex(crypto::Sha1(text), crypto::HexCase::Upper);
}

// Appends to the list without clearing it. The folder to cut is passed down unchanged, so files in
// subfolders also get paths relative to the top: with "/data/set" cut, "/data/set/sub/a.bin"
// becomes "sub/a.bin".
void RecursiveFindFiles(const std::string& folder, std::vector<FileDTO>& files, const std::string& folderToCut) {
    const auto [entries, folders] = ListFolder(folder);
    for (const fs::path& file : entries) {
        const std::string full = file.string();
        // The manifest is rewritten by each update, so listing it would show a change every time.
        if (file.extension() == ".meta" || full.find(DefaultManifestName) != std::string::npos) continue;
        std::string relative = full;
        ReplaceAll(relative, folderToCut, "");
        std::ranges::replace(relative, '\\', '/');
        if (relative.starts_with('/')) relative.erase(0, 1);
        files.push_back({relative, GetHashFromFile(full), static_cast<int64_t>(fs::file_size(file))});
    }
    for (const fs::path& subfolder : folders) RecursiveFindFiles(subfolder.string(), files, folderToCut);
}

std::vector<FileDTO> GetLocalFilesChanges(const std::optional<std::vector<FileDTO>>& oldFiles,
                                          const std::vector<FileDTO>& newFiles,
                                          const std::optional<std::vector<FileDTO>>& localChanges) {
    // An entry holds the checksum and size of the base, not of the file as it is now. If the base
    // is A and the file becomes B, A is recorded; a later C keeps that entry, and a return to A
    // drops it. A path that is in neither older list adds nothing, nor does a file that is gone
    // from the new list.
    std::vector<FileDTO> result;
    if (!oldFiles) return result;
    // A named empty list lets the reference below bind in both cases without a copy.
    const std::vector<FileDTO> noChanges;
    const std::vector<FileDTO>& previous = localChanges ? *localChanges : noChanges;
    for (const FileDTO& file : newFiles) {
        const auto byPath = [&](const FileDTO& entry) { return entry.Path == file.Path; };
        // Earlier changes are asked first, because the manifest already holds the checksum of the
        // last scan and would show a file changed before that as unchanged.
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
    // Must run before the scanned list replaces manifest.Files, or the scan would be compared with
    // itself and no new change found.
    local.Files = GetLocalFilesChanges(manifest.Files, scanned, local.Files);
    // Counts every update, including one that finds no change.
    ++manifest.Version;
    manifest.Files = std::move(scanned);
    WriteFile(manifestPath, manifest);
    WriteFile(localPath, local);
}

// Reads the digits behind the last underscore, dot or hyphen of the name without folder and
// extension: "set/level_012.json" gives "012", so 12. A hyphen is a separator, so "level-5" is 5,
// not -5. "level12.json" has no separator and fails as a whole.
int32_t LevelNameToInt(const std::string& fileName) {
    const std::string stem = fs::path(fileName).stem().string();
    const size_t cut = stem.find_last_of("_.-");
    const std::string last = cut == std::string::npos ? stem : stem.substr(cut + 1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    if (last.empty() || error != std::errc() || end != last.data() + last.size()) {
        Console::Error("Error parsing level to int : {}{}", fileName,
                       error == std::errc::result_out_of_range ? " is out of range" : " holds no number at its end");
        // A name ending in "_0" also gives 0, so only the console line marks the failure.
        return 0;
    }
    return number;
}

}  // namespace FileSystemUtils
}  // namespace hv::editor
