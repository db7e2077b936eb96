#include <gmock/gmock.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "contracts/map/IMapProgressManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Application.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"

// The saves are written away from the game's thread: what the game had when it was closed is in the profile once the
// process has let go of it.
namespace hv::drive {
namespace {

/// The bytes on the disk, read past the game's own files.
std::string OnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Saving, ALevelPlayedAndTheGameClosedLeaveTheLastSaveInTheProfile) {
    const ScratchFolder profile;
    {
        Driver driver({.profile = profile.Path()});
        const DrivenGame game(driver);
        EnterTheFirstLevel(driver);
        EXPECT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
        driver.Do("tap Next");
        driver.Do("until window LEVEL_START");
        ASSERT_TRUE(game.Require<map::IMapProgressManager>().MaxPassedPoint());
    }
    const persistence::ManagerSavesDTO save =
        persistence::SaveFormat::Read(OnDisk(profile.Path() / "Vantor/ff82f0f4bfd9d7796b34cd89393caff9"));
    const persistence::SaveRecord record = save.Find("MapProgressManager");
    const auto* progress = record.As<map::MapProgressSaveDTO>();
    ASSERT_TRUE(progress);
    ASSERT_FALSE(progress->Episodes.empty());
    ASSERT_FALSE(progress->Episodes.front().Points.empty());
    EXPECT_EQ(progress->Episodes.front().Points.front().State, map::MapPointStates::Passed);
}

/// A user whose writes the folders' modes refuse, to run the game as: this one, unless it is root, who ignores them.
std::optional<std::pair<uid_t, gid_t>> UnprivilegedUser() {
    if (::geteuid() != 0) return std::pair(::geteuid(), ::getegid());
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return std::nullopt;
    return std::pair(nobody->pw_uid, nobody->pw_gid);
}

/// The game started on a profile that cannot be written: empty when it said so and played on without saving, or else
/// what went wrong.
std::string PlayWithoutSaving(const std::filesystem::path& profile) {
    try {
        Driver driver({.profile = profile});
        const DrivenGame game(driver);
        driver.Execute("until state Main");
        driver.Do("until window CONFIRMATION_OVERLAY");
        driver.Execute("until idle");  // It shows once the loading screen has gone.
        const std::string shown = driver.Do("nodes").ToJson();
        for (const std::string& words : {std::string("Progress cannot be saved"), profile.string(),
                                         std::string("Play without saving"), std::string("Quit")}) {
            if (shown.find(words) == std::string::npos) return "the window does not say \"" + words + "\": " + shown;
        }
        driver.Do("tap YesNoButtons/Yes");
        driver.Execute("until idle");
        if (IsOpen(driver, "CONFIRMATION_OVERLAY")) return "the window stayed";
        if (Application::IsQuitRequested()) return "the game quit";
        if (TextOf(driver.Do("state"), "state") != "Main") return "the game left its map";
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(Saving, AProfileThatCannotBeWrittenIsToldAtTheStartWhichOffersToPlayWithoutSavingOrToQuit) {
    const std::optional<std::pair<uid_t, gid_t>> user = UnprivilegedUser();
    if (!user) GTEST_SKIP() << "no unprivileged user to run the game as, and root writes into any folder";
    namespace fs = std::filesystem;
    const ScratchFolder scratch;
    const fs::path profile = scratch.Path() / "profile";
    fs::create_directory(profile);
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        // What the game logs of the writes refused is its own business: the report says what the test needs.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const auto [uid, gid] = *user;
        const bool isUser =
            ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0);
        const std::string failure = isUser ? PlayWithoutSaving(profile) : "the user could not be taken";
        [[maybe_unused]] const ssize_t written = ::write(report[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, count);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the game's process ended by signal " << WTERMSIG(status);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(fs::is_empty(profile)) << "nothing was written";
}

TEST(Saving, ASaveThatFailsOnTheDiskIsToldOnceAndKeptToBeWrittenAgain) {
    const ScratchFolder profile;
    const std::filesystem::path save = profile.Path() / "Vantor/ff82f0f4bfd9d7796b34cd89393caff9";
    int reached = 0;
    // No server, whose database the full disk would fail too.
    const DriverOptions options{.profile = profile.Path(), .settings = {"server=http://127.0.0.1:9"}};
    {
        Driver driver(options);
        const StartedGame game(driver);
        const std::string before = OnDisk(save);
        {
            const test::FullDisk full;
            // The settings, too, are refused by the full disk, and say so.
            const test::ExpectLoggedError settings("settings.json': File too large");
            driver.Do("reach 4");  // Changed, and saved as the map comes to rest.
            driver.Do("pause");
            driver.Do("resume");
            driver.Do("until window CONFIRMATION_OVERLAY");
            EXPECT_THAT(driver.Do("nodes").ToJson(), testing::HasSubstr("Your progress could not be saved"));
            driver.Do("tap Confirm");
            driver.Do("until idle");
            driver.Do("pause");
            driver.Do("resume");
            driver.Do("wait 2");
            EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY")) << "told once";
            EXPECT_EQ(OnDisk(save), before) << "the last good save stays";
        }
        reached = driver.Do("state")["level"].AsInt();
        driver.Do("pause");  // Once the disk takes it, what was kept is written.
        EXPECT_NE(OnDisk(save), before);
    }
    Driver driver(options);
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), reached);
}

}  // namespace
}  // namespace hv::drive
