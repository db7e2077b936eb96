/*
 * Fades a camera to grey and back, reading the amount from the camera itself.
 */
#include "ui/scene/ScreenEffects.hpp"

#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::ui {
namespace {

TEST(GrayscaleEffect, FadesToGreyAndSwitchesItselfOffAfterFadingBack) {
    test::TestRun run;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    auto& effect = camera.Object().AddComponent<CameraGrayscalePostEffect>();
    effect.SetGrayscale(GrayscaleType::All);
    run.RunFor(0.5);
    effect.SetGrayscale(GrayscaleType::All);
    run.RunFor(0.25);
    // 0.5 s and 0.25 s add up to 0.75 of a one-second fade; a restart at the second call would
    // leave the amount lower. The 1.1 s below outlast the way back.
    EXPECT_NEAR(camera.greyAmount, 0.75f, 0.03f) << "the same mode does not restart the fade";
    effect.SetGrayscale(GrayscaleType::None);
    run.RunFor(1.1);
    EXPECT_EQ(camera.greyAmount, 0);
    EXPECT_FALSE(effect.IsEnabled());
}

}  // namespace
}  // namespace hv::ui
