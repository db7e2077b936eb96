/*
 * Plays the opening of the game through text commands, from an empty profile or one that an
 * earlier run left at level 3, and checks how map points, start windows and levels lead into each
 * other. Driver carries the commands and their answers, while the game object gives the managers
 * whose state is checked directly. The profile folder is what one run hands to the next, so it is
 * declared before the driver and outlives it. Labels and the state's level count from 1, FindPoint
 * and Zirur2SelectedIndex from 0.
 */
#include <gmock/gmock.h>

#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

TEST(Road, ANewPlayerSeesTheFirstCityAndIsLedIntoTheFirstLevel) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("wait 1");
    // Held in a named value because nodes is bound by reference below and must not outlive the
    // answer it came from.
    const Value answer = driver.Do("nodes");
    const Value::Array& nodes = answer["nodes"].Items();
    const auto hasText = [&](const std::string& text) {
        // The whole text has to match, so "1" is not found in a label such as "10".
        return std::ranges::any_of(nodes, [&](const Value& node) { return TextOf(node) == text; });
    };
    EXPECT_TRUE(hasText("Amsterdam"));
    EXPECT_TRUE(hasText("1"));
    EXPECT_EQ(game.Require<map::IMapProgressManager>().FindPoint(0).value().State, map::MapPointStates::Opened);

    // The mascot welcomes the player 2 s later, and the first level starts from its button; its lesson lets only the
    // pair that the hand shows take a tap.
    driver.Do("until window WELCOME_MESSAGE");
    driver.Do("wait 0.5");
    driver.Do("tap Continue");
    driver.Do("until state Game");
    EXPECT_EQ(game.Require<level::IZirur2Bridge>().Zirur2SelectedIndex(), 0);
    driver.Do("until idle");
    // Read once the board is idle, as the base for both taps: a refused one leaves the count as it
    // was, an accepted one lowers it by one.
    const int moves = engine::Zirur2Events::Instance().CountMove();
    EXPECT_GT(moves, 0);
    // The ok says that the command was carried out, not that the board took the tap; the move
    // count tells that.
    EXPECT_TRUE(driver.Do("tap-cell 2 0")["ok"].AsBool());
    driver.Do("wait 2");
    EXPECT_EQ(engine::Zirur2Events::Instance().CountMove(), moves) << "a cell that the lesson does not show";
    EXPECT_TRUE(driver.Do("tap-cell 4 4")["ok"].AsBool());
    driver.Do("wait 2");
    EXPECT_EQ(engine::Zirur2Events::Instance().CountMove(), moves - 1);
}

TEST(Road, TheFirstLevelIsPlayedByTapsAndTheMapOpensTheNextOneAlsoAfterARestart) {
    const ScratchFolder profile;
    {
        // The inner block destroys this game and then its driver before the second run opens the
        // same folder.
        Driver driver({.profile = profile.Path()});
        const DrivenGame game(driver);
        EnterTheFirstLevel(driver);
        const Value played = driver.Do("bot");
        EXPECT_GT(played["taps"].AsInt(), 0);
        EXPECT_EQ(TextOf(played, "window"), "LEVEL_COMPLETE");
        // In the first session the next level's start window comes over the board.
        driver.Do("tap Next");
        driver.Do("until window LEVEL_START");
        driver.Do("until idle");
        // The next level is already chosen, index 1 for level 2, without a return to the map.
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Game");
        EXPECT_EQ(game.Require<level::IZirur2Bridge>().Zirur2SelectedIndex(), 1);
        EXPECT_EQ(driver.Do("state")["level"].AsInt(), 2);
    }
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver);
    const auto& progress = game.Require<map::IMapProgressManager>();
    EXPECT_EQ(progress.FindPoint(0).value().State, map::MapPointStates::Passed);
    EXPECT_GT(progress.FindPoint(0).value().StarsCount, 0);
    EXPECT_EQ(progress.FindPoint(1).value().State, map::MapPointStates::Opened);
    EXPECT_EQ(game.Require<level::ILastLevelResultManager>().Result().IsDirty, false) << "the result is on the map";

    // The second level starts from its point, through its start window.
    driver.Do("tap-at " + PointOf(driver, "2"));
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    driver.Do("tap Play");
    driver.Do("until state Game");
    EXPECT_EQ(game.Require<level::IZirur2Bridge>().Zirur2SelectedIndex(), 1);
}

TEST(Road, ATapOnTheOpenPointStartsItsLevelAndAClosedOneDoesNothing) {
    const ScratchFolder profile;
    // Has to come before the driver starts on the folder. Reaching level 3 leaves index 2 open,
    // and level 5 still closed.
    ReachInAnEarlierRun(profile.Path(), 3);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver);
    EXPECT_EQ(game.Require<map::IMapProgressManager>().FindPoint(2).value().State, map::MapPointStates::Opened);

    // The closed point goes first, while no start window lies over the map.
    driver.Do("tap-at " + PointOf(driver, "5"));
    driver.Do("wait 1");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main");

    driver.Do("tap-at " + PointOf(driver, "3"));
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main") << "the start window waits for Play";
    driver.Do("tap Play");
    driver.Do("until state Game");
    EXPECT_EQ(game.Require<level::IZirur2Bridge>().Zirur2SelectedIndex(), 2);
    EXPECT_EQ(game.Require<level::IZirur2Bridge>().GameType(), level::Zirur2GameType::Normal);
}

}  // namespace
}  // namespace hv::drive
