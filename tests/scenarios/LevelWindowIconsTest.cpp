#include <gtest/gtest.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// On the map past the weekly events' level, with the treasure chest and the crown rush running.
struct LevelWindowIcons : GameOnTheMapAt {
    LevelWindowIcons() : GameOnTheMapAt(25) {}
};

TEST_F(LevelWindowIcons, TheNextLevelsStartWindowOpensTheTreasureChestFromItsIconAndComesBackAfterIt) {
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "tap LevelStartWindow/Frame/Content/EventIcons/Button - BaseUIIcon - Small[0]");
    Step(driver, "until window TREASURE_CHEST");
    EXPECT_FALSE(IsOpen(driver, "LEVEL_START")) << "the chest stands in for the start window while it shows";
    Step(driver, "back");
    Step(driver, "until window LEVEL_START");
    EXPECT_FALSE(IsOpen(driver, "TREASURE_CHEST"));
}

}  // namespace
}  // namespace hv::drive
