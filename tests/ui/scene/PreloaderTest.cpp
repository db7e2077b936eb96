/*
 * Takes a loading screen from showing, through progress, to hiding, and watches its slider, the
 * HUD canvas and the hidden event. The bar moves towards a value over several frames, and hiding
 * also takes frames, so each check depends on how many have run.
 */
#include "ui/scene/PreloaderComponent.hpp"

#include <gtest/gtest.h>

#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::ui {
namespace {

TEST(Preloader, CreepsForwardAndRunsOutBeforeItHides) {
    test::TestRun run;
    Resources::Put(ResourceKind::Template, "Test/Root",
                   R"({"include": "Scenes/Start", "VantorStartBehaviour": null, "overrides": {"LOADING": {"children": [
        {"name": "Screen", "include": "Scenes/StartScreen", "WelcomeScreenComponent": {"hud": "../../HUD"}}]}}})");
    SceneObject& root = Template::Load("Test/Root").Instantiate();
    // Includes inactive objects in the search, since the screen's parts need not be active before
    // the preloader is made visible.
    auto& preloader = *root.GetComponentInChildren<PreloaderComponent>(Inactive::Include);
    const auto& bar = *root.GetComponentInChildren<Slider>(Inactive::Include);
    const auto& hud = root.FindDescendant("HUD")->RequireComponent<Canvas>();
    bool isHidden = false;
    preloader.Hided.Add(&preloader, [&] { isHidden = true; });

    preloader.PreloaderVisible(true);
    preloader.SetValue(50);
    run.RunFrames(10);
    const float early = bar.NormalizedValue();
    EXPECT_TRUE(early > 0 && early < 0.5f) << early;
    // A lower value must not pull the bar back: it may stay or go on, but not fall below what was
    // shown.
    preloader.SetValue(0);
    run.RunFrames(10);
    EXPECT_GE(bar.NormalizedValue(), early);
    EXPECT_FALSE(hud.IsEnabled());

    preloader.PreloaderVisible(false);
    run.RunFrames(5);
    // Five frames after the request the screen is still running out; after fifteen in all, the
    // event has come and the HUD is enabled again.
    EXPECT_FALSE(isHidden);
    run.RunFrames(10);
    EXPECT_TRUE(isHidden);
    EXPECT_TRUE(hud.IsEnabled());
}

}  // namespace
}  // namespace hv::ui
