/*
 * Checks how raw events from a window become the state that the game reads in each frame.
 * InputFeed queues the events, a step of the TestRun turns some of them into the frame's state,
 * and Input answers from that state until the next step. Presses that arrive together are spread
 * over several frames so that none is lost. The last test covers the keyboard, which depends on
 * the host that the window sets.
 */
#include "platform/input/Input.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

TEST(Input, AClickWithinOneFrameStillBeginsAndEndsOnSeparateFrames) {
    test::TestRun run;
    for (int click = 0; click < 2; ++click) {
        // Both clicks are queued before the first frame, and they take four frames: began, ended,
        // began, ended.
        InputFeed::MouseDown({10, 20});
        InputFeed::MouseMove({15, 20});
        InputFeed::MouseUp({18, 20});
    }

    for (int click = 0; click < 2; ++click) {
        run.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
        EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButton() && !Input::GetMouseButtonUp());
        run.Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        // The move and the release fall into one frame, so the delta is measured from the press:
        // 18 - 10 = 8.
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(8, 0));
        EXPECT_TRUE(Input::GetMouseButtonUp() && !Input::GetMouseButton());
    }
    run.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, FingersTakeTheLowestFreeNumberAndOnlyTheFirstIsTheMouse) {
    test::TestRun run;
    InputFeed::TouchDown(700, {1, 1});
    InputFeed::TouchDown(900, {2, 2});
    InputFeed::TouchCancel(700, {1, 1});
    // No finger with this id is down, so the event has no effect.
    InputFeed::TouchUp(12345, {9, 9});
    run.RunFrames(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 700 had number 0 and 900 got 1. The cancel takes 0 away, and the finger that is left
    // keeps its number and does not become the mouse.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButton());

    InputFeed::TouchDown(800, {3, 3});
    run.Step();
    // The new finger takes the free number 0 but stands second in the list, behind the one that
    // was there before. Having number 0, it moves the mouse.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(3, 3));
}

TEST(Input, EveryPressOfTheBackKeyHasAFrameOfItsOwn) {
    test::TestRun run;
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyDown(Key::Escape);
    InputFeed::Text("a");
    // Two presses fill two frames, and the third frame shows that no press is left over.
    for (const bool isPressed : {true, true, false}) {
        run.Step();
        EXPECT_EQ(Input::IsBackPressed(), isPressed);
    }
}

TEST(Input, AKeyTakenInItsFrameIsGoneForWhatAsksAfterAndTypedTextStays) {
    test::TestRun run;
    InputFeed::KeyDown(Key::Escape);
    InputFeed::Text("a");
    run.Step();
    EXPECT_TRUE(Input::TakeKeyDown(Key::Escape));
    EXPECT_FALSE(Input::IsBackPressed());
    EXPECT_FALSE(Input::TakeKeyDown(Key::Escape)) << "taken once";
    // Taking the key leaves the text typed in the same frame.
    ASSERT_EQ(Input::KeyStrokes().size(), 1U);
    EXPECT_EQ(Input::KeyStrokes()[0].text, "a");
}

TEST(Input, OnlyTheCoverMadeLastGetsTheBackKeyAndWhatAsksAfterHearsNothing) {
    test::TestRun run;
    CoveringBackKey bottom;
    auto top = std::make_unique<CoveringBackKey>();
    InputFeed::KeyDown(Key::Escape);
    run.Step();
    EXPECT_FALSE(Input::IsBackPressed()) << "taken before the frame's updates";
    // The lower cover asks first and still gets nothing, so the order of asking does not matter.
    EXPECT_FALSE(bottom.Take());
    EXPECT_TRUE(top->Take());
    EXPECT_FALSE(top->Take()) << "given once";

    // Destroying the cover gives the key back to the one below.
    top.reset();
    InputFeed::KeyDown(Key::Escape);
    run.Step();
    EXPECT_TRUE(bottom.Take()) << "on top once the other has gone";
}

/// A window's keyboard: a desk's, or a phone's that covers the screen.
struct Host final : KeyboardHost {
    explicit Host(bool onScreen) : onScreen(onScreen) {}
    void SetTextInput(bool wanted) override { typing = wanted; }
    bool HasScreenKeyboard() const override { return onScreen; }
    std::string Clipboard() override { return {}; }
    void SetClipboard(const std::string&) override {}
    bool onScreen;
    bool typing = false;
};

TEST(Keyboard, IsOnScreenOnlyWhereTypingBringsUpAKeyboardThatCoversIt) {
    test::TestRun run;
    Keyboard::SetVisible(true);
    EXPECT_TRUE(Keyboard::IsVisible());
    EXPECT_FALSE(Keyboard::IsOnScreen()) << "without a window no keyboard covers the screen";
    for (const bool onScreen : {false, true}) {
        Host host(onScreen);
        // The host lives for one turn of the loop and is called through this pointer, so it must
        // be taken away again before the turn ends.
        InputFeed::SetKeyboardHost(&host);
        Keyboard::SetVisible(true);
        EXPECT_TRUE(host.typing);
        EXPECT_TRUE(Keyboard::IsVisible());
        EXPECT_EQ(Keyboard::IsOnScreen(), onScreen);
        Keyboard::SetVisible(false);
        EXPECT_FALSE(Keyboard::IsOnScreen());
        InputFeed::SetKeyboardHost(nullptr);
    }
}

}  // namespace
}  // namespace hv
