/*
 * Plays map lessons through driver commands and checks when a lesson may appear over a window,
 * when it counts as told and what a window's text promises. The tests start a game at a chosen
 * reach, bring its progress or inventory to the case they need, and open and close windows by
 * command. What is on screen is read back as text from the driver's answers, while progress is
 * read from the game's own managers.
 */
#include <gmock/gmock.h>

#include <regex>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tutorials/map/MapTutorialManager.hpp"

namespace hv::drive {
namespace {

using tutorials::TutorialIDS;

// Searches the whole answer as text, so a part of an object's name or of a caption is enough to
// match.
bool Shows(Driver& driver, std::string_view part) {
    return driver.Do("nodes")["nodes"].ToJson().find(part) != std::string::npos;
}

/// The rectangles, in pixels from the top left, of the active objects of the scene with that name.
std::vector<Rect> RectsOf(Driver& driver, const std::string& name) {
    // The name goes into the pattern as it stands, so it must hold no regex signs. For
    // BoosterCaption, a line "BoosterCaption: Text [10,-20,300,40]" would give x 10, y -20, width
    // 300 and height 40.
    const std::regex line("^\\s*" + name + R"(: [^\[]*\[(-?\d+),(-?\d+),(\d+),(\d+)\])");
    std::vector<Rect> rects;
    const Value answer = driver.Do("tree");
    for (const Value& entry : answer["tree"].Items()) {
        std::smatch found;
        if (!std::regex_search(entry.AsString(), found, line)) continue;
        rects.push_back({std::stof(found[1].str()), std::stof(found[2].str()), std::stof(found[3].str()),
                         std::stof(found[4].str())});
    }
    return rects;
}

// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 are apart, since 10 < 10 is
// false.
bool Overlap(const Rect& one, const Rect& other) {
    return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
}

TEST(MapLesson, TheBoosterLessonEndsWithTheStartWindowThatWasClosedAsItOpened) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 6});
    auto& lessons = dynamic_cast<tutorials::MapTutorialManager&>(game.Require<tutorials::IMapTutorialManager>());
    lessons.CompletedTutorials = {TutorialIDS::StarChest};
    ASSERT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::PowerUps);

    // Closed while it pops in, the window still ends its showing, where the lesson used to start over nothing.
    driver.Do("tap Button - Play/Button");
    driver.Do("wait 0.1");
    driver.Do("tap LevelStartWindow/Frame/Close");
    // Gives a wrongly started lesson time to show; a check made at once could pass too early.
    driver.Do("wait 3");
    EXPECT_FALSE(Shows(driver, "Tutorial - Popup"));
    EXPECT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::PowerUps) << "told when the window next stays";
    driver.Do("tap Button - Settings/Button");
    driver.Do("until window SETTINGS");
    driver.Do("back");
    driver.Do("until idle");

    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    EXPECT_TRUE(Shows(driver, "Tutorial - Popup"));
    // An arrow at each booster, none over the caption above them.
    const std::vector<Rect> caption = RectsOf(driver, "BoosterCaption");
    const std::vector<Rect> arrows = RectsOf(driver, "TutorialArrowView");
    // Stops the test unless there is exactly one caption, as front() on an empty vector is
    // undefined.
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(arrows.size(), 3u);
    for (const Rect& arrow : arrows) EXPECT_FALSE(Overlap(arrow, caption.front()));
    EXPECT_GT(driver.Do("lesson")["taps"].AsInt(), 0);
    EXPECT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::None);
}

TEST(MapLesson, AQuitWindowOpenWhenAFullChestsLessonFallsDueIsLeftFirstAndTheLessonFollows) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 12});
    auto& lessons = dynamic_cast<tutorials::MapTutorialManager&>(game.Require<tutorials::IMapTutorialManager>());
    const auto& chest = game.Require<rewards::IStarChestManager>();
    ASSERT_TRUE(chest.ReadyToOpen());
    ASSERT_EQ(chest.StarChestsOpen(), 0);
    // Takes the lesson off the completed list so that it can fall due; the asserts above make sure
    // that a full chest is there for it and none has been opened yet.
    std::erase(lessons.CompletedTutorials, TutorialIDS::StarChestOpen);
    driver.Do("back");
    driver.Do("until window QUIT");
    // The map is drawn again under the open window, as progress from the server draws it, and its flow finds the
    // lesson due.
    auto& states = game.Require<game::IGameStateManager>();
    // Temporary comes first so that setting Main is a real change of state.
    states.SetCurrent(game::GameState::Temporary);
    states.SetCurrent(game::GameState::Main);
    driver.Do("wait 5");
    EXPECT_FALSE(Shows(driver, "Tutorial - Popup")) << "no lesson dims a window that it did not open";
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_NE(game.Require<ui::IWindowsManager>().CurrentPopupId(), ui::WindowId::QUIT) << "back leaves the window";
    driver.Do("wait 3");
    EXPECT_TRUE(Shows(driver, "Tutorial - Popup"));
    EXPECT_GT(driver.Do("lesson")["taps"].AsInt(), 0);
    EXPECT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::None);
    EXPECT_EQ(chest.StarChestsOpen(), 1);
}

TEST(MapLesson, TheTeamLessonsJoinWindowPromisesItsBonusOnlyWhileItIsStillToCome) {
    Driver driver;
    const StartedGame game(driver, {.reach = 25});
    driver.Do("open CLAN_JOIN_TUTORIAL");
    driver.Do("until window CLAN_JOIN_TUTORIAL");
    EXPECT_TRUE(Shows(driver, "Join bonus: 100 coins"));
    driver.Do("back");
    driver.Do("until idle");

    // A player who has had a team was paid the bonus then.
    game.Require<economy::IInventoryManager>().Add(economy::GeneralItemId::TeamJoinReward, 1, false);
    driver.Do("open CLAN_JOIN_TUTORIAL");
    driver.Do("until window CLAN_JOIN_TUTORIAL");
    // Looks for the shorter text so that a bonus of another amount would be caught too. The next
    // check shows that the window is really up, so the text is not missing for want of a window.
    EXPECT_FALSE(Shows(driver, "Join bonus"));
    EXPECT_TRUE(Shows(driver, "Travel together with friends!"));
}

}  // namespace
}  // namespace hv::drive
