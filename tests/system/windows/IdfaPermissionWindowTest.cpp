/*
 * Opens the permission window twice with callbacks that write to one string, once to allow and
 * once to leave by the back key, which counts as a denial.
 */
#include <gmock/gmock.h>

#include "contracts/system/SystemWindowData.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, ThePermissionWindowReportsOneOutcomeAsItHides) {
    std::string outcomes;
    const auto open = [&] {
        Windows().Open(IDFA_PERMISSION,
                       std::make_shared<IdfaPermissionWindowData>(Callback{this, [&] { outcomes += "allowed "; }},
                                                                  Callback{this, [&] { outcomes += "denied "; }}));
        Settle();
    };
    open();
    Tap("Allow");
    // Adds no second "allowed", as the outcome is reported once per opening.
    Tap("Allow");
    Settle();
    open();
    PressEscape();
    EXPECT_EQ(outcomes, "allowed denied ");
}

}  // namespace
}  // namespace hv::system::test
