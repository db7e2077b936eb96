/*
 * Plays one fixed list of driver commands twice with the same seed, each time in its own profile
 * folder, and compares the closing answers and the journals as text. The first journal is then fed
 * to a third driver, which must end on the same answers. The other test replays a handwritten
 * journal with a frame limit, to pin down where a replay stops and what it answers.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tools/drive/DrivenGame.hpp"

// A seed and the same commands give the same run, stalls of the servers included, and a run's journal plays it again
// in a run of its own, frame for frame.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t Seed = 449;
constexpr const char* Commands[] = {
    "until state Main", "until idle", "reach 19",  "until idle", "server stall",
    "monkey 40",        "server up",  "monkey 20", "state",
};

/// What the run ends on.
std::string Play(const DriverOptions& options) {
    Driver driver(options);
    const DrivenGame game(driver);
    for (const char* command : Commands) driver.Execute(command);
    // Both answers are joined into one string, so a single comparison covers the game's state and
    // the board.
    return driver.Do("state").ToJson() + driver.Execute("board").ToJson();
}

TEST(Journal, ASeedRepeatsItsRunAndAJournalReplaysIt) {
    const ScratchFolder folder;
    // Each run gets a folder of its own, so the second does not start from what the first one
    // saved. The journal lies beside that folder, not in it.
    const auto options = [&](std::string_view name) {
        fs::create_directories(folder.Path() / name);
        return DriverOptions{
            .profile = folder.Path() / name, .seed = Seed, .journal = folder.Path() / (std::string(name) + ".txt")};
    };
    const std::string first = Play(options("first"));
    const std::string second = Play(options("second"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(files::Read(folder.Path() / "second.txt"), files::Read(folder.Path() / "first.txt"));
    // None of the commands listed above is a tap-at, so this shows that the journal holds more
    // than those commands word for word.
    EXPECT_THAT(files::Read(folder.Path() / "first.txt"), testing::HasSubstr(" tap-at "));

    Driver driver(DriverOptions{.profile = folder.Path() / "replay", .seed = Seed});
    const DrivenGame game(driver);
    const Value replay = driver.Do("replay " + (folder.Path() / "first.txt").string());
    EXPECT_TRUE(replay["astray"].IsNull()) << replay.ToJson();
    EXPECT_EQ(driver.Do("state").ToJson() + driver.Execute("board").ToJson(), first);
}

TEST(Journal, AReplayStopsAtTheFrameAskedAndSaysWhereItWentAstray) {
    const ScratchFolder folder;
    const fs::path journal = folder.Path() / "journal.txt";
    // A line holds a frame, a check and a command. With the limit of 300 used below, the lines of
    // frames 0 and 100 run and that of 400 does not, which gives two commands.
    files::Write(journal, "# a run\n0 0.0 until state Main\n100 0.0 wait 1\n400 0.0 wait 1\n");
    Driver driver(DriverOptions{.profile = folder.Path() / "profile", .seed = Seed});
    const DrivenGame game(driver);
    const Value replay = driver.Do("replay " + journal.string() + " 300");
    EXPECT_EQ(replay["commands"].AsInt(), 2);
    EXPECT_EQ(replay["frame"].AsInt(), 300);
    EXPECT_EQ(replay["astray"]["frame"].AsInt(), 0) << "the check of the first line is not the game's";
    // Execute is used because the refusal itself is wanted: a limit that is not a number must
    // answer with ok false.
    EXPECT_FALSE(driver.Execute("replay " + journal.string() + " x")["ok"].AsBool());
}

}  // namespace
}  // namespace hv::drive
