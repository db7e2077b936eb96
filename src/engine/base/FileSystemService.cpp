/*
 * Reads a level's text from a file or from the built-in resources, as DirectoryLoad chooses, and
 * turns a missing built-in level into an exception.
 */
#include "engine/base/FileSystemService.hpp"

#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::engine {

const FileSystemService& FileSystemService::Singleton() {
    static const FileSystemService service;
    return service;
}

std::string FileSystemService::GetFile(const std::string& path, DirectoryLoad directory) const {
    if (directory == DirectoryLoad::StreamingAssets) {
        constexpr std::string_view Scheme = "file://";
        return files::Read(path.starts_with(Scheme) ? path.substr(Scheme.size()) : path);
    }
    auto text = Resources::Read(ResourceKind::Level, path);
    if (!text) throw files::FileError("There is no built-in level " + path);
    return std::move(*text);
}

}  // namespace hv::engine
