#include "platform/storage/Folders.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"

namespace hv {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view ProductFolder = "halvane";

struct Profile {
    fs::path persistent;
    fs::path configuration;
    fs::path cache;
};

/// The file whose lock holds a profile. Nothing else opens it: closing any descriptor of a file lets go of the locks
/// that the process has on it.
constexpr std::string_view HoldFile = "in-use.lock";

/// A profile held for this process: a lock on a file of its own that the system lets go of when the process ends,
/// however it ends, and that a forked child does not take along.
class Hold {
public:
    /// Throws ProfileInUse while another process holds the folder. A folder that takes no lock (read-only, or a file
    /// system without locks) is played on unheld.
    Hold(const fs::path& folder, const fs::path& configuration) : _folder(folder) {
        const fs::path file = folder / HoldFile;
        // The file of a profile in use is there already, so opening it changes nothing.
        _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (_descriptor < 0) {
            Console::Warning("The profile \"{}\" cannot be held for this game: {}", folder.string(),
                             std::strerror(errno));
            return;
        }
        struct flock whole{};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(_descriptor, F_SETLK, &whole) == 0) return;
        const int error = errno;
        ::close(std::exchange(_descriptor, -1));
        if (error == EACCES || error == EAGAIN) throw ProfileInUse(folder, configuration);
        Console::Warning("The profile \"{}\" cannot be held for this game: {}", folder.string(), std::strerror(error));
    }
    ~Hold() {
        if (_descriptor < 0) return;
        // The next game on the profile reads what this one wrote. A forked child's copy holds nothing to wait for.
        if (IsThisProcesses()) files::WaitForWrites();
        ::close(_descriptor);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    const fs::path& Folder() const { return _folder; }
    /// False in a forked child, which has a copy of the parent's state and none of its locks.
    bool IsThisProcesses() const { return _process == ::getpid(); }

private:
    fs::path _folder;
    pid_t _process = ::getpid();
    int _descriptor = -1;
};

PerRun<ScratchFolder> scratch;
PerRun<std::optional<Profile>> chosen;
PerRun<std::unique_ptr<Hold>> hold;

/// Holds the profile whose save is in `persistent` for this process, unless it does already.
void HoldProfile(const fs::path& persistent, const fs::path& configuration) {
    // A forked child's copy goes first: closing its descriptor later would let go of the child's own lock.
    if (*hold && !(*hold)->IsThisProcesses()) hold->reset();
    if (*hold && (*hold)->Folder() == persistent) return;
    *hold = std::make_unique<Hold>(persistent, configuration);
}

Profile ProfileBelow(const fs::path& folder) { return {folder, folder, folder / "Cache"}; }

Profile Current() {
    const std::optional<Profile>& profile = *chosen;
    return profile ? *profile : ProfileBelow(scratch->Path() / "profile");
}

fs::path BaseDirectory(const char* variable, std::string_view belowHome) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) {
        return fs::path(value) / ProductFolder;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw UsageError("HOME is not set; name a folder with --profile");
    return fs::path(home) / belowHome / ProductFolder;
}

}  // namespace

ProfileInUse::ProfileInUse(fs::path folder, fs::path configuration)
    : std::runtime_error(fmt::format("another game is playing on the profile \"{}\"; close it before starting this one",
                                     folder.string())),
      _folder(std::move(folder)),
      _configuration(std::move(configuration)) {}

void Folders::UseUserProfile() {
    const Profile profile{BaseDirectory("XDG_DATA_HOME", ".local/share"), BaseDirectory("XDG_CONFIG_HOME", ".config"),
                          BaseDirectory("XDG_CACHE_HOME", ".cache")};
    std::error_code error;
    files::MakeFolders(profile.persistent, error);
    if (error) {
        throw UsageError(
            fmt::format("cannot use \"{}\" as the profile: {}", profile.persistent.string(), error.message()));
    }
    HoldProfile(fs::canonical(profile.persistent), profile.configuration);
    *chosen = profile;
    // What an earlier version left readable to others becomes the player's alone, as what the game makes now.
    for (const fs::path& folder : {profile.persistent, profile.configuration, profile.cache})
        files::KeepPrivate(folder);
}

void Folders::UseProfile(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw UsageError(fmt::format("cannot use \"{}\" as the profile: {}", folder.string(), error.message()));
    const Profile profile = ProfileBelow(fs::canonical(folder));
    HoldProfile(profile.persistent, profile.configuration);
    *chosen = profile;
    files::KeepPrivate(profile.persistent);
}

fs::path Folders::Persistent() { return Current().persistent; }
fs::path Folders::Configuration() { return Current().configuration; }
fs::path Folders::Cache() { return Current().cache; }
fs::path Folders::Temporary() { return scratch->Path(); }

fs::path Folders::Data() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    return folder;
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "halvane-XXXXXX";
    if (!::mkdtemp(name.data())) throw files::FileError("Cannot make a temporary folder like '" + name + "'");
    _path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    files::WaitForWrites();  // None of them may bring the folder back.
    fs::remove_all(_path, ignored);
}

}  // namespace hv
