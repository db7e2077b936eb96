/*
 * Opens the settings over the map and looks up buttons by path.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

struct SettingsOnTheMap : GameOnTheMapAt {
    SettingsOnTheMap() : GameOnTheMapAt(3) {}
};

TEST_F(SettingsOnTheMap, OffersNoButtonForTheOtherGamesThatTheProgramDoesNotHave) {
    Step(driver, "open SETTINGS");
    Step(driver, "until idle");
    // These two prove that the window is up, without which the last check would pass emptily.
    EXPECT_TRUE(Has(driver, "Buttons/Support"));
    EXPECT_TRUE(Has(driver, "Buttons/Policy"));
    EXPECT_FALSE(Has(driver, "Buttons/MoreGames"));
}

}  // namespace
}  // namespace hv::drive
