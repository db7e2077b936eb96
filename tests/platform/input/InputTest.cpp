#include "platform/input/Input.hpp"

#include <gtest/gtest.h>

#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

TEST(Input, AClickWithinOneFrameStillBeginsAndEndsOnSeparateFrames) {
    test::TestRun run;
    for (int click = 0; click < 2; ++click) {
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
    InputFeed::TouchUp(12345, {9, 9});
    run.RunFrames(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButton());

    InputFeed::TouchDown(800, {3, 3});
    run.Step();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(3, 3));
}

TEST(Input, EveryPressOfTheBackKeyHasAFrameOfItsOwn) {
    test::TestRun run;
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyDown(Key::Escape);
    InputFeed::Text("a");
    for (const bool isPressed : {true, true, false}) {
        run.Step();
        EXPECT_EQ(Input::IsBackPressed(), isPressed);
    }
}

}  // namespace
}  // namespace hv
