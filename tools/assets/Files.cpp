/*
 * Reads, writes and lists files for the build, turning a failure to open, parse or write into a
 * SourceError that names the path.
 */
#include "tools/assets/Files.hpp"

#include <glib.h>

#include <algorithm>
#include <fstream>

namespace hv::pipeline {

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw SourceError("cannot read {}", path.string());
    }
    std::string bytes(fs::file_size(path), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

Json ReadJson(const fs::path& path) {
    const std::string text = ReadFile(path);
    // Only the parser's message lacks the path; ReadFile's own has it already.
    return At(path.string(), [&] { return Json::parse(text, nullptr, true, /*ignore_comments=*/true); });
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare name such as a.json has an empty parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    constexpr int Mode = 0666;
    std::error_code ignored;
    fs::remove(path, ignored);  // Replacing a file would wait for the disk, and all of this can be made again.
    // GLib writes a temporary file and renames it; the second flag lets it skip the sync when no
    // file is in the way.
    const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes), flags, Mode,
                                  nullptr)) {
        throw SourceError("cannot write {}", path.string());
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace hv::pipeline
