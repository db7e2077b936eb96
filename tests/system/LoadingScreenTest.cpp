/*
 * Runs the real loading manager against the loading window's own template, and checks what it
 * reports and which tip it shows. The fixture writes both events into one journal, so a missing,
 * doubled or misplaced report changes the string.
 */
#include <gmock/gmock.h>

#include "platform/widgets/graphics/Text.hpp"
#include "system/loading/LoadingManager.hpp"
#include "system/windows/MessageWindows.hpp"
#include "tests/system/SystemWindowsFixture.hpp"
#include "ui/scene/SceneComponents.hpp"

namespace hv::system::test {
namespace {

// The screen is instantiated before the manager is installed, because the component that is lent
// to the context belongs to it.
struct LoadingScreen : SystemWindows {
    LoadingScreen() {
        PutTemplate("Test/LoadingScreen", R"({"include": "Windows/Loading/LoadingWindow", "active": false,
            "LoadingComponent": {"view": ".", "progressBar": "ProgressBar", "progressText": "ProgressText"}})");
        screen = Template::Load("Test/LoadingScreen").Instantiate(&Node("ROOT"));
        context->Install({Link::ToBorrowed(*screen->GetComponent<ui::LoadingComponent>()),
                          Link::Create<LoadingManager, game::ILoadingManager>()});
        // The cast reaches the concrete manager, whose events and methods the test uses directly.
        manager = &dynamic_cast<LoadingManager&>(Require<game::ILoadingManager>());
        manager->OnShowEvent.Add(this, [this] { journal += "shown "; });
        manager->OnHideEvent.Add(this, [this] { journal += "hidden "; });
    }

    Handle<SceneObject> screen;
    LoadingManager* manager = nullptr;
    std::string journal;
};

TEST_F(LoadingScreen, EachShowingAndHidingIsReportedOnce) {
    manager->Show(nullptr, false);
    EXPECT_EQ(journal, "shown ") << "without animation, before Show returns";
    // The tip is set while the window is showing, and the text is read two frames later.
    manager->SetCustomTip("Fetching your progress");
    run.RunFrames(2);
    EXPECT_EQ(screen->FindDescendant("Word")->RequireComponent<Text>().GetText(), "Fetching your progress");
    manager->Hide(true);
    Settle();
    EXPECT_FALSE(screen->ActiveSelf());

    // No tip is set for this second showing, so any trace of the first would appear in the text.
    manager->Show(nullptr, true);
    Settle();
    run.RunFrames(2);
    EXPECT_EQ(screen->FindDescendant("Word")->RequireComponent<Text>().GetText(), "Loading")
        << "the custom tip ends with the hiding";
    manager->Hide(false);
    // Nothing runs between Hide(false) and this check, so a hiding without animation must also be
    // reported before the call returns.
    EXPECT_EQ(journal, "shown hidden shown hidden ");
}

}  // namespace
}  // namespace hv::system::test
