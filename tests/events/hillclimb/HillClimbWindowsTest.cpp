/*
 * Opens each of the climb's windows in a started game, taps its close icon and checks that it has
 * gone. Both windows share one game, so the second opens after the first was closed.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::events {
namespace {

TEST(HillClimbWindows, TheClimbsWindowsCloseByTheirCloseIcon) {
    drive::Driver driver;
    const drive::StartedGame game{driver};
    const struct {
        const char* id;
        const char* close;
    } windows[] = {{"HILL_CLIMB_RULES", "HillClimbRulesWindow/Frame/Close"},
                   {"MORE_HILL_CLIMB_LIVES", "MoreHillClimbLivesWindow/Frame/Close"}};
    for (const auto& [id, close] : windows) {
        drive::Step(driver, std::string("open ") + id);
        drive::Step(driver, std::string("until window ") + id);
        drive::Step(driver, std::string("tap ") + close);
        // Leaves the window time to close before the check.
        drive::Step(driver, "wait 1.5");
        EXPECT_FALSE(drive::IsOpen(driver, id)) << id;
    }
}

}  // namespace
}  // namespace hv::events
