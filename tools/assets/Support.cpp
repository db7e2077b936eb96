/*
 * Gives the asset steps whole-file reading and writing, sorted listings, checksums, text helpers,
 * a loop spread over threads and a format that holds many files in one string. A pack is a
 * signature and a file count, then each path and its contents, both led by their length as four
 * little-endian bytes. `Pack` and `Unpack` must agree on that layout. The reading helpers eat the
 * front of the view they are given, so the order of the calls is the order of the fields.
 */
#include "tools/assets/Support.hpp"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace hv::pipeline {
namespace {

constexpr std::string_view PackSignature = "HVB1";

// The result still points into the caller's bytes, so it lives only as long as they do.
std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        throw SourceError("the pack is cut short");
    }
    const auto taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint32_t TakeNumber(std::string_view& bytes) {
    std::uint32_t value = 0;
    int shift = 0;
    // Reading as unsigned char keeps bytes above 127 from turning into negative numbers. Example:
    // 44, 1, 0, 0 gives 44 + 256 = 300.
    for (const unsigned char byte : Take(bytes, 4)) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

}  // namespace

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
    return At(path.string(), [&] { return Json::parse(text, nullptr, true, /*ignore_comments=*/true); });
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent path, so it is made absolute first to give a folder that can
    // be created.
    fs::create_directories(fs::absolute(path).parent_path());
    constexpr int Mode = 0666;
    std::error_code ignored;
    fs::remove(path, ignored);  // Replacing a file would wait for the disk, and all of this can be made again.
    // The first flag moves a finished temporary file into place; the second asks for a sync only
    // when the target exists, which the removal above normally rules out.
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
    // Folders are walked in no set order; sorting makes each run see the same list.
    std::ranges::sort(files);
    return files;
}

std::string Hash(std::string_view bytes) {
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string hash = digits;
    g_free(digits);
    return hash;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
    return lower;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

std::string Pack(const FileSet& files) {
    std::string bytes(PackSignature);
    AppendLittleEndian(bytes, files.size(), 4);
    for (const auto& [path, contents] : files) {
        AppendLittleEndian(bytes, path.size(), 4);
        bytes += path;
        AppendLittleEndian(bytes, contents.size(), 4);
        bytes += contents;
    }
    return bytes;
}

FileSet Unpack(std::string_view bytes) {
    if (Take(bytes, PackSignature.size()) != PackSignature) {
        throw SourceError("not a pack");
    }
    FileSet files;
    for (auto left = TakeNumber(bytes); left > 0; --left) {
        // `Take` holds the view by reference, so it cuts the path after the length that its own
        // argument has just removed.
        const std::string path(Take(bytes, TakeNumber(bytes)));
        files[path] = Take(bytes, TakeNumber(bytes));
    }
    return files;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    // Each index goes to one thread, which alone writes that index's slot, so the failures need no
    // lock. A throwing body does not stop the others.
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                body(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The calling thread works too, hence the + 1: three items on eight cores start two
        // helpers. An unknown core count of 0 starts none.
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            helpers.emplace_back(work);
        }
        work();
    }
    // The helpers were joined at the end of the block above, so the slots are final. Of several
    // failures, the one with the lowest index is thrown.
    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace hv::pipeline
