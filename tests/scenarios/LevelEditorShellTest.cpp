#include <gmock/gmock.h>

#include "editor/base/widgets/PopUps.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "editor/users/AuthModel.hpp"
#include "platform/core/Settings.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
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

/// The names of the editor's pop-ups on screen.
std::vector<std::string> ShownPopUps() {
    std::vector<std::string> names;
    auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
    SceneObject* overlays = root ? root->Object().FindDescendant("Overlays") : nullptr;
    if (!overlays) return {"no editor"};
    for (SceneObject* child : overlays->Children()) {
        if (child->ActiveSelf() && child->GetComponent<editor::UIPopUpView>()) names.push_back(child->Name());
    }
    return names;
}

// What a pop-up's button opens in its place takes it, as the settings' publishing tools do, and its close leaves the
// editor clear; the sign-in asks over the settings, which stay beneath it.
TEST(LevelEditorShell, APopUpOpenedFromAnotherTakesItsPlaceButTheSignInAsksOverTheSettings) {
    Driver driver;
    const StartedGame game(driver);
    Step(driver, "editor");
    for (const char* line : {"tap TopBar/Settings", "until idle", "tap AuthSettings/ChangeUser", "until idle"})
        Step(driver, line);
    EXPECT_THAT(ShownPopUps(), testing::ElementsAre("SettingsPopUp", "UserCredentialsPopUp"));
    for (const char* line :
         {"tap UserCredentialsPopUp/Box/Body/UserName", "type root", "tap UserCredentialsPopUp/Box/Body/Password",
          "type mupz4", "tap UserCredentialsPopUp/Box/Body/Submit", "until idle"})
        Step(driver, line);
    EXPECT_THAT(ShownPopUps(), testing::ElementsAre("SettingsPopUp"));
    Step(driver, "tap SettingsPopUp/Box/Close");
    Step(driver, "until idle");

    const std::pair<std::vector<const char*>, const char*> openings[] = {
        {{"tap LevelBlocksSettings/Import"}, "ImportLevelsPopUp"},
        {{"tap AuthSettings/UsersPermissions"}, "UsersPermissionsPopUp"},
        {{"tap OpenPublishingTools", "until idle", "tap Randomizer/Open"}, "SheetsRandomizePopUp"},
    };
    for (const auto& [steps, opened] : openings) {
        SCOPED_TRACE(opened);
        Step(driver, "tap TopBar/Settings");
        Step(driver, "until idle");
        for (const char* line : steps) Step(driver, line);
        Step(driver, "until idle");
        EXPECT_THAT(ShownPopUps(), testing::ElementsAre(opened));
        Step(driver, fmt::format("tap {}/Box/Close", opened));
        Step(driver, "until idle");
        EXPECT_THAT(ShownPopUps(), testing::IsEmpty());
    }
    Step(driver, "editor leave");
}

// Every word of the top bar, the buttons' among them, stands at its own size: none is squeezed to fit its box, also
// while a sorting period's countdown takes its place in the row.
TEST(LevelEditorShell, TheTopBarsWordsAreNotShrunkToFit) {
    Driver driver;
    const StartedGame game(driver);
    Step(driver, "editor");
    auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
    ASSERT_NE(root, nullptr);
    SceneObject* bar = root->Object().FindDescendant("TopBar");
    ASSERT_NE(bar, nullptr);
    for (const char* moment : {"at rest", "sorting"}) {
        if (moment == std::string_view("sorting")) Step(driver, "editor sorting 30");
        const std::vector<Text*> words = bar->GetComponentsInChildren<Text>();
        ASSERT_GT(words.size(), 10u);
        for (Text* word : words) {
            if (word->GetText().empty()) continue;
            EXPECT_FLOAT_EQ(word->Block().FittedFontSize(), word->Style().fontSize)
                << moment << ", " << word->Object().Path() << ": " << word->GetText();
        }
        // The row keeps within the screen, 960 points wide here: its last button ends inside it.
        int rowEnd = 0;
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            if (!TextOf(node, "path").ends_with("TopBar/Settings")) continue;
            const auto& rect = node["rect"].Items();
            rowEnd = rect[0].AsInt() + rect[2].AsInt();
        }
        EXPECT_GT(rowEnd, 0) << moment;
        EXPECT_LE(rowEnd, 960) << moment;
    }
    Step(driver, "editor leave");
}

// The drive's shortcut to an episode leaves the library as a designer's sorting does: the block and its levels are
// shown at once and are still there when the editor opens again, and root keeps every right, the sync's among them.
TEST(LevelEditorShell, AnEpisodeMadeByTheDriveIsKeptAndShownAndRootKeepsEveryRight) {
    Driver driver;
    const StartedGame game(driver);
    Step(driver, "editor");
    for (const std::string& line : EditorSignInAsRoot()) Step(driver, line);
    for (const char* line : {"editor new level", "wait 2.5", "editor new level", "wait 2.5"}) Step(driver, line);
    EXPECT_EQ(driver.Do("editor episode")["levels"].AsInt(), 2);

    auto* root = Scene::FindComponent<editor::LevelEditorContextRoot>();
    ASSERT_TRUE(root && root->Context());
    const auto& auth = root->Context()->InjectionBinder().Require<editor::AuthModel>();
    ASSERT_TRUE(auth.ActiveUser());
    EXPECT_EQ(auth.GetUserPermissions(auth.ActiveUser()->GUID), static_cast<int32_t>(editor::AuthPermissions::All));
    EXPECT_TRUE(auth.IsUserHasPermission(auth.ActiveUser()->GUID, editor::AuthPermissions::VCS));

    for (const char* opening : {"as made", "opened again"}) {
        SCOPED_TRACE(opening);
        if (opening == std::string_view("opened again")) {
            Step(driver, "editor leave");
            Step(driver, "editor");
        }
        Step(driver, "tap Tabs/Library");
        Step(driver, "until idle");
        EXPECT_EQ(TextOf(driver, "BlockRow[0]/Header/Count"), "0");
        EXPECT_EQ(TextOf(driver, "BlockRow[1]/Header/Id/Label"), "Episode_1");
        EXPECT_EQ(TextOf(driver, "BlockRow[1]/Header/Count"), "2");
    }
    Step(driver, "editor leave");
}

}  // namespace
}  // namespace hv::drive
