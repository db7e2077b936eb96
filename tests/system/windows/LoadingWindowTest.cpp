/*
 * Opens and closes the loading window repeatedly and notes which tip it shows.
 */
#include <gmock/gmock.h>

#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;
using testing::ElementsAre;

TEST_F(SystemWindows, TheDefaultLoadingTipsTakeTurns) {
    std::vector<std::string> tips;
    // Three tips take turns, so the fourth opening is the one that shows the return to the first.
    for (int opening = 0; opening < 4; ++opening) {
        Windows().Open(LOADING);
        Settle();
        tips.push_back(Node("Tips").Child(0).Name());
        Windows().Close(LOADING);
        Settle();
    }
    EXPECT_THAT(tips, ElementsAre("GameLogo", "FunTip_1", "FunTip_2", "GameLogo"));
}

}  // namespace
}  // namespace hv::system::test
