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
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    auto& rush = game.Require<IRoyalRushManager>();
    rush.RequestActivity();
    drive::Step(driver, "wait 2");
    ASSERT_TRUE(rush.IsActive());

    drive::Step(driver, "tap Play/Button - Play/Button");
    drive::Step(driver, "until window LEVEL_START");
}

}  // namespace
}  // namespace hv::events
