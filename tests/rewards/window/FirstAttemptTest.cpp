/*
 * Tests the first attempt window and its button on the map: how crowns become a bar, a label and a
 * row of chests. A test maps a crowns manager standing at a chosen progress, opens the window over
 * it and reads the result from the scene's own nodes. The managers differ only in the progress
 * they report, so the mapping has to come before the window or the panel's mediator is set up.
 */
#include "rewards/window/FirstAttemptWindow.hpp"

#include <gmock/gmock.h>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/rewards/RewardWindows.hpp"

namespace hv::rewards {
namespace {

using test::EveryChest;
using test::RewardWindows;
using test::SmallChestReached;
using ui::WindowId;

// One crown of twenty would be 0.05 and is raised to 0.085, while two already give their true 0.1.
// Crowns past the total stop at 1, and a total of 0 gives an empty bar instead of a division by
// zero.
TEST(FirstAttemptFill, OneCrownShowsASliverAndNoneShowsNothing) {
    const struct {
        int crowns, total;
        float fill;
    } cases[] = {{0, 20, 0}, {1, 20, 0.085f}, {2, 20, 0.1f}, {20, 20, 1}, {25, 20, 1}, {3, 0, 0}};
    for (const auto& [crowns, total, fill] : cases)
        EXPECT_FLOAT_EQ(FirstAttemptWindowMediator::Fill(crowns, total), fill) << crowns << " of " << total;
}

TEST_F(RewardWindows, TheFirstAttemptBarShowsASliverForOneCrownAndTheReachedChestTellsWhatItHolds) {
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    Open(WindowId::FIRST_ATTEMPT, nullptr);
    auto& view = *Current()->View().As<FirstAttemptWindowView>();
    const auto* bar = view.Object().FindDescendant("Progress");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->RequireComponent<Slider>().GetValue(), 0.085f);
    // Taken before the tap, so that the amount found afterwards must come from the hint.
    EXPECT_THAT(Texts(), testing::Not(testing::HasSubstr("x200")));
    Tap("Body/BigChest");
    EXPECT_THAT(Texts(), testing::HasSubstr("200"));
    driver.Do("wait 2");
    EXPECT_THAT(Texts(), testing::Not(testing::HasSubstr("200"))) << "the hint goes by itself";
}

// The chest reached leaves the row for the big place above it, and the row closes up in the middle behind it.
TEST_F(RewardWindows, TheFirstAttemptChestsStillToComeStandSideBySideInTheMiddle) {
    // Hides the fixture's member of the same name: this test needs a manager whose first chest is
    // already reached.
    SmallChestReached crowns;
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    Open(WindowId::FIRST_ATTEMPT, nullptr);
    const SceneObject* row = Current()->View().As<FirstAttemptWindowView>()->Object().FindDescendant("Chests");
    ASSERT_TRUE(row);
    std::vector<Rect> shown;
    for (const SceneObject* chest : row->Children()) {
        // A chest that left the row is still its child, only inactive, so the active ones alone
        // are measured.
        if (chest->ActiveSelf()) shown.push_back(chest->FindRectTransform()->WorldBounds());
    }
    ASSERT_EQ(shown.size(), 3u) << "the small chest has left the row";
    const float middle = row->FindRectTransform()->WorldBounds().Center().x;
    // Both sides are negative half widths of the row. With the middle at 500 and the first chest
    // starting at 350, the last has to end at 650, give or take 1.
    EXPECT_NEAR(shown.front().Min().x - middle, middle - shown.back().Max().x, 1) << "no gap where the first stood";
    for (size_t next = 1; next < shown.size(); ++next)
        EXPECT_GT(shown[next].Min().x, shown[next - 1].Max().x) << "side by side, none over another";
}

/// The fourth crown of twenty just won, which reaches the medium chest: the window after the level plays its arrival.
struct MediumChestJustReached : SmallChestReached {
    int Progress() const override { return 4; }
    bool IsPendingChestChangeEffect() const override { return true; }
    // At 4 crowns this holds for each chest that asks for four or fewer.
    bool IsChestAvailable(const events::FirstAttemptChest& chest) const override { return chest.CrownCount >= 4; }
    const events::FirstAttemptChest* NextChest() const override { return &chests[1]; }
    // Does nothing, so the arrival stays pending and the next chest stays the same however often
    // the window asks for an update.
    void TryToUpdateNextChestData() override {}
};

TEST_F(RewardWindows, TheFirstAttemptWindowAfterAWinCountsTheCrownJustWon) {
    MediumChestJustReached crowns;
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    Open(WindowId::FIRST_ATTEMPT, nullptr);
    const SceneObject& bar = *Current()->View().As<FirstAttemptWindowView>()->Object().FindDescendant("Progress");
    const auto count = [&bar] { return bar.FindDescendant("Label")->RequireComponent<Text>().GetText(); };
    // Read before the arrival has played: the label must count the new crown from the start, not
    // step up from 3.
    EXPECT_EQ(count(), "4/20");
    driver.Do("wait 3");
    EXPECT_EQ(count(), "4/20") << "once the chest has come";
    // 4 of 20 is 0.2, well above the sliver, so the bar shows the plain share.
    EXPECT_FLOAT_EQ(bar.RequireComponent<Slider>().GetValue(), 0.2f);
}

TEST_F(RewardWindows, TheFirstAttemptButtonStandsFullOnceEveryChestIsReached) {
    EveryChest crowns;
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    SceneObject& button = Template::Load("Windows/BaseHud/BaseHud - Elements/Button - FirstAttempt").Instantiate();
    FirstAttemptPanelMediator mediator;
    // The mediator needs its manager before Mediate() reads the progress, and its view before it
    // can write the label.
    Injector().Inject(mediator);
    mediator.SetTarget(Handle<Component>(button.GetComponentInChildren<FirstAttemptPanelView>()));
    mediator.Mediate();
    const SceneObject* label = button.FindDescendant("Progress")->FindDescendant("Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->RequireComponent<Text>().GetText(), "16/16") << "not the crowns past the last chest against 0";
    // The mediator lives on the stack, so it lets go of its view before it is destroyed.
    mediator.UnMediate();
}

TEST_F(RewardWindows, TheFirstAttemptChestAsksToFinishTheCityUntilItWaitsForItsClaim) {
    Injector().Map<events::IFirstAttemptManager>().ToValue(crowns);
    for (const bool pending : {false, true}) {
        // The window reads the flag as it opens, so both rounds share one manager. Closing all
        // windows and waiting for idle keeps the first round's texts out of the second, where each
        // message must appear in exactly one of the two.
        crowns.pending = pending;
        Open(WindowId::FIRST_ATTEMPT, nullptr);
        const std::string texts = Texts();
        EXPECT_EQ(texts.find("Finish the city") != std::string::npos, !pending) << texts;
        EXPECT_EQ(texts.find("The city is done: claim your chest!") != std::string::npos, pending) << texts;
        Require<ui::IWindowsManager>().CloseAll();
        driver.Do("until idle");
    }
}

}  // namespace
}  // namespace hv::rewards
