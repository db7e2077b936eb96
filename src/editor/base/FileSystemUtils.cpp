/*
 * Path, text file and hash helpers for the editor. Reading and writing throw on files that cannot
 * be opened, while CombineInside answers a bad name with nothing and LevelNameToInt answers one
 * with 0 and a logged error.
 */
#include "editor/base/FileSystemUtils.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "platform/core/Console.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"

namespace hv::editor::FileSystemUtils {
namespace fs = std::filesystem;

// An absolute second path replaces the first, and an empty side gives the other unchanged.
// Otherwise one separator is ensured: "a" and "b" give "a/b", and so do "a/" and "b".
std::string CombinePath(const std::string& path1, const std::string& path2) {
    if (!path2.empty() && fs::path(path2).is_absolute()) return path2;
    if (path1.empty()) return path2;
    if (path2.empty()) return path1;
    if (path1.back() == '/' || path1.back() == '\\') return path1 + path2;
    return path1 + "/" + path2;
}

std::string CombinePath(const std::string& path1, const std::string& path2, const std::string& path3) {
    // Joined from the right, so an absolute path3 drops both others and an absolute path2 drops
    // path1.
    return CombinePath(path1, CombinePath(path2, path3));
}

std::optional<std::string> CombineInside(const std::string& folder, const std::string& name) {
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so such
    // names are refused on every platform.
    if (name.find('\\') != std::string::npos) return std::nullopt;
    const std::optional<fs::path> joined = files::JoinInside(folder, name);
    if (!joined) return std::nullopt;
    return joined->string();
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps line ends as they are, so the hash of a file matches its exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open file \"" + path + "\"");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Could not read file \"" + path + "\"");
    return text;
}

void WriteText(const std::string& path, const std::string& text) {
    const fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Could not write file \"" + path + "\"");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) throw std::runtime_error("Could not write file \"" + path + "\"");
    }
    // No read-only flag is left on it.
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

void WriteSecretText(const std::string& path, const std::string& text) {
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::current_path();
    fs::create_directories(folder);
    // Replaces the permissions even of a folder that already existed, and does so before the text
    // is written.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    files::WriteNow(file, text);
}

std::string GetHashFromFile(const std::string& file) {
    return crypto::ToHex(crypto::Sha1(ReadText(file)), crypto::HexCase::Upper);
}

std::string GetHashFromString(const std::string& text) {
    return crypto::ToHex(crypto::Sha1(text), crypto::HexCase::Upper);
}

int32_t LevelNameToInt(const std::string& fileName) {
    const std::string stem = fs::path(fileName).stem().string();
    // Takes what follows the last separator of the stem: "block_12.json" gives "12" and so 12. A
    // minus sign is itself a separator, so "level-5" gives 5.
    const size_t cut = stem.find_last_of("_.-");
    const std::string last = cut == std::string::npos ? stem : stem.substr(cut + 1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    // The whole piece must be digits: "12a" stops early and gives 0, as does 3000000000, which
    // exceeds int32_t. Callers cannot tell this 0 from a level really numbered 0.
    if (last.empty() || error != std::errc() || end != last.data() + last.size()) {
        Console::Error("Error parsing level to int : {}{}", fileName,
                       error == std::errc::result_out_of_range ? " is out of range" : " holds no number at its end");
        return 0;
    }
    return number;
}

}  // namespace hv::editor::FileSystemUtils
