#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "game/startup/ProfileInUseWindow.hpp"
#include "platform/core/Application.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// One game plays on a profile at a time: a second start on it is refused and touches nothing, and the hold goes with
// the game that has it, however it ends.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

/// Each file and folder below `folder`, with its kind, rights, size, time of change and a hash of its content. The file
/// of the hold is looked at and not opened, since closing it would let go of a hold of this process.
std::map<std::string, std::string> Everything(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status{};
        EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0);
        std::string& line = found[fs::relative(entry.path(), folder).string()];
        line = fmt::format("{:o} {} {}.{:09}", status.st_mode, status.st_size, status.st_mtim.tv_sec,
                           status.st_mtim.tv_nsec);
        if (S_ISREG(status.st_mode) && entry.path().filename() != "in-use.lock")
            line += fmt::format(" {:016x}", std::hash<std::string>{}(files::Read(entry.path())));
    }
    return found;
}

struct Finished {
    int status = -1;
    std::string errors;
};

/// halvane-drive beside this program, on the profile, with nothing to do.
Finished DriveOn(const fs::path& profile) {
    const ScratchFolder scratch;
    const fs::path errors = scratch.Path() / "stderr";
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "halvane-drive";
    std::vector<std::string> words = {program, "--profile", profile.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int failure = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        ADD_FAILURE() << program << " cannot be started";
        return {};
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::Read(errors)};
}

TEST(OneGameAProfile, ASecondStartIsRefusedAndTouchesNothingAndAKilledFirstLetsTheNextIn) {
    const ScratchFolder scratch;
    const fs::path profile = scratch.Path() / "profile";
    {
        Driver driver({.profile = profile, .keepsClock = true});
        const StartedGame game(driver, {.reach = 5});
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        try {
            Driver driver({.profile = profile, .keepsClock = true});
            const StartedGame game(driver, {.rest = Opening::Rest::Settled});
            files::WaitForWrites();
            [[maybe_unused]] const ssize_t written = ::write(ready[1], "!", 1);
            for (;;) ::pause();  // until it is killed, its game open
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the first game: %s\n", error.what());
        }
        ::_exit(3);
    }
    ::close(ready[1]);
    char mark = 0;
    ASSERT_EQ(::read(ready[0], &mark, 1), 1) << "the first game did not start";
    ::close(ready[0]);

    const std::map<std::string, std::string> before = Everything(profile);
    const Finished second = DriveOn(profile);
    EXPECT_NE(second.status, 0);
    EXPECT_THAT(second.errors, testing::StartsWith("halvane-drive: another game is playing on the profile \"" +
                                                   fs::canonical(profile).string() + "\""));
    EXPECT_EQ(std::ranges::count(second.errors, '\n'), 1) << second.errors;
    EXPECT_EQ(Everything(profile), before) << "the refused start changed the profile";

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first game ended before it was killed";
    Driver driver({.profile = profile, .keepsClock = true});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 5) << "the next start plays on the profile's progress";
}

/// The window of the game says it in the language that the profile's game speaks, names the folder and quits.
TEST(OneGameAProfile, TheGameSaysItInTheProfilesLanguageAndQuits) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "profile";
    fs::create_directory(folder);
    files::Write(folder / "settings.json", R"({"Language": "German"})");
    Driver driver;
    game::ShowProfileInUse(ProfileInUse(folder, folder));
    Step(driver, "wait 1");
    const Value nodes = driver.Do("nodes");
    std::vector<std::string> texts;
    for (const Value& node : nodes["nodes"].Items()) {
        if (const std::string text = TextOf(node); !text.empty()) texts.push_back(text);
    }
    EXPECT_THAT(texts, testing::IsSupersetOf({"Das Spiel ist schon offen", "Beenden"}));
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr("Ordner " + folder.string() + " spielt")));
    EXPECT_FALSE(Application::IsQuitRequested());
    Step(driver, "tap Confirm");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(files::Exists(folder / "settings.json.unreadable-1"));
    EXPECT_EQ(files::Read(folder / "settings.json"), R"({"Language": "German"})");
}

}  // namespace
}  // namespace hv::drive
