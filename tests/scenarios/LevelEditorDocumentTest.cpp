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
    OpenTheEditorFromTheBoardCheats(driver);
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
