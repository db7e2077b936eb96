#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/scene/FadeView.hpp"
#include "ui/scene/ScreenEffects.hpp"
#include "ui/widgets/Buttons.hpp"
#include "ui/widgets/UIUtils.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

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
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(ui.HitAt({0, 0}), "Fade") << "the completed fade-out must not let taps through the dark";
    fade.FadeOut(true);
    EXPECT_EQ(ui.HitAt({0, 0}), "");
}

TEST(UIUtils, AListAddedTwiceIsRaisedTwiceAndRemovedAtOnce) {
    test::TestCanvas ui(R"({"name": "Go", "include": "kit/Button"})");
    auto& button = ui.Get<Button>("Go");
    OneListener<> clicked;
    int count = 0;
    clicked.Add([&] { ++count; });
    UIUtils::AddClickListener(button, &button, clicked);
    UIUtils::AddClickListener(button, &button, clicked);
    ui.Tap({0, 0});
    EXPECT_EQ(count, 2);
    UIUtils::RemoveClickListener(button, &button, clicked);
    ui.Tap({0, 0});
    EXPECT_EQ(count, 2);
}

TEST(DelayClickButton, TellsLongPressesAndUpwardSwipesFromOtherGestures) {
    const struct {
        double hold;
        Vec2 end;
        std::string events;
    } cases[] = {{0.1, {0, 0}, "click "},
                 {1.2, {0, 0}, "long click "},
                 {0.1, {10, 200}, "exit "},
                 {0.1, {60, 200}, ""},
                 {0.1, {0, -200}, ""}};
    for (const auto& [hold, end, expected] : cases) {
        test::TestCanvas ui(R"({"name": "Go", "Rect": {"size": [200, 200]}, "DelayClickButton": {}})");
        auto& button = ui.Get<DelayClickButton>("Go");
        std::string events;
        button.onClick.Add([&] { events += "click "; });
        button.CLICK_WITH_DELAY.Add([&] { events += "long "; });
        button.ON_EXIT.Add([&] { events += "exit "; });
        ui.Press({0, 0});
        ui.run.RunFor(hold);
        ui.MoveTo(end);
        ui.Release();
        ui.run.RunFor(1.5);
        EXPECT_EQ(events, expected) << hold << " s, to " << end.x << "," << end.y;
    }
}

TEST(SubLayerOverride, LiftsAPartAboveLaterSiblings) {
    test::TestCanvas ui(R"({"name": "Name", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {},
                            "PopupSubLayerOverride": {"subLayer": "PopupWindowName"}},
        {"name": "Body", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {}, "PopupSubLayerOverride": {}})");
    EXPECT_EQ(ui.HitAt({0, 0}), "Name");
}

TEST(SubLayerOverride, PutsAHudInfoBubbleOnTheHudLayerAboveItsPanels) {
    test::TestCanvas ui(R"({"name": "Bubble", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {},
                            "HudSubLayerOverride": {"subLayer": "InfoBubble"}},
        {"name": "Panel", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {}, "HudSubLayerOverride": {}})");
    EXPECT_EQ(ui.HitAt({0, 0}), "Bubble");
    const auto& bubble = ui.Get<Canvas>("Bubble");
    EXPECT_EQ(bubble.GetSortingLayer(), SortingLayer("UI_HUD"));
    EXPECT_EQ(bubble.SortingOrder(), 10);
    EXPECT_EQ(ui.Get<Canvas>("Panel").SortingOrder(), 0);
}

TEST(UILinks, ADestroyedTargetIsGoneAndOneOfAnotherClassIsAnError) {
    test::TestCanvas ui(R"({"name": "Go", "include": "kit/Button"})");
    UILinkStorageManager links;
    links.Link(UILinkKey::Character, ui.Get<Button>("Go"));
    EXPECT_TRUE(links.GetComponent<Button>(UILinkKey::Character));
    EXPECT_THROW(links.GetComponent<Text>(UILinkKey::Character), std::bad_cast);
    ui.Node("Go").DestroyImmediate();
    EXPECT_FALSE(links.HasKey(UILinkKey::Character));
}

TEST(GrayscaleEffect, FadesToGreyAndSwitchesItselfOffAfterFadingBack) {
    test::TestRun run;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    auto& effect = camera.Object().AddComponent<CameraGrayscalePostEffect>();
    effect.SetGrayscale(GrayscaleType::All);
    run.RunFor(0.5);
    effect.SetGrayscale(GrayscaleType::All);
    run.RunFor(0.25);
    EXPECT_NEAR(camera.greyAmount, 0.75f, 0.03f) << "the same mode does not restart the fade";
    effect.SetGrayscale(GrayscaleType::None);
    run.RunFor(1.1);
    EXPECT_EQ(camera.greyAmount, 0);
    EXPECT_FALSE(effect.IsEnabled());
}

}  // namespace

}  // namespace hv::ui
