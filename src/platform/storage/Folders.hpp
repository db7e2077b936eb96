#pragma once

#include <filesystem>

namespace hv {

/// Where this run keeps its files. Until a profile is chosen it is a scratch folder that is deleted when the run
/// ends, so that tests and tools never touch a player's progress.
class Folders {
public:
    /// The player's own folders, by the XDG base directories.
    static void UseUserProfile();
    /// Everything below one folder (`--profile`). Throws UsageError when it cannot be made.
    static void UseProfile(const std::filesystem::path& folder);

    /// Saves and downloaded configuration.
    static std::filesystem::path Persistent();
    static std::filesystem::path Configuration();
    /// What can be fetched again.
    static std::filesystem::path Cache();
    /// Deleted when the run ends.
    static std::filesystem::path Temporary();

    /// The read-only data that the build made, found beside the program.
    static std::filesystem::path Data();
};

/// A new, empty folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace hv
