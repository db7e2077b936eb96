/*
 * Plays the game through text commands such as tap-cell and wait, and checks what a running lesson
 * lets the player do. Each test starts a Driver on a scratch profile, then reads the outcome from
 * the board's events, the scene tree and the managers of the game. The checks read live state, so
 * the waits before them are part of the test.
 */
#include <gmock/gmock.h>

#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

using engine::Zirur2Events;

/// Whether the element in the cell is drawn in grey.
bool IsGrey(Vec2i cell) {
    const SceneObject* element = Zirur2Events::Instance().GetElementObjectByMatrixPos(cell.x, cell.y);
    if (!element) return false;
    const auto renderers = element->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    // An element without renderers counts as not grey; all_of alone would be true for an empty
    // list. Hidden renderers are included, so a single ungreyed one makes the answer false.
    return !renderers.empty() &&
           std::ranges::all_of(renderers, [](const SpriteRenderer* renderer) { return renderer->grey; });
}

int GreyCells() {
    int grey = 0;
    for (int x = 0; x < 9; ++x) {
        // A cell without an element adds 0, so gaps in the board do not disturb the count.
        for (int y = 0; y < 9; ++y) grey += IsGrey({x, y});
    }
    return grey;
}

/// Whether the scene holds an active object of that name.
bool Shows(Driver& driver, std::string_view name) {
    const Value answer = driver.Do("tree");
    return std::ranges::any_of(answer["tree"].Items(), [&](const Value& line) {
        const std::string& text = line.AsString();
        // Matches part of a line, so a longer name that contains the given one counts too.
        return text.find(name) != std::string::npos && text.find("(inactive)") == std::string::npos;
    });
}

TEST(LessonRoad, TheFirstLevelLetsOnlyItsPairBeTappedAndThenGivesTheBoardBack) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const DrivenGame game(driver);
    EnterTheFirstLevel(driver);
    driver.Do("wait 1");
    EXPECT_FALSE(IsGrey({4, 4}));
    EXPECT_FALSE(IsGrey({5, 4}));
    EXPECT_TRUE(IsGrey({4, 0}));
    EXPECT_TRUE(Shows(driver, "Tutorial - Hand"));

    // The counter runs down: the tap outside the pair must leave it as it is, and the tap on the
    // pair must take exactly one off.
    const int moves = Zirur2Events::Instance().CountMove();
    driver.Do("tap-cell 3 0");
    driver.Do("wait 1");
    EXPECT_EQ(Zirur2Events::Instance().CountMove(), moves);
    driver.Do("tap-cell 4 4");
    driver.Do("wait 2");
    EXPECT_EQ(Zirur2Events::Instance().CountMove(), moves - 1);
    EXPECT_TRUE(Shows(driver, "TutorialArrowView")) << "the arrow at the goals";
    EXPECT_TRUE(driver.Do("tap Continue")["ok"].AsBool());
    driver.Do("wait 1");
    EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board takes any tap again";
    EXPECT_EQ(GreyCells(), 0);
    EXPECT_TRUE(game.Require<tutorials::IGameTutorialManager>().IsTutorialComplete(0));
}

TEST(LessonRoad, WhileALessonRunsSettingsAndBackDoNothing) {
    const ScratchFolder profile;
    // The progress has to be in the profile before the Driver starts on it.
    ReachInAnEarlierRun(profile.Path(), 2);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver);
    driver.Do("tap-at " + PointOf(driver, "2"));
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    driver.Do("tap Play");
    driver.Do("until state Game");
    driver.Do("until idle");
    driver.Do("wait 1");
    auto& windows = game.Require<ui::IWindowsManager>();
    EXPECT_TRUE(windows.BackDisabled);
    driver.Do("tap Settings");
    driver.Do("back");
    driver.Do("wait 1");
    // Neither the Settings tap nor the back command has opened a window.
    EXPECT_EQ(windows.TotalOpened(), 0);
    // The bot plays on from here, which shows that the ignored taps did not leave the lesson
    // stuck.
    const Value played = driver.Do("bot");
    EXPECT_TRUE(played["ok"].AsBool()) << played.ToJson();
    // Tutorial ids are zero-based, so level 2 has id 1.
    EXPECT_TRUE(game.Require<tutorials::IGameTutorialManager>().IsTutorialComplete(1));
}

}  // namespace
}  // namespace hv::drive
