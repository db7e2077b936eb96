/*
 * Feeds mouse and touch events into the running frames and checks which input events the manager
 * raises. The fixture initialises the manager if the context has not done so, then logs touch and
 * release in a journal and counts presses, which the tests compare after running frames.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.hpp"
#include "system/input/InputManager.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

struct Touches : SystemWindows {
    Touches() {
        context->Install({TypeOf<InputManager>()});
        if (!Input().Initialized()) Input().InitializeObject();
        Input().ON_INPUT_TOUCH.Add({this, [this] { journal += "touch "; }});
        Input().ON_INPUT_UP.Add({this, [this] { journal += "up "; }});
        Input().ON_INPUT_PRESS.Add({this, &Touches::OnPress});
        // Added twice on purpose: the same object and method must count as one listener. Three
        // held frames would otherwise give about six presses and break the upper limit of four.
        Input().ON_INPUT_PRESS.Add({this, &Touches::OnPress});
    }

    InputManager& Input() const { return Require<InputManager>(); }
    void OnPress() { ++presses; }

    std::string journal;
    int presses = 0;
};

TEST_F(Touches, OneFingerIsHeardFromPressToRelease) {
    InputFeed::MouseDown({100, 100});
    run.RunFrames(3);
    InputFeed::MouseUp({100, 100});
    run.RunFrames(2);
    EXPECT_EQ(journal, "touch up ");
    EXPECT_GE(presses, 2) << "each tick while held, once however often it was added";
    EXPECT_LE(presses, 4);

    Input().ON_INPUT_PRESS.Remove({this, &Touches::OnPress});
    Input().SetIsActive(false);
    presses = 0;
    InputFeed::MouseDown({100, 100});
    run.RunFrames(3);
    InputFeed::MouseUp({100, 100});
    run.RunFrames(2);
    EXPECT_EQ(journal, "touch up ") << "switched off, nothing is heard";
    EXPECT_EQ(presses, 0);
}

TEST_F(Touches, TwoFingersAreNoPress) {
    InputFeed::MouseDown({100, 100});
    // The second finger lands before a frame has run, so the manager first sees both together.
    InputFeed::TouchDown(1, {300, 300});
    run.RunFrames(3);
    EXPECT_EQ(journal, "");
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace hv::system::test
