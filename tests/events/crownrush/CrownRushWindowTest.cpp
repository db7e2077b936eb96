/*
 * Instantiates the crown window's template in a started shell and drives its progress view through
 * a climb and a fall. Animate sets the starting state at once, and RunFor moves time on so that
 * the bar, markers and shine can be read midway and at the end.
 */
#include <gtest/gtest.h>

#include "events/crownrush/CrownRushWindow.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::events {
namespace {

struct CrownRushBar : shell::ShellFixture {
    CrownRushBar() {
        Start();
        SceneObject& window = Template::Load("Windows/CrownRushWindow/CrownRushWindow").Instantiate();
        bar = window.GetComponentInChildren<CrownRushProgressView>(Inactive::Include);
    }
    CrownRushProgressView* bar = nullptr;
};

TEST_F(CrownRushBar, FromOneToTwoTheBarMovesFromItsFirstStepToItsMiddleInEightTenthsOfASecond) {
    ASSERT_NE(bar, nullptr);
    bar->Animate(1, 2);
    // The bar jumps to the value of the level it starts from: 0.14 for level 1, 0.5 for 2, 1.0 for
    // 3.
    EXPECT_FLOAT_EQ(bar->BarValue(), 0.14f);
    EXPECT_TRUE(bar->IsMarkerShown(0));
    run.RunFor(0.4);
    EXPECT_GT(bar->BarValue(), 0.2f);
    EXPECT_LT(bar->BarValue(), 0.45f);
    EXPECT_TRUE(bar->IsAnimating());
    // 0.4 + 0.45 makes 0.85 s, just past the end of the movement.
    run.RunFor(0.45);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(bar->BarValue(), 0.5f);
    EXPECT_EQ(bar->Level(), 2);
    // Markers and bags count from zero, so level 2 has index 1.
    EXPECT_TRUE(bar->IsMarkerShown(1));
    EXPECT_FALSE(bar->IsMarkerShown(0));
    EXPECT_TRUE(bar->IsBagShining(1));
    EXPECT_FALSE(bar->IsBagShining(2));

    bar->Animate(2, 2);
    EXPECT_FLOAT_EQ(bar->BarValue(), 0.5f) << "shown again without a change, it stays";
}

TEST_F(CrownRushBar, ALossFromTheTopEmptiesTheBarWithNoMarkerOrShine) {
    ASSERT_NE(bar, nullptr);
    bar->Animate(3, 0);
    EXPECT_FLOAT_EQ(bar->BarValue(), 1.0f);
    run.RunFor(0.9);
    EXPECT_FLOAT_EQ(bar->BarValue(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(bar->IsMarkerShown(i));
        EXPECT_FALSE(bar->IsBagShining(i));
    }
    // A level outside 0 to 3 gives an empty bar, not a full one.
    EXPECT_FLOAT_EQ(CrownRushProgressView::ProgressBarValue(7), 0);
}

}  // namespace
}  // namespace hv::events
