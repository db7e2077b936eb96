/*
 * Runs the loading manager on the shipped loading window and checks its events, its cover and its
 * tips. The fixture builds the screen inactive, installs its component together with the manager,
 * and writes each show and hide event into a journal. Calls without animation take effect before
 * they return, while animated ones need the frames to settle first.
 */
#include <gmock/gmock.h>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/loading/LoadingManager.hpp"
#include "system/windows/LoadingWindow.hpp"
#include "tests/system/SystemWindowsFixture.hpp"
#include "ui/scene/SceneComponents.hpp"

namespace hv::system::test {
namespace {

struct LoadingScreen : SystemWindows {
    LoadingScreen() {
        // Includes the real window and adds the component that the manager works on, with the
        // window's own root as its view.
        PutTemplate("Test/LoadingScreen", R"({"include": "Windows/Loading/LoadingWindow", "active": false,
            "LoadingComponent": {"view": ".", "progressBar": "ProgressBar", "progressText": "ProgressText"}})");
        screen = Template::Load("Test/LoadingScreen").Instantiate(&Node("ROOT"));
        // The component belongs to the scene object, so the context borrows it and must not delete
        // it.
        context->Install({Link::ToBorrowed(*screen->GetComponent<ui::LoadingComponent>()),
                          Link::Create<LoadingManager, game::ILoadingManager>()});
        // A cast to a reference throws if the context holds another implementation, so a wrong
        // setup stops here.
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
    manager->SetCustomTip("Fetching your progress");
    run.RunFrames(2);
    EXPECT_EQ(screen->FindDescendant("Word")->RequireComponent<Text>().GetText(), "Fetching your progress");
    manager->Hide(true);
    // The hiding is animated, so the screen is inactive only after this.
    Settle();
    EXPECT_FALSE(screen->ActiveSelf());

    manager->Show(nullptr, true);
    Settle();
    run.RunFrames(2);
    EXPECT_EQ(screen->FindDescendant("Word")->RequireComponent<Text>().GetText(), "Loading")
        << "the custom tip ends with the hiding";
    manager->Hide(false);
    // Read right after a hide without animation, with no frame in between; two rounds give four
    // entries.
    EXPECT_EQ(journal, "shown hidden shown hidden ");
}

// A change of scene shows nothing of the scene on its way out, nor of the next one building itself with its HUD,
// around the card: the screen behind the card is covered whole once it has faded in.
TEST_F(LoadingScreen, ItHidesTheWholeScreenBehindItsCard) {
    manager->Show(nullptr, true);
    // The fade has to finish before the opacity is read.
    Settle();
    const Image& cover = screen->RequireComponent<Image>();
    EXPECT_FLOAT_EQ(cover.Alpha(), 1) << "an opaque cover";
    const Rect whole = Node("ROOT").GetRectTransform().WorldBounds();
    const Rect covered = screen->GetRectTransform().WorldBounds();
    // An intersection equal to the whole means that the cover contains it, and it may well be
    // larger.
    EXPECT_EQ(covered.Intersection(whole), whole) << "over all of the screen";
    manager->Hide(false);
}

TEST_F(LoadingScreen, ALongTipStaysOnOneLineInsideTheFrame) {
    manager->Show(nullptr, false);
    Text& word = screen->FindDescendant("Word")->RequireComponent<Text>();
    const Rect frame = screen->GetRectTransform().WorldBounds();
    for (const char* tip : {"Loading", "PLEASE REBOOT DEVICE", "Récupération de ta progression",
                            "Dein Fortschritt wird geholt", "進行状況を取得しています", "Загружаем ваш прогресс"}) {
        manager->SetCustomTip(tip);
        // Gives the new text its frames to be laid out before it is measured.
        run.RunFrames(2);
        // Stops the test here if the tip did not arrive, as the measurements below would then be
        // of another text.
        ASSERT_EQ(word.GetText(), tip);
        EXPECT_EQ(word.Block().Lines().size(), 1u) << tip;
        // Allows half a unit for rounding in the layout.
        EXPECT_LE(word.Block().Bounds().width, word.Object().GetRectTransform().Size().x + 0.5F) << tip;
        const Rect box = word.Object().GetRectTransform().WorldBounds();
        // Both edges are checked in world space, because a text that fits its own box could still
        // stand outside the frame.
        EXPECT_GE(box.x, frame.x) << tip;
        EXPECT_LE(box.x + box.width, frame.x + frame.width) << tip;
    }
    manager->Hide(false);
}

}  // namespace
}  // namespace hv::system::test
