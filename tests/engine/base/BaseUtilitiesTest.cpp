/*
 * Checks the sizes of the board's two cameras, the conversion of positions between them, the
 * killing of tweens and two small configuration helpers. The cameras come from a template and are
 * then reached through the static CameraHelper, so the template has to be instantiated before a
 * size or a position is asked for. Screen size and banner flag are static state as well, and the
 * cameras are expected to follow a change of either without a further call.
 */
#include <gtest/gtest.h>

#include "engine/base/CameraHelper.hpp"
#include "engine/base/Config.hpp"
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/base/LetterBox.hpp"
#include "engine/base/TweenWrapper.hpp"
#include "platform/core/Application.hpp"
#include "platform/scene/Template.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::engine {
namespace {

using namespace test;

TEST(BoardLetterBox, BothCamerasFollowTheScreenAndTheBanner) {
    TestRun run;
    Screen::SetSize({1080, 1920});
    Template::Load("Zirur2/BoardCameras").Instantiate();
    const auto expectSize = [](float size) {
        EXPECT_FLOAT_EQ(CameraHelper::WorldCamera()->OrthographicSize(), size);
        EXPECT_FLOAT_EQ(CameraHelper::UICamera()->OrthographicSize(), size);
    };
    expectSize(10.857143f);
    // The banner makes the size 1.2 times as large: 10.857143 * 1.2 = 13.028571. The flag outlasts
    // the change of screen below, so the factor applies there too until it is switched off.
    LetterBox::SetIsOrthographicSizeWithBanner(true);
    expectSize(13.028571f);

    Screen::SetSize({1536, 2048});
    expectSize(9.757143f * 1.2f);
    LetterBox::SetIsOrthographicSizeWithBanner(false);
    expectSize(9.757143f);
}

// A board is shown in the middle of the band it must keep to, and farther out only where the band or the screen's
// width would not hold it at the design's size.
TEST(BoardLetterBox, TheBoardFitsTheBandAndTheScreensWidth) {
    const struct {
        const char* what;
        Vec2 screen;
        float lower, upper;
        float size;
    } cases[] = {{"a tall band keeps the design's size", {1080, 1920}, 300, 1650, 10},
                 {"a short band takes the board farther out", {1920, 1080}, 320, 800, 10},
                 {"a narrow screen does", {540, 1920}, 300, 1650, 10}};
    const Vec2 extent(10, 10);
    for (const auto& one : cases) {
        const LetterBox::Fit fit = LetterBox::FitBoard(one.size, extent, one.screen, one.lower, one.upper);
        EXPECT_GE(fit.size, one.size) << one.what;
        // An orthographic size is half the height seen, so the screen's height covers 2 * size
        // units. At size 10 the 1920 by 1080 screen has 54 pixels a unit, and the board's 10 units
        // would take 540 where the band has 480.
        const float pixelsPerUnit = one.screen.y / (2 * fit.size);
        EXPECT_LE(extent.y * pixelsPerUnit, one.upper - one.lower) << one.what;
        EXPECT_LE(extent.x * pixelsPerUnit, one.screen.x) << one.what;
        // The board's centre, seen from cameras that stand at the shift from it, is the band's.
        EXPECT_NEAR(one.screen.y / 2 - fit.shift * pixelsPerUnit, (one.lower + one.upper) / 2, 0.01) << one.what;
    }
    // The loop would also accept a board taken too far out, so the case that fits is pinned to the
    // design's size.
    EXPECT_FLOAT_EQ(LetterBox::FitBoard(10, extent, {1080, 1920}, 300, 1650).size, 10);
    EXPECT_GT(LetterBox::FitBoard(10, extent, {1920, 1080}, 320, 800).size, 10);
    EXPECT_GT(LetterBox::FitBoard(10, extent, {540, 1920}, 300, 1650).size, 10);
}

TEST(BoardCameras, ConvertPositionsThroughTheScreen) {
    TestRun run;
    Template::Load("Zirur2/BoardCameras").Instantiate();
    CameraHelper::UICamera()->Object().SetPosition(Vec2(5, 0));
    // The point lies (1, 2) from the world camera, and the same offset from the UI camera at x = 5
    // gives (6, 2).
    const Vec3 inUi = CameraHelper::ConvertLocationObjectPosition({1, 2, 0});
    EXPECT_NEAR(glm::distance(inUi, Vec3(6, 2, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(CameraHelper::ConvertUIObjectPosition(inUi), Vec3(1, 2, 0)), 0, 1e-4);
}

TEST(BoardTweens, KillAllStopsEverythingAlsoAfterATargetHasGone) {
    TestRun run;
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& kept = SceneObject::Create("Kept");
    // Started without the wrapper, so KillAll must leave it running; it is the one tween still
    // counted at the end.
    const Tween foreign = Tweens::Move(SceneObject::Create("Other"), Vec3(1), 1);
    TweenWrapper tween;
    tween.Move(gone, Vec3(1), 1);
    tween.Sequence().Append(tween.Scale(kept, Vec3(2), 1));
    tween.DelayedCall(1, [] {});
    gone.DestroyImmediate();

    tween.KillAll();
    // A tween that had survived would change the scale of the kept object within these frames.
    run.RunFrames(2);
    EXPECT_EQ(kept.LocalScale(), Vec3(1));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_TRUE(foreign.IsActive());
}

TEST(BoardConfig, DisablingPowerUpsReplacesTheEarlierSet) {
    MatchConfig config;
    config.DisablePowerUpsCombination({PowerUp::LinePowerUp, PowerUp::ColorCompass});
    config.DisablePowerUpsCombination({PowerUp::RadialBomb});
    // The line and compass power-ups of the first call have to be enabled again here.
    for (const auto& [kind, setting] : config.powerUps) EXPECT_EQ(setting.enabled, kind != PowerUp::RadialBomb);
}

TEST(BoardConfig, AnUnknownTypeHasNoKey) {
    EXPECT_EQ(ToLower(ElementTypes::Log), "log");
    EXPECT_EQ(ErrorOf([] { ToLower(static_cast<ElementTypes>(54)); }), "Type 54 not presents in cases.");
}

}  // namespace
}  // namespace hv::engine
