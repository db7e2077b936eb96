/*
 * Checks for which screen sizes and numbers of services the login screen is split, with one
 * predicate for portrait and one for landscape.
 */
#include <gtest/gtest.h>

#include "backoffice/overlay/ui/WindowManager.hpp"
#include "platform/core/Application.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST(OverlayLoginSplit, FollowsTheNumberOfServicesAndTheScreensProportions) {
    TestRun run;
    // Two services split 1600x1080 but not the narrower 1440x1080, which takes three. In portrait,
    // three split 1080x1920, while the taller 1080x2400 needs four.
    const struct {
        Vec2i screen;
        int services;
        bool portrait;
        bool split;
    } cases[] = {
        {{1920, 1080}, 1, false, true}, {{1440, 1080}, 1, false, false}, {{1440, 1080}, 2, false, false},
        {{1600, 1080}, 2, false, true}, {{1440, 1080}, 3, false, true},  {{1080, 1920}, 3, true, true},
        {{1080, 2400}, 3, true, false}, {{1080, 2400}, 4, true, true},   {{1080, 1920}, 1, true, false},
    };
    for (const auto& [screen, services, portrait, split] : cases) {
        // The predicates are given only the number of services, so the screen has to be set before
        // they are asked.
        Screen::SetSize(screen);
        const bool answer =
            portrait ? LoginScreenSplitPortraitPredicate(services) : LoginScreenSplitLandscapePredicate(services);
        EXPECT_EQ(answer, split) << screen.x << "x" << screen.y << ", " << services << " services";
    }
}

}  // namespace
}  // namespace hv::test
