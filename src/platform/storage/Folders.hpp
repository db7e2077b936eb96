#pragma once

#include <filesystem>
#include <stdexcept>

namespace hv {

/// Another game runs on the profile now. Nothing of the profile was touched, and the run goes on with its scratch
/// folder.
class ProfileInUse : public std::runtime_error {
public:
    ProfileInUse(std::filesystem::path folder, std::filesystem::path configuration);

    /// The profile's folder, where its save is.
    const std::filesystem::path& Folder() const { return _folder; }
    /// Where the profile keeps its stored settings, the language among them.
    const std::filesystem::path& Configuration() const { return _configuration; }

private:
    std::filesystem::path _folder;
    std::filesystem::path _configuration;
};

/// Where this run keeps its files. Until a profile is chosen it is a scratch folder that is deleted when the run
/// ends, so that tests and tools never touch a player's progress.
class Folders {
public:
    /// The player's own folders, by the XDG base directories.
    ///
    /// One process plays on a profile at a time: choosing one holds it until the run ends or the process dies, and
    /// throws ProfileInUse while another process holds it.
    static void UseUserProfile();
    /// Everything below one folder (`--profile`). Throws UsageError when it cannot be made, and ProfileInUse.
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
