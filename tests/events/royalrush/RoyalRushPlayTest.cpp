/*
 * Drives a whole started game through scripted steps to check that at the end of the map the Play
 * button leads to a rush level, and that the rush begins in the same run that wins the last map
 * level.
 */
#include <gtest/gtest.h>

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::events {
namespace {

TEST(RoyalRushPlay, AtTheMapsEndThePlayButtonOpensTheStartOfTheRushsStep) {
    drive::Driver driver;
    const drive::StartedGame game{driver, {.reach = 2620}};
    std::optional<map::MapPointProgress> last = game.Require<map::IMapProgressManager>().GetPoint(2619);
    ASSERT_TRUE(last);
    last->State = map::MapPointStates::Passed;
    // `last` is a local copy of the point, so its Passed state reaches the map only through this
    // call.
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    auto& rush = game.Require<IRoyalRushManager>();
    rush.RequestActivity();
    drive::Step(driver, "wait 2");
    ASSERT_TRUE(rush.IsActive());

    drive::Step(driver, "tap Play/Button - Play/Button");
    drive::Step(driver, "until window LEVEL_START");
}

TEST(RoyalRushPlay, TheRushWelcomesThePlayerInTheRunInWhichTheMapsLastLevelIsWon) {
    drive::Driver driver;
    const drive::StartedGame game{driver, {.reach = 2620}};
    auto& rush = game.Require<IRoyalRushManager>();
    ASSERT_FALSE(rush.IsActive()) << "while a level of the map is open";
    drive::Step(driver, "road 1");
    // Stops as soon as the welcome opens and gives up after 60 rounds; the result of the tap is
    // ignored, since there may be no advert to close.
    for (int second = 0; second < 60 && !drive::IsOpen(driver, "ROYALRUSH_WELCOME"); ++second) {
        driver.Execute("tap AdVideo/Close");  // The advert that may follow the won level.
        driver.Do("wait 1");
    }
    EXPECT_TRUE(drive::IsOpen(driver, "ROYALRUSH_WELCOME")) << "without waiting for the next start";
    EXPECT_TRUE(rush.IsActive());
}

}  // namespace
}  // namespace hv::events
