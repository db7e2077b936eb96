/*
 * Checks how presses, drags and hovering find their handlers, and what becomes of a click when the
 * scene changes while the pointer is down. A spy component writes its callbacks to a string, so
 * their order can be compared as one value. The button screen puts a button without a graphic
 * inside a panel: the button's child icon catches the point, and the press climbs from there to
 * the button.
 */
#include "platform/widgets/events/EventSystem.hpp"

#include <gmock/gmock.h>

#include "platform/input/Input.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv {
namespace {

using test::TestCanvas;

class PointerSpy final : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
    void Pick(int number) { log += std::to_string(number); }

    // Makes Pick known by name, so that a template's onClick can refer to it.
    static void Describe(Fields<PointerSpy>& f) { f.Method("Pick", &PointerSpy::Pick); }

    std::string log;
};
// The templates below add this component by its name.
HV_COMPONENT(PointerSpy);

// Points arrive in screen pixels, and 540 is the middle of a screen 1080 wide.
class LeftHalfOnly final : public Component, public IRaycastFilter {
public:
    bool CatchesPoint(Vec2 screenPoint, Vec2) const override { return screenPoint.x < 540; }
};

struct ButtonScreen : TestCanvas {
    ButtonScreen()
        : TestCanvas(R"({"name": "Panel", "Rect": {"size": [600, 600]}, "Image": {}, "CanvasGroup": {}, "children": [
              {"name": "Go", "Rect": {}, "Button": {}, "children": [{"name": "Icon", "Rect": {}, "Image": {}}]}]})") {
        // Added first, so it counts before any listener that a test adds later. It captures this,
        // so the screen must stay where it was built.
        Get<Button>("Go").onClick.Add([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST(EventSystem, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    // Go spans 50 to each side, so (40, 40) is still on it and (200, 0) is on the bare panel. The
    // filter sits on the parent and refuses the press point, which is 10 right of the middle.
    const struct {
        const char* what;
        void (*whileHeld)(ButtonScreen&);
        int clicks;
    } cases[] = {
        {"moved inside", [](ButtonScreen& ui) { ui.MoveTo({40, 40}); }, 1},
        {"slid off", [](ButtonScreen& ui) { ui.MoveTo({200, 0}); }, 0},
        {"disabled", [](ButtonScreen& ui) { ui.Get<Button>("Go").SetInteractable(false); }, 0},
        {"group", [](ButtonScreen& ui) { ui.Get<CanvasGroup>("Panel").interactable = false; }, 0},
        {"hidden", [](ButtonScreen& ui) { ui.Node("Go").SetActive(false); }, 0},
        {"input off", [](ButtonScreen&) { EventSystem::SetEnabled(false); }, 0},
        {"filtered", [](ButtonScreen& ui) { ui.Node("Panel").AddComponent<LeftHalfOnly>(); }, 0},
    };
    for (const auto& [what, whileHeld, clicks] : cases) {
        // A fresh screen per case must also undo static state: "input off" disables the whole
        // event system, yet the next case expects its press to land.
        ButtonScreen ui;
        ui.Press({10, 0});
        EXPECT_EQ(ui.Get<Button>("Go").State(), ControlState::Pressed);
        whileHeld(ui);
        ui.Release();
        EXPECT_EQ(ui.clicks, clicks) << what;
        EXPECT_NE(ui.Get<Button>("Go").State(), ControlState::Pressed) << what;
    }
}

TEST(EventSystem, ADragAboveTakesThePointerFromAButton) {
    ButtonScreen ui;
    const auto& spy = ui.Node("Panel").AddComponent<PointerSpy>();
    ui.Press({0, 0});
    // Five pixels are too few to start a drag, so this still counts as a click.
    ui.MoveTo({5, 0});
    ui.Release();
    EXPECT_EQ(ui.clicks, 1);

    ui.Press({0, 0});
    ui.MoveTo({40, 0}, 2);
    EXPECT_NE(ui.Get<Button>("Go").State(), ControlState::Pressed);
    ui.Release();
    EXPECT_EQ(ui.clicks, 1);
    // The spy sees no "down", because the button is nearer to the icon and takes the press. The
    // first "enter exit" is the plain tap. In the second gesture the first 20-pixel step both
    // begins the drag and reports it.
    EXPECT_EQ(spy.log, "enter exit enter begin drag drag end exit ");
}

TEST(EventSystem, EnterAndExitFollowAHeldPointerAndAHoveringMouse) {
    TestCanvas ui(R"({"name": "Cell", "Rect": {}, "Image": {}, "PointerSpy": {}})");
    ui.Press({-200, 0});
    // Four steps stop at -100, 0, 100 and 200, so the pointer is over the cell once. The press
    // began outside, so the cell gets no down or drag.
    ui.MoveTo({200, 0}, 4);
    ui.Release();
    ui.MoveTo({0, 0});
    EXPECT_EQ(ui.Get<PointerSpy>("Cell").log, "enter exit enter ");
}

TEST(EventSystem, ATapThatDestroysItsWindowIsSafeAndDoesNotFallThrough) {
    ButtonScreen ui;
    // The screen's own listener counts first, this one destroys the button in the middle of its
    // click, and the next must still run, giving 2. The tap still counts as over the UI although
    // nothing is left there.
    ui.Get<Button>("Go").onClick.Add([&] { ui.Node("Panel").DestroyImmediate(); });
    ui.Get<Button>("Go").onClick.Add([&] { ++ui.clicks; });
    ui.Tap({0, 0});
    EXPECT_EQ(ui.clicks, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    ui.Tap({0, 0});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST(EventSystem, AHandlerThatThrowsDoesNotJamTheNextTap) {
    ButtonScreen ui;
    // Has to outlive both taps, since each of them throws.
    const test::ExpectLoggedError error("broken handler");
    ui.Get<Button>("Go").onClick.Add([] { throw std::runtime_error("broken handler"); });
    ui.Tap({0, 0});
    ui.Tap({0, 0});
    EXPECT_EQ(ui.clicks, 2);
}

TEST(EventSystem, TemplatesBindClicksToMethodsAndCopiesCallTheirOwn) {
    TestCanvas ui(R"({"name": "Row", "Rect": {}, "PointerSpy": {}, "children": [
        {"name": "Go", "Rect": {}, "Button": {"onClick": {"method": "Pick", "argument": 7}}}]})");
    // The copy is the later sibling and lies on top, so the tap reaches its button. Its binding
    // must lead to its own spy, not to the original's.
    SceneObject& copy = ui.Node("Row").Clone(&ui.Node("."));
    ui.Tap({0, 0});
    EXPECT_THAT(copy.RequireComponent<PointerSpy>().log, testing::HasSubstr("7"));
    EXPECT_EQ(ui.Get<PointerSpy>("Row").log, "");

    EXPECT_THAT(test::ErrorOf([] { Template::FromJson(R"({"Button": {"onClick": "Pik"}})").Instantiate(); }),
                testing::AllOf(testing::HasSubstr("onClick"), testing::HasSubstr("Pik")));
}

}  // namespace
}  // namespace hv
