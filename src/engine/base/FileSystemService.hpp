#pragma once

#include <string>

namespace hv::engine {

enum class DirectoryLoad {
    Resources,       ///< A built-in level, by its resource name.
    StreamingAssets  ///< A file, by its path or "file://" address.
};

class IFileSystemService {
public:
    virtual ~IFileSystemService() = default;

    /// Throws files::FileError when there is no such text.
    virtual std::string GetFile(const std::string& path, DirectoryLoad directory) const = 0;
};

/// Fetches level texts. It keeps no state, and is no row of the service table.
class FileSystemService final : public IFileSystemService {
public:
    static const FileSystemService& Singleton();

    std::string GetFile(const std::string& path, DirectoryLoad directory) const override;
};

}  // namespace hv::engine
