#include <gmock/gmock.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

struct WindowWithMascot {
    std::string id;
    /// The container in which the window stands the mascot.
    std::string container;
};

void PrintTo(const WindowWithMascot& window, std::ostream* out) { *out << window.id; }

bool HasMascot(Driver& driver, const std::string& container) {
    return ToJson(driver.Do("tree " + container)).find("Character") != std::string::npos;
}

/// A window put aside by another, the settings, returns when the back key closes that one, with no new mediation.
struct MascotOfAWindowPutAside : GameOnTheMapAt, testing::WithParamInterface<WindowWithMascot> {
    // The level windows offer all their parts from the twelfth level on.
    MascotOfAWindowPutAside() : GameOnTheMapAt(12) {}
};

TEST_P(MascotOfAWindowPutAside, ComesBackWithTheWindow) {
    const WindowWithMascot& window = GetParam();
    Step(driver, "open " + window.id);
    Step(driver, "until window " + window.id);
    Step(driver, "until idle");
    ASSERT_TRUE(HasMascot(driver, window.container)) << "the window opens with its mascot";

    Step(driver, "open SETTINGS");
    Step(driver, "until window SETTINGS");
    Step(driver, "until idle");
    Step(driver, "back");
    Step(driver, "until window " + window.id);
    Step(driver, "until idle");
    ASSERT_THAT(OpenWindows(driver), testing::ElementsAre(window.id));
    EXPECT_TRUE(HasMascot(driver, window.container)) << "and comes back with it";
}

INSTANTIATE_TEST_SUITE_P(Windows, MascotOfAWindowPutAside,
                         testing::Values(WindowWithMascot{"LEVEL_COMPLETE", "LevelCompleteWindow/Frame/Content/Mascot"},
                                         WindowWithMascot{"LEVEL_RETRY", "LevelRetryWindow/Frame/Content/Mascot"},
                                         WindowWithMascot{"QUIT", "QuitWindow/Frame/Content/Mascot"},
                                         WindowWithMascot{"STAR_CHEST", "StarChestWindow/Frame/Content/Mascot"}),
                         [](const auto& info) { return info.param.id; });

}  // namespace
}  // namespace hv::drive
