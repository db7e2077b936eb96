/*
 * Covers the two update windows: the required one, which stays open and sends the player to the
 * store, and the completed one, which collects a reward and lets the sequence go on.
 */
#include <gmock/gmock.h>

#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, TheRequiredUpdateCannotBeLeftAndSendsToTheStoreEachTime) {
    auto data = std::make_shared<game::ForceUpdateRequiredWindowData>();
    // One reward has an amount of zero, and the count of two children below shows that it gets its
    // place all the same.
    data->Rewards = {{economy::GeneralItemId::InfinityLives, 3600}, {economy::GeneralItemId::Coin, 0}};
    data->DisableBack = true;
    Windows().Open(FORCE_UPDATE_REQUIRED, data);
    Settle();
    // The result is dropped so that the count further down covers just the taps that follow.
    OpenedUrls();
    EXPECT_EQ(TextOf(*this, "TitleLabel"), "Update needed");
    EXPECT_EQ(Node("Rewards").ChildCount(), 2);
    Tap("Action");
    Tap("Action");
    PressEscape();
    EXPECT_TRUE(IsOpen(FORCE_UPDATE_REQUIRED));
    const std::vector<std::string> urls = OpenedUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_THAT(urls[0], testing::HasSubstr("store/apps/details?id=com.corvella.halvane"));
}

TEST_F(SystemWindows, TheCompletedUpdateGrantsOnceAndThenTheChainGoesOn) {
    localData.config.forceUpdateReward = {{economy::GeneralItemId::Coin, 300}};
    const auto sequence = std::make_shared<ui::SequenceData>();
    int goneOn = 0;
    sequence->ABORTED = {this, [&] { ++goneOn; }};
    Windows().Open(FORCE_UPDATE_COMPLETED, std::make_shared<ForceUpdateCompletedWindowData>(sequence));
    Settle();
    Tap("Action");
    // A second tap before the window has settled must not collect again.
    Tap("Action");
    Settle();
    EXPECT_EQ(forceUpdate.collected, 1);
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(IsOpen(FORCE_UPDATE_COMPLETED));

    Windows().Open(FORCE_UPDATE_COMPLETED, std::make_shared<ForceUpdateCompletedWindowData>(sequence));
    Settle();
    PressEscape();
    // The total is still the 1 from the first opening, while the sequence has now been told twice:
    // both ways out report through ABORTED.
    EXPECT_EQ(forceUpdate.collected, 1) << "leaving by the back key leaves the reward due";
    EXPECT_EQ(goneOn, 2);
}

}  // namespace
}  // namespace hv::system::test
