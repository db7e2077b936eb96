/*
 * Drives the dialog and the on-screen keyboard as a player would, by taps on named objects and
 * typed text. A full-size button called Game lies beneath them, so hit tests tell whether a prompt
 * still covers the game. Answers come back through callbacks, which the tests collect in locals
 * and compare after the taps.
 */
#include <gmock/gmock.h>

#include "platform/core/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "standins/device/DesktopPrompts.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::test {
namespace {

class Prompts : public testing::Test {
protected:
    void Tap(std::string_view name) {
        // Find's result is used unchecked, so the prompt needs these frames to put its object on
        // the scene.
        canvas.run.RunFor(1);
        const SceneObject& object = *Scene::Find(name);
        // Taps are measured from the middle of the screen: at a width of 1000, x 700 becomes 200.
        canvas.Tap(Canvas::WorldToScreen(object, object.Position()) - Vec2(Screen::Size()) / 2.0f);
    }

    TestCanvas canvas{R"({"name": "Game", "Rect": {"anchor": "fill"}, "Image": {}, "Button": {}})"};
    standins::DesktopPrompts prompts;
};

TEST_F(Prompts, ADialogOpensItsLinksAndReportsItsButton) {
    std::optional<DialogButton> answer;
    prompts.ShowDialog({"Privacy", "<a href='https://halvane.example/terms'>Terms_of_use</a>", "Agree", "More"},
                       [&](DialogButton button) { answer = button; });
    CallLog::Start();
    Tap("Body");
    EXPECT_EQ(CallLog::Take().at(0).arguments.at(0).AsString(), "https://halvane.example/terms");
    // Following a link leaves the dialog open; only its button takes the shade away.
    EXPECT_EQ(canvas.HitAt({0, -900}), "Shade");

    Tap("Second");
    EXPECT_EQ(answer, DialogButton::Second);
    EXPECT_EQ(canvas.HitAt({0, -900}), "Game");
}

TEST_F(Prompts, TheKeyboardGivesItsTextUnlessItIsCancelled) {
    std::vector<std::optional<std::string>> results;
    const auto open = [&] {
        prompts.OpenKeyboard({.text = "An", .characterLimit = 4}, {},
                             [&](const std::optional<std::string>& text) { results.push_back(text); });
    };
    open();
    // Opening again ends the first request, which is told nullopt.
    open();
    // After An, a limit of 4 leaves room for na alone, which gives Anna; bel is dropped.
    InputFeed::Text("nabel");
    Tap("Done");
    EXPECT_THAT(results, testing::ElementsAre(std::nullopt, "Anna"));
    EXPECT_FALSE(prompts.IsKeyboardVisible());
}

TEST_F(Prompts, TheKeyboardTellsWhatItCoversWhileItIsShown) {
    EXPECT_TRUE(prompts.IsKeyboardSupported());
    EXPECT_TRUE(prompts.KeyboardArea().IsEmpty());
    prompts.OpenKeyboard({.text = "An"}, {}, {});
    canvas.run.RunFor(1);
    const Rect area = prompts.KeyboardArea();
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    EXPECT_FALSE(area.IsEmpty());
    EXPECT_EQ(area.Intersection(screen), area) << "it lies on the screen";
    prompts.CloseKeyboard();
    EXPECT_TRUE(prompts.KeyboardArea().IsEmpty());
}

}  // namespace
}  // namespace hv::test
