/*
 * Checks that a window's opening hook runs once for each change from closed to open, and that a
 * window hidden along with its parent counts as closed. CountedWindow offers Count under a name,
 * the JSON templates bind onOpen to that name, and openings then tells how often Open took effect.
 */
#include <gtest/gtest.h>

#include "backoffice/overlay/ui/Window.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

/// A window that counts its openings through the hook that its template binds.
class CountedWindow final : public Window {
public:
    void Count() { ++openings; }
    static void Describe(Fields<CountedWindow>& f) {
        // Brings in the fields of Window; onOpen is among them, since this class describes none of
        // that name.
        f.Base<Window>();
        // The templates below refer to this name, so the two have to change together.
        f.Method("Count", &CountedWindow::Count);
    }

    int openings = 0;
};
HV_COMPONENT(CountedWindow);

TEST(OverlayWindows, TheTemplatesOpeningHookRunsOnlyWhenAClosedWindowOpens) {
    TestRun run;
    auto& window = Template::FromJson(R"({"CountedWindow": {"onOpen": "Count"}})").Instantiate<CountedWindow>();
    window.Open();
    window.Open();
    EXPECT_EQ(window.openings, 1) << "an open window does not open again";
    window.Close();
    window.Open();
    EXPECT_EQ(window.openings, 2);
}

TEST(OverlayWindows, AWindowHiddenWithItsParentIsClosedAndOpensAgain) {
    TestRun run;
    SceneObject& parent =
        Template::FromJson(R"({"children": [{"name": "Screen", "CountedWindow": {"onOpen": "Count"}}]})").Instantiate();
    auto& window = *parent.GetComponentInChildren<CountedWindow>();
    window.Open();
    // Taken while the window is open and before the parent goes, so that it stands for the end of
    // this opening.
    const PromisePtr<void> disabled = window.GetDisablePromise();
    parent.SetActive(false);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(disabled->State(), PromiseState::Resolved) << "whoever waits for it to go is told";

    parent.SetActive(true);
    // The window must have been switched off itself: if only the parent had been, the window would
    // be active again as soon as the parent is.
    EXPECT_FALSE(window.Object().ActiveInHierarchy()) << "it does not come back with its parent";
    window.Open();
    EXPECT_TRUE(window.Object().ActiveInHierarchy());
    // One opening before the parent was hidden and one after; the parent's return added none.
    EXPECT_EQ(window.openings, 2);
}

}  // namespace
}  // namespace hv::test
