#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "contracts/map/IMapProgressManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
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

}  // namespace
}  // namespace hv::drive
