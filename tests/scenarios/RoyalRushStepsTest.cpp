/*
 * Starts a game at level 2620, marks that level passed, asks for the rush to begin and then wins
 * two of its steps in a row. Driver commands tap and wait as a player would, while managers taken
 * from the same running game set up the map, force each win and report the step reached.
 */
#include <gmock/gmock.h>

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// The royal rush's steps as the player plays them at the map's end, one after another from the map's Play.
namespace hv::drive {
namespace {

constexpr int LastLevel = 2620;

TEST(RoyalRushSteps, EachStepKeepsItsNumberFromItsStartToItsWin) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.reach = LastLevel});
    // The point is a copy, so its new state reaches the map only through ChangeLevel; the index
    // counts from 0, which makes 2619 level 2620.
    std::optional<map::MapPointProgress> last = game.Require<map::IMapProgressManager>().GetPoint(LastLevel - 1);
    ASSERT_TRUE(last);
    last->State = map::MapPointStates::Passed;
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    auto& rush = game.Require<events::IRoyalRushManager>();
    rush.RequestActivity();
    driver.Do("wait 2");
    ASSERT_TRUE(rush.IsActive());
    SettleOnTheMap(driver);

    for (const std::string step : {"Level 1", "Level 2"}) {
        SCOPED_TRACE(step);
        Step(driver, "tap Play/Button - Play/Button");
        Step(driver, "until window LEVEL_START");
        EXPECT_EQ(TextOf(driver, "LevelRoyalStartWindow/Frame/Title/TitleLabel"), step);
        Step(driver, "tap LevelRoyalStartWindow/Frame/Content/Play");
        Step(driver, "until state Game");
        Step(driver, "until idle");
        game.Require<level::IZirur2Manager>().WinLevel(false);
        Step(driver, "until window LEVEL_COMPLETE");
        EXPECT_EQ(TextOf(driver, "LevelCompleteWindow/Frame/Title/TitleLabel"), step)
            << "the step won, not the level that it plays";
        // Next has to lead back to the map, because the second pass begins by tapping Play there.
        Step(driver, "tap LevelCompleteWindow/Frame/Content/Next");
        Step(driver, "until state Main");
        SettleOnTheMap(driver);
    }
    EXPECT_EQ(rush.LevelIndex(), 2);
}

}  // namespace
}  // namespace hv::drive
