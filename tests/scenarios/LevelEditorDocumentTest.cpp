#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Settings.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

// The designer opens the editor from the board cheats: its start gives the profile a level library, and playing
// before any level is open is refused with a report instead of waiting for ever.
TEST(LevelEditorDocument, TheEditorStartsWithALibraryAndRefusesToPlayWithNoLevelOpen) {
    Settings::Set("devtools.panels", "true");
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    Step(driver, "tap Play");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");
    Step(driver, "tap GameCheats - Panel/Activity");
    Step(driver, "wait 1.2");
    Step(driver, "tap LevelEditor");
    Step(driver, "until state LevelEditor");
    EXPECT_EQ(driver.Do("editor")["editor"].AsString(), "open");

    const std::filesystem::path blocks = Folders::Persistent() / "LevelEditor" / "Blocks";
    EXPECT_TRUE(std::filesystem::exists(blocks / "LevelsConfig.dat"));
    EXPECT_TRUE(std::filesystem::exists(blocks / "LevelBlocksDump.json"));

    Step(driver, "tap TopBar/Play");
    Step(driver, "wait 0.3");
    EXPECT_EQ(TextOf(driver, "Result"), "No level is open");
    Step(driver, "until state LevelEditor");
    Step(driver, "editor leave");
}

}  // namespace
}  // namespace hv::drive
