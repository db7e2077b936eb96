#include "platform/storage/BundleCache.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv {
namespace fs = std::filesystem;
namespace {

fs::path CacheFolder() { return Folders::Cache() / "Bundles"; }

/// The name comes from a manifest, so nothing of it but its last part is used, and never as a whole path element.
fs::path FolderOf(std::string_view bundle) {
    const std::string_view path = bundle.substr(0, bundle.find('?'));
    return CacheFolder() / ("bundle-" + ToLowerAscii(path.substr(path.rfind('/') + 1)));
}

/// After the writes asked before, which could otherwise bring back what it deletes.
void Delete(const fs::path& path) {
    files::WaitForWrites();
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    const std::string digits = ToLowerAscii(text);
    if (digits.size() == DigitCount && digits.find_first_not_of("0123456789abcdef") == digits.npos)
        hash._digits = digits;
    return hash;
}

Hash128 Hash128::Of(std::string_view content) { return Parse(crypto::ToHex(crypto::Md5(content))); }

bool BundleCache::IsVersionCached(std::string_view bundle, const Hash128& version) {
    return files::Exists(FolderOf(bundle) / version.ToString());
}

std::optional<std::string> BundleCache::Read(std::string_view bundle, const Hash128& version) {
    const fs::path file = FolderOf(bundle) / version.ToString();
    try {
        std::optional<std::string> pack = files::ReadIfExists(file);
        if (!pack || Hash128::Of(*pack) == version) return pack;
    } catch (const files::FileError& error) {
        Console::Warning("{}", error.what());
    }
    Delete(file);
    return std::nullopt;
}

void BundleCache::Store(std::string_view bundle, std::string_view pack) {
    // A bundle that is not kept is downloaded again when it is next needed.
    files::WriteLater(FolderOf(bundle) / Hash128::Of(pack).ToString(), std::string(pack),
                      [](const files::Written& result) {
                          if (!result.IsWritten()) Console::Warning("{}", result.error);
                      });
}

void BundleCache::ClearOtherVersions(std::string_view bundle, const Hash128& keep) {
    files::WaitForWrites();
    for (const fs::path& file : files::List(FolderOf(bundle))) {
        if (file.filename() != keep.ToString()) Delete(file);
    }
}

void BundleCache::Clear() { Delete(CacheFolder()); }

}  // namespace hv
