#include <gmock/gmock.h>

#include "platform/core/Settings.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

// The designer opens the editor from the board cheats of a level, signs in as root from the settings, and leaves;
// the next opening still knows who is signed in.
TEST(LevelEditorShell, TheBoardCheatsOpenTheEditorWhereASignInLastsUntilTheNextOpening) {
    Settings::Set("devtools.panels", "true");
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    OpenTheEditorFromTheBoardCheats(driver);
    EXPECT_EQ(driver.Do("editor")["editor"].AsString(), "open");
    EXPECT_EQ(TextOf(driver, "TopBar/Title"), "Level Editor");

    Step(driver, "tap TopBar/Settings");
    Step(driver, "until idle");
    EXPECT_EQ(TextOf(driver, "AuthSettings/UserName"), "Unauthorized");
    Step(driver, "tap AuthSettings/ChangeUser");
    Step(driver, "until idle");
    Step(driver, "tap UserCredentialsPopUp/Box/Body/UserName");
    Step(driver, "type root");
    Step(driver, "tap UserCredentialsPopUp/Box/Body/Password");
    Step(driver, "type mupz4");
    Step(driver, "tap UserCredentialsPopUp/Box/Body/Submit");
    Step(driver, "until idle");
    EXPECT_EQ(TextOf(driver, "AuthSettings/UserName"), "root");

    Step(driver, "editor leave");
    Step(driver, "editor");
    Step(driver, "tap TopBar/Settings");
    Step(driver, "until idle");
    EXPECT_EQ(TextOf(driver, "AuthSettings/UserName"), "root");
    Step(driver, "editor leave");
}

}  // namespace
}  // namespace hv::drive
