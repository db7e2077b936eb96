#include "platform/storage/Folders.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "platform/core/CommandLine.hpp"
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

PerRun<ScratchFolder> scratch;
PerRun<std::optional<Profile>> chosen;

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

void Folders::UseUserProfile() {
    *chosen = Profile{BaseDirectory("XDG_DATA_HOME", ".local/share"), BaseDirectory("XDG_CONFIG_HOME", ".config"),
                      BaseDirectory("XDG_CACHE_HOME", ".cache")};
    // What an earlier version left readable to others becomes the player's alone, as what the game makes now.
    for (const fs::path& folder : {(*chosen)->persistent, (*chosen)->configuration, (*chosen)->cache})
        files::KeepPrivate(folder);
}

void Folders::UseProfile(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw UsageError(fmt::format("cannot use \"{}\" as the profile: {}", folder.string(), error.message()));
    *chosen = ProfileBelow(fs::canonical(folder));
    files::KeepPrivate((*chosen)->persistent);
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
