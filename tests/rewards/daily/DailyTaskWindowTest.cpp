/*
 * Opens the daily task window in a running game, samples its progress text while it animates, and
 * checks that the claim callback waits for the animation to end. A second test checks the fill
 * fraction by itself.
 */
#include "rewards/daily/DailyTaskWindow.hpp"

#include <gmock/gmock.h>

#include "tests/rewards/RewardWindows.hpp"

namespace hv::rewards {
namespace {

using test::RewardWindows;
using ui::WindowId;

TEST_F(RewardWindows, AFinishedDailyTaskCountsItsLastStepsThenWaitsForTheClaim) {
    Injector().Map<events::IDailyTaskManager>().ToValue(task);
    int claims = 0;
    Require<ui::IWindowsManager>().ForceOpen(WindowId::DAYLY_TASK,
                                             std::make_shared<DailyTaskData>(Callback([&] { ++claims; })));
    driver.Do("until window DAYLY_TASK");
    auto& window = dynamic_cast<DailyTaskWindowMediator&>(*Current());
    auto& view = *window.View().As<DailyTaskWindowView>();
    std::vector<std::string> steps;
    // A text is recorded when it differs from the last one, so frames that show the same step add
    // nothing. The loop ends at four steps, or after 120 frames if the count stalls.
    for (int frame = 0; frame < 120 && steps.size() < 4; ++frame) {
        if (steps.empty() || steps.back() != view.ProgressText()) {
            if (!view.ProgressText().empty()) steps.push_back(view.ProgressText());
        }
        driver.Do("wait 0.01");
    }
    EXPECT_THAT(steps, testing::ElementsAre("7/10", "8/10", "9/10", "10/10"));
    EXPECT_TRUE(window.IsAnimating());
    Tap("Continue");
    EXPECT_EQ(claims, 0) << "continue waits for the animation";
    driver.Do("wait 3");
    EXPECT_FALSE(window.IsAnimating());
    Tap("Continue");
    driver.Do("wait 1");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(IsOpen(WindowId::DAYLY_TASK));
}

TEST(DailyTaskFill, SmallProgressOfALongTaskIsDrawnLarger) {
    // 1 of 20 would be 0.05 and is raised to 0.2, while 1 of 10 keeps its true 0.1. No progress
    // stays at 0, and a goal of 0 gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(1, 20), 0.2f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(1, 10), 0.1f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(0, 20), 0.f);
    EXPECT_FLOAT_EQ(DailyTaskWindowMediator::Fill(3, 0), 0.f);
}

}  // namespace
}  // namespace hv::rewards
