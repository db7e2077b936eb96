/*
 * Runs the fade manager against a real overlay built from a template and reads the results back
 * from the scene. The fixture instantiates the overlay, the cameras and a target image, lends the
 * two components found there to the context, then initialises the manager and stores the image
 * under a link key. The tests steer the manager through its interface and advance time with run,
 * while a counter on the completion event shows when an animation ended.
 */
#include <gmock/gmock.h>

#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "system/fade/FadeManager.hpp"
#include "tests/system/SystemWindowsFixture.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/scene/FadeView.hpp"
#include "ui/scene/SceneComponents.hpp"

namespace hv::system::test {
namespace {

struct Fade : SystemWindows {
    Fade() {
        PutTemplate("Test/Faded", R"({"Rect": {}, "children": [
            {"name": "Overlay", "include": "Scenes/Fade"}, {"name": "Cameras", "include": "Scenes/TutorialCameras"},
            {"name": "Target", "Rect": {"size": [100, 100]}, "Image": {}}]})");
        faded = Template::Load("Test/Faded").Instantiate(&Node("OVERLAYS"));
        context->Install({Link::ToBorrowed(*faded->GetComponentInChildren<ui::FadeComponent>()),
                          Link::ToBorrowed(*faded->GetComponentInChildren<ui::TutorialCameraComponent>()),
                          Link::Create<FadeManager, IFadeManager>()});
        // Manager() gives the interface, so Init is reached through the concrete class; the
        // reference cast throws std::bad_cast if another class is installed.
        dynamic_cast<FadeManager&>(Manager()).Init();
        Require<ui::UILinkStorageManager>().Link(ui::UILinkKey::BaseHudTopPanel_Settings,
                                                 *Node("Target").GetComponent<Image>());
        Manager().OnAnimationCompleteEvent.Add(this, [this] { ++completed; });
    }

    IFadeManager& Manager() const { return Require<IFadeManager>(); }
    float Alpha() const { return faded->GetComponentInChildren<ui::FadeView>()->Transparency(); }

    Handle<SceneObject> faded;
    int completed = 0;
};

TEST_F(Fade, AnOverrideHoldsForOneAnimationOnly) {
    Manager().SetOverrideTransparency(0.1f);
    Manager().SetOverrideDuration(2);
    Manager().Fade({});
    // The two runs straddle the default 0.25 s: nothing is complete at 0.2 s, and the fade has
    // ended by 0.3 s.
    run.RunFor(0.2);
    EXPECT_EQ(completed, 0);
    run.RunFor(0.1);
    EXPECT_EQ(completed, 1) << "a duration above 1 leaves the default quarter of a second";
    EXPECT_FLOAT_EQ(Alpha(), 0.1f);

    Manager().UnFade();
    run.RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(Manager().OverrideTransparency(), FadeManager::Rest);
}

TEST_F(Fade, AKeptTargetRisesAboveTheOverlayUntilUnFade) {
    Manager().SetIsForce(true);
    // This fixture links only the first key, so the call also covers a key for which it stored no
    // object.
    Manager().Fade({ui::UILinkKey::BaseHudTopPanel_Settings, ui::UILinkKey::BaseHudBottomPanel_Play});
    EXPECT_EQ(completed, 1) << "forced, it ends inside the call";
    const Canvas* lifted = Node("Target").GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverridesSorting());
    EXPECT_EQ(lifted->GetSortingLayer().Name(), "UI_NOTIFICATIONS");

    Manager().UnFade();
    run.RunFrames(2);
    EXPECT_EQ(Node("Target").GetComponent<Canvas>(), nullptr);
}

}  // namespace
}  // namespace hv::system::test
