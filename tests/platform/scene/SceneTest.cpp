/*
 * Drives scene objects through activation, frames, routines and destruction, and compares the
 * order in which their hooks ran. Spy components append "object.hook" words to one trace string
 * owned by the fixture, which Take empties so that a comparison covers just the steps since the
 * last one. The final two tests check placement by numbers instead, for parents and for anchored
 * rectangles.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

/// Writes its hooks into a shared trace, and does something more in one of them.
struct Spy : Component {
    explicit Spy(std::string& trace) : trace(trace) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The note comes before the action, so the trace shows the hook even if the action throws or
    // destroys this component.
    void Note(const std::string& hook) {
        trace += Object().Name() + "." + hook + " ";
        if (hook == trigger) action();
    }

    Routine Wait(float seconds) { co_await WaitSeconds(seconds); }
    Routine Script() {
        Note("first");
        co_await Wait(0.5f);
        Note("second");
        co_await NextFrame();
        Note("third");
    }

    std::string& trace;
    // Left empty it matches no hook, so an action that was not set is not called.
    std::string trigger;
    std::function<void()> action;
};

struct SceneTest : testing::Test {
    std::string Take() { return std::exchange(trace, ""); }

    // Declared before run, hence destroyed after it: a hook that fires as the run ends still has a
    // string to write to.
    std::string trace;
    test::TestRun run;
};

TEST_F(SceneTest, HooksFollowActivationAndDeferredDestruction) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetActive(false);
    parent.AddComponent<Spy>(trace);
    const Handle child = &SceneObject::Create("c", &parent).AddComponent<Spy>(trace);
    EXPECT_EQ(Take(), "");

    parent.SetActive(true);
    // A child awakes before its parent but is enabled after it; start waits for the next frame.
    EXPECT_EQ(Take(), "c.awake p.awake p.enable c.enable ");
    run.Step();
    EXPECT_EQ(Take(), "p.start c.start p.update c.update ");

    child->SetEnabled(false);
    child->SetEnabled(true);
    // Destroy takes effect at the end of the frame: until then the handle holds, and both objects
    // update once more.
    parent.Destroy();
    EXPECT_TRUE(child);
    run.Step();
    EXPECT_EQ(Take(), "c.disable c.enable p.update c.update p.disable c.disable p.destroy c.destroy ");
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, AnyHookOrRoutineMayDestroyItsOwnTree) {
    for (const char* hook : {"awake", "enable", "start", "update", "first", "second", "disable", "destroy"}) {
        const Handle root = &SceneObject::Create("root");
        // Inactive until the trigger is set, or awake and enable would pass before the spy could
        // act on them.
        root->SetActive(false);
        const Handle spy = &SceneObject::Create("a", root.Get()).AddComponent<Spy>(trace);
        SceneObject::Create("b", root.Get()).AddComponent<Spy>(trace);
        spy->trigger = hook;
        spy->action = [&] { root->DestroyImmediate(); };

        root->SetActive(true);
        if (spy) spy->StartRoutine(spy->Script());
        run.RunFor(0.5);
        if (spy) spy->Object().Destroy();
        run.RunFrames(2);

        EXPECT_EQ(Scene::ObjectCount(), 0) << hook;
        const std::string seen = Take();
        // Six of the triggers destroy the tree before the routine's third note. With "disable" and
        // "destroy" it lives until the Destroy call above, and the third note still comes in that
        // last frame.
        EXPECT_EQ(seen.find("a.third") != seen.npos, hook == std::string("disable") || hook == std::string("destroy"))
            << hook;
        // Equal positions mean one destroy note, or none, when both searches give npos.
        EXPECT_EQ(seen.find("a.destroy"), seen.rfind("a.destroy")) << hook;
    }
}

TEST_F(SceneTest, RoutinesWaitOnScaledTimeAndStopWhenTheObjectIsSwitchedOff) {
    Spy& spy = SceneObject::Create("a").AddComponent<Spy>(trace);
    // A disabled component keeps its routines running and adds no updates to the trace.
    spy.SetEnabled(false);
    Take();
    Time::SetScale(0.5f);
    spy.StartRoutine(spy.Script());
    // Half a second at half speed takes 60 frames of 1/60 s, so 59 leave the wait unfinished.
    run.RunFrames(59);
    EXPECT_EQ(Take(), "a.first ");
    run.Step();
    EXPECT_EQ(Take(), "a.second ");

    // Switching the object off ends the routine for good: switching it on again does not bring the
    // third note.
    spy.Object().SetActive(false);
    spy.Object().SetActive(true);
    run.RunFrames(3);
    EXPECT_EQ(Take(), "");
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Spy& thrower = SceneObject::Create("a").AddComponent<Spy>(trace);
    thrower.trigger = "update";
    thrower.action = [] { throw std::runtime_error("lost luggage"); };
    SceneObject::Create("b").AddComponent<Spy>(trace);
    const test::ExpectLoggedError error("lost luggage");
    run.Step();
    EXPECT_TRUE(Take().ends_with("a.update b.update "));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetLocalPosition(Vec2(10, 0));
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("c");
    child.SetLocalPosition(Vec2(1, 0));

    child.SetParent(&parent, Keep::Local);
    // (1, 0) doubled is (2, 0), turned by 90 degrees (0, 2), and moved by (10, 0) it becomes (10,
    // 2).
    EXPECT_EQ(child.Position(), Vec3(10, 2, 0));
    child.SetParent(nullptr, Keep::World);
    EXPECT_EQ(child.LocalPosition(), Vec3(10, 2, 0));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_EQ(child.LocalRotation(), 90);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndTheirPosition) {
    RectTransform& panel = SceneObject::Create("panel").GetRectTransform();
    RectTransform& bar = SceneObject::Create("bar", &panel.Object()).GetRectTransform();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -40}, {-10, 0});

    panel.SetSize({400, 200});
    // The panel spans -200 to 200 and -100 to 100. The bar hangs from its top edge: -200 + 10 to
    // 200 - 10 across, 100 - 40 to 100 upwards.
    EXPECT_EQ(bar.WorldBounds(), (Rect{-190, 60, 380, 40}));
    bar.Object().SetPosition(Vec2(5, 0));
    // Counted from the middle of the panel's top edge, (0, 100), down to (5, 0).
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(5, -100));

    panel.Object().SetLocalScale({-1, 1, 1});
    // The bar spans -185 to 195 across after its move; mirrored by the panel's scale, -195 to 185.
    EXPECT_TRUE(bar.ContainsWorldPoint({-193, 0}));
    EXPECT_FALSE(bar.ContainsWorldPoint({193, 0}));
}

}  // namespace
}  // namespace hv
