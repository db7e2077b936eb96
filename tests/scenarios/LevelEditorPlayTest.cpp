#include <gmock/gmock.h>

#include "editor/composition/LevelEditorContextRoot.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LevelSignals.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// The context of the editor that is open, or null.
editor::BaseVeliskContext* OpenEditor() {
    for (auto* root : Scene::FindComponents<editor::LevelEditorContextRoot>())
        if (root->Context()) return root->Context();
    return nullptr;
}

/// The level that the open editor has open, or nothing.
std::string OpenLevel() {
    editor::BaseVeliskContext* context = OpenEditor();
    if (!context) return "";
    const auto& active = context->InjectionBinder().Require<editor::ActiveLevelModel>();
    return active.HasLevel() ? active.LevelGUID : "";
}

/// Saves the open level and plays it from the top bar; what the board shows once it has settled.
Value SaveAndPlay(Driver& driver) {
    for (const char* line :
         {"tap TopBar/Save", "wait 2.5", "until idle", "tap TopBar/Play", "until state Game", "until idle"})
        Step(driver, line);
    return driver.Do("board");
}

// The designer makes a level, paints three red cubes, saves it and plays it on the board; once it is won the editor
// opens again with no level open, and the level picked again from the library holds those cubes.
TEST(LevelEditorPlay, ALevelMadeInTheEditorIsPlayedOnTheBoardAndTheEditorComesBackWithItInTheLibrary) {
    Driver driver;
    const StartedGame game(driver);
    Step(driver, "editor");
    const std::string level = driver.Do("editor new level")["level"].AsString();
    Step(driver, "wait 2.5");
    Step(driver, "until idle");
    ASSERT_EQ(OpenLevel(), level);

    Step(driver, "tap Colors/Swatches/Swatch[5]");
    for (const char* cell : {"Cell[0]", "Cell[1]", "Cell[2]"}) Step(driver, std::string("tap FieldView/Grid/") + cell);
    const Value board = SaveAndPlay(driver);
    // The new player's first level is the one played, but its lesson was written for another board.
    EXPECT_EQ(driver.Do("lesson")["taps"].AsInt(), 0) << "no lesson runs on a level that the editor plays";
    ASSERT_EQ(board["goals"].Items().size(), 1U) << board.ToJson();
    EXPECT_EQ(board["goals"].Items()[0]["color"].AsString(), "Red");
    EXPECT_EQ(board["goals"].Items()[0]["left"].AsInt(), 3);
    EXPECT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE");

    Step(driver, "tap LevelCompleteWindow/Frame/Content/Next");
    Step(driver, "until state LevelEditor");
    EXPECT_EQ(driver.Do("editor")["editor"].AsString(), "open");
    EXPECT_EQ(OpenLevel(), "");
    editor::BaseVeliskContext* context = OpenEditor();
    ASSERT_NE(context, nullptr);
    // As a tap on its row in the library does.
    context->Signals().Get<editor::SelectLevelSignal>().Dispatch(level);
    Step(driver, "until idle");
    ASSERT_EQ(OpenLevel(), level);
    const editor::CellModel* painted = context->InjectionBinder().Require<editor::FieldModel>().GetCell({0, 2});
    ASSERT_NE(painted, nullptr);
    EXPECT_TRUE(painted->IsElementExists("Cell", editor::ElementColor::Red));
    Step(driver, "editor leave");
}

// Crates change colour, and the settings list only cubes as counted by colour: their goal is written in any colour,
// and the board counts every crate of the level towards it until the level is won.
TEST(LevelEditorPlay, AGoalOfAKindThatChangesColourIsCountedInAnyColourOnTheBoard) {
    Driver driver;
    const StartedGame game(driver);
    Step(driver, "editor");
    driver.Do("editor new level");
    Step(driver, "wait 2.5");
    Step(driver, "until idle");
    editor::BaseVeliskContext* context = OpenEditor();
    ASSERT_NE(context, nullptr);
    context->Signals().Get<editor::ChangeActiveElementSignal>().Dispatch(std::string("ColoredCrate"));
    for (const char* cell : {"Cell[0]", "Cell[4]"}) Step(driver, std::string("tap FieldView/Grid/") + cell);
    const Value board = SaveAndPlay(driver);
    ASSERT_EQ(board["goals"].Items().size(), 1U) << board.ToJson();
    EXPECT_EQ(board["goals"].Items()[0]["type"].AsString(), "ColoredCrate") << board.ToJson();
    EXPECT_EQ(board["goals"].Items()[0]["left"].AsInt(), 2);
    EXPECT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE");
    Step(driver, "tap LevelCompleteWindow/Frame/Content/Next");
    Step(driver, "until state LevelEditor");
    Step(driver, "editor leave");
}

}  // namespace
}  // namespace hv::drive
