/*
 * Plays animated and instant fades on the fade scene and counts the taps and completions it
 * reports. Whether a tap is reported, or is let through to what lies behind, depends on how far
 * the fade has come.
 */
#include "ui/scene/FadeView.hpp"

#include <gtest/gtest.h>

#include "tests/support/platform/TestCanvas.hpp"

namespace hv::ui {
namespace {

TEST(FadeView, ReportsTapsOnlyWhenDarkAndANewFadeCompletesTheOld) {
    test::TestCanvas ui(R"({"name": "Fade", "include": "Scenes/Fade"})");
    auto& fade = ui.Get<FadeView>("Fade");
    int taps = 0;
    int ends = 0;
    fade.OnClickedEvent.Add([&] { ++taps; });
    fade.OnAnimationCompleteEvent.Add([&] { ++ends; });

    fade.FadeIn(false, 2, 2);
    ui.Tap({0, 0});
    EXPECT_EQ(taps, 0);
    ui.run.RunFor(0.25);
    EXPECT_FLOAT_EQ(fade.Transparency(), 0.67f) << "overrides above 1 are ignored";
    ui.Tap({0, 0});
    EXPECT_EQ(taps, 1);

    fade.FadeOut(false);
    fade.FadeIn(true);
    // The three ends are the first fade-in, the fade-out that the next fade cuts short, and the
    // instant fade-in.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(ui.HitAt({0, 0}), "Fade") << "the completed fade-out must not let taps through the dark";
    fade.FadeOut(true);
    EXPECT_EQ(ui.HitAt({0, 0}), "");
}

}  // namespace
}  // namespace hv::ui
