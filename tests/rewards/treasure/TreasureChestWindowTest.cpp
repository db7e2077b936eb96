/*
 * Opens the treasure chest window on page 2 and taps its arrows to both ends, reading the page
 * index, the arrows and the texts after the taps. The manager is mapped before the window opens,
 * so that the window is built over the fixture's `treasure`.
 */
#include "rewards/treasure/TreasureChestWindow.hpp"

#include <gmock/gmock.h>

#include "tests/rewards/RewardWindows.hpp"

namespace hv::rewards {
namespace {

using test::RewardWindows;
using ui::WindowId;

TEST_F(RewardWindows, TreasurePagesStopAtTheFirstAndLastChestWithGreyArrows) {
    Injector().Map<events::ITreasureChestManager>().ToValue(treasure);
    Open(WindowId::TREASURE_CHEST, std::make_shared<TreasureChestWindowData>(2));
    auto& window = dynamic_cast<TreasureChestWindowMediator&>(*Current());
    auto& view = *window.View().As<TreasureChestWindowView>();
    const auto texts = [&] { return Texts(); };
    // The silver chest's level 20 is granted by the win of the point numbered 21, past which the map sets it.
    EXPECT_THAT(texts(), testing::AllOf(testing::HasSubstr("Beat level 21 to win"), testing::HasSubstr("1h")));

    Tap("PreviousArrow");
    driver.Do("wait 1");
    EXPECT_EQ(window.PageIndex(), 1);
    EXPECT_FALSE(view.IsPreviousArrowEnabled());
    EXPECT_THAT(texts(), testing::AllOf(testing::HasSubstr("x500"), testing::HasSubstr("Well done")));
    Tap("PreviousArrow");
    EXPECT_EQ(window.PageIndex(), 1) << "the first page is the end";

    // From page 1, three taps give 2, 3 and 3: the third finds no further chest and leaves the
    // page as it stands.
    for (int page : {2, 3, 3}) {
        Tap("NextArrow");
        driver.Do("wait 1");
        EXPECT_EQ(window.PageIndex(), page);
    }
    EXPECT_FALSE(view.IsNextArrowEnabled());
    EXPECT_TRUE(view.IsPreviousArrowEnabled());
}

}  // namespace
}  // namespace hv::rewards
