/*
 * Runs the three clip players, Animator, ClipPlayer and Figure, on small scenes written as JSON.
 * Make builds a root with a probe and a child "Body", the test plays states and steps the run, and
 * the effect is read from the body's transform, the probe's fields and the notes that events
 * leave. The expected numbers rest on 60 frames a second and on Body resting at (1, 2), to which
 * offsets are added.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Close = 1e-3f;

class ClipProbe final : public Component {
public:
    // These names are how clips reach the probe: "color" and "label" as tracks, "Note" and "Act"
    // as events.
    static void Describe(Fields<ClipProbe>& f) {
        f("color", &ClipProbe::color);
        f("label", &ClipProbe::label);
        f.Method("Note", &ClipProbe::Note);
        f.Method("Act", &ClipProbe::Act);
    }
    void Note(int number) { notes.push_back(number); }
    // Runs whatever the test has set, so that an event can act on the animator in the middle of
    // its update.
    void Act() { action(); }

    Color color;
    std::string label = "plain";
    std::vector<int> notes;
    Callback action;
};
HV_COMPONENT(ClipProbe);

// Counts in the integer "round" how often its states are entered, which lets a transition depend
// on the number of visits.
class RoundCounter final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.SetInteger("round", animator.GetInteger("round") + 1); }
};
HV_COMPONENT(RoundCounter);

class AnimationTest : public testing::Test {
protected:
    /// A root with the given components and a probe, and a child "Body" that rests at (1, 2).
    template <class T = Animator>
    T& Make(const std::string& components) {
        // The components come as bare JSON members without outer braces, because they are spliced
        // into the root object here.
        T& player = Template::FromJson(R"({"ClipProbe": {}, "children": [{"name": "Body", "position": [1, 2]}], )" +
                                       components + "}")
                        .Instantiate<T>();
        body = player.Object().Find("Body");
        probe = player.Object().template GetComponent<ClipProbe>();
        return player;
    }

    test::TestRun run;
    Handle<SceneObject> body;
    Handle<ClipProbe> probe;
};

TEST_F(AnimationTest, TheFirstUpdateAfterAPlayOnlyEntersTheState) {
    Animator& animator = Make(R"("Animator": {"states": {"Show": {"tracks": {
        "Body:scale": [[0, 0], [0.5, 2]], "alpha": [[0, 0], [0.5, 1, "OutQuad"]]}}}})");
    animator.Play("Show");
    EXPECT_EQ(animator.CurrentStateLength(), 0.5f);
    // A whole second would run past the half-second clip, but this update only enters the state,
    // so the scale is still that of the first key.
    animator.Advance(1);
    EXPECT_EQ(body->LocalScale().x, 0);
    // Fifteen frames are 0.25 s, half the clip: the scale is halfway from 0 to 2, and OutQuad at
    // one half gives 1 - 0.5 * 0.5 = 0.75.
    run.RunFrames(15);
    EXPECT_NEAR(body->LocalScale().x, 1, Close);
    EXPECT_NEAR(probe->color.a, 0.75f, Close);
    run.RunFrames(15);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(body->LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, WhatTheNextClipLeavesAloneGoesBackToRest) {
    Animator& animator = Make(R"("Animator": {"states": {
        "Hit": {"tracks": {"Body:offset": [3, 3], "Body:active": false, "label": "hurt", "color": "#ff0000"}},
        "Duck": {"tracks": {"Body:offset.y": -1}},
        "Grow": {"keep": true, "tracks": {"Body:stretch": 2}}}})");
    const auto show = [&](const char* state) {
        animator.Play(state);
        // An update of no length is enough to enter the state and apply its first pose.
        animator.Advance(0);
    };
    show("Hit");
    // Playing it twice shows that the offset is added to the rest position and not to the last
    // pose: (1, 2) + (3, 3) stays (4, 5).
    show("Hit");
    EXPECT_EQ(body->LocalPosition(), Vec3(4, 5, 0));
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(probe->label, "hurt");
    show("Duck");
    // Duck moves only y, to 2 - 1 = 1, and x returns to its rest value 1, as do the label, colour
    // and active flag.
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 1, 0));
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_EQ(probe->label, "plain");
    EXPECT_EQ(probe->color, Color::White());
    show("Grow");
    // Rebinding puts the position back to rest, but a state marked "keep" leaves its scale of 2
    // behind.
    animator.Rebind();
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(body->LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, EventsFireOnceALoopAndNotBeforeTheStart) {
    Animator& animator = Make(R"("Animator": {"states": {"Spin": {"loop": true,
        "events": [[0.1, "Note", 3], [0, "Note", 1], [0.05, "Note", 2]]}}})");
    animator.Play("Spin", 1.25f);
    animator.Advance(0);
    animator.Advance(0.2f);
    // The last event makes the loop 0.1 s long, so 0.2 s fires each event twice. The start lies
    // between the events 1 and 2, so 2 comes first, and the loops skipped by the start fire
    // nothing.
    EXPECT_THAT(probe->notes, ElementsAre(2, 3, 1, 2, 3, 1));
}

TEST_F(AnimationTest, AnEventMayPlayAnotherStateOrDestroyTheObject) {
    Animator& animator = Make(R"("Animator": {"states": {
        "Idle|Again": {"events": [[0.1, "Act"], [0.1, "Note", 1]], "next": "Wrong"}, "Wrong": {"events": [[0, "Note", 2]]}}})");
    // Starts out filled, so that an empty list at the end proves that the second Act ran and
    // copied the notes.
    std::vector<int> notes{0};
    probe->action = [&] {
        if (animator.CurrentState() == "Idle") {
            // Leaves Idle from within its own event. Idle's remaining "Note" at the same moment
            // must then not fire.
            animator.Play("Again");
            return animator.Advance(0);
        }
        // The notes are copied first because the probe dies with the object on the next line.
        notes = probe->notes;
        animator.Object().DestroyImmediate();
    };
    run.RunFor(1);
    EXPECT_FALSE(probe);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(AnimationTest, TransitionsFollowTriggersParametersAndEnds) {
    Animator& animator = Make(R"("RoundCounter": {"states": ["Idle"]}, "Animator": {"default": "Show",
        "states": {"Show": {"length": 0.1, "next": "Idle"}, "Idle": 0.1, "Open|Yawn|Sleep|Wave": 0.1},
        "transitions": [{"from": "Yawn|Sleep", "to": "Open", "trigger": "open"},
                        {"from": "Idle", "to": "Yawn", "if": {"round": 2}, "atEnd": true},
                        {"from": "Idle", "to": "Idle"},
                        {"to": "Sleep", "if": {"tired": true}}]})");
    std::vector<std::string> entered;
    animator.StateEntered.Add([&](const std::string& state) { entered.push_back(state); });
    // No transition from Show or Idle uses this trigger, so it waits until Yawn is entered and
    // then leads on to Open.
    animator.SetTrigger("open");
    run.RunFor(1);
    animator.SetBool("tired", true);
    // Set and taken back before any step, so Sleep, which would follow "open", is not left.
    animator.SetTrigger("open");
    animator.ResetTrigger("open");
    run.RunFor(1);
    animator.SetBool("tired", false);
    // No transition names this trigger; it enters the state of the same name.
    animator.SetTrigger("Wave");
    run.RunFor(1);
    // The first Idle makes round 1 and repeats itself at its end; the second makes round 2 and so
    // goes on to Yawn. Sleep is listed once although its condition stays true for a whole second.
    EXPECT_THAT(entered, ElementsAre("Show", "Idle", "Idle", "Yawn", "Open", "Sleep", "Wave"));
}

TEST_F(AnimationTest, DisablingPausesAndDeactivatingStartsOver) {
    Animator& animator =
        Make(R"("Animator": {"speed": 2, "states": {"Idle": {"tracks": {"Body:turn": [[0, 0], [2, 120]]}}}})");
    // The turn is 60 degrees a second, doubled by the speed, so 2 degrees a frame. The first frame
    // only enters: 10 frames give 20, the disabled ones nothing, and 10 more make 40.
    run.RunFrames(11);
    animator.SetEnabled(false);
    run.RunFrames(10);
    animator.SetEnabled(true);
    run.RunFrames(10);
    EXPECT_NEAR(body->LocalRotation(), 40, Close);
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // After reactivation the state is entered anew, so this step shows the first key again.
    run.Step();
    EXPECT_EQ(body->LocalRotation(), 0);
}

TEST_F(AnimationTest, FilesAreSharedRetargetedAndClonedWithTheirPlayer) {
    // There is no child "Glow" in the scene; the question mark lets the track go without its
    // target.
    Resources::Put(ResourceKind::Clip, "t/Pop", R"({"tracks": {"scale": [[0, 0], [1, 3]], "Glow?:alpha": 0}})");
    Resources::Put(ResourceKind::Clip, "t/Table", R"({"states": {"Idle|Wait": 5}})");
    Animator& animator = Make(
        R"("Animator": {"controller": "t/Table", "states": {"Idle": {"include": "t/Pop", "root": "Body", "speed": 2}}})");
    // The state written in place wins over the table's 5 s, and the included second lasts half as
    // long at speed 2. Wait is still taken from the table.
    EXPECT_EQ(animator.ClipLength("Idle"), 0.5f);
    EXPECT_EQ(animator.ClipLength("Wait"), 5);
    const SceneObject& clone = animator.Object().Clone(nullptr);
    run.RunFor(1);
    // The clip scales its own root, which "root" moves to Body, so the clone's Body grows to 3
    // while the clone itself stays at 1.
    EXPECT_EQ(clone.Find("Body")->LocalScale(), Vec3(3));
    EXPECT_EQ(clone.LocalScale(), Vec3(1));
}

TEST_F(AnimationTest, FaultyClipsAreNamed) {
    Resources::Put(ResourceKind::Clip, "t/Self", R"({"include": "t/Self"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("t/None")", "no clip file \"t/None\""},
        {R"("t/Self")", "includes itself"},
        {R"({"lenght": 1})", "lenght"},
        {R"({"tracks": {"scale": [[1, 0], [0, 1]]}})", "A.scale: keys must"},
        {R"({"tracks": {"scale": [[1, 0, "Wobbly"]]}})", "Wobbly"}};
    // These faults lie in the clip itself and already stop Make, with a message that names the
    // culprit.
    for (const auto& [clip, message] : cases) {
        const std::string animator = R"("Animator": {"states": {"A": )" + clip + "}}";
        EXPECT_THAT(test::ErrorOf([&] { Make(animator); }), HasSubstr(message));
    }

    Animator& animator = Make(R"("Animator": {"states": {"A": {"next": "B", "events": [[1, "Shout"]],
        "tracks": {"Tail:scale": 2, "Body:active": "maybe"}}}})");
    // Missing targets, unfit values, unknown methods and unknown next states do not stop the
    // loading; they are listed on request.
    EXPECT_THAT(animator.FindProblems(),
                ElementsAre(HasSubstr("Tail:scale"), HasSubstr("Body:active"), HasSubstr("Shout"), HasSubstr("\"B\"")));
    EXPECT_FALSE(animator.Play("C"));
}

TEST_F(AnimationTest, TheClipPlayerQueuesAndStops) {
    auto& player = Make<ClipPlayer>(R"("ClipPlayer": {"states": {"Open": 0.2, "Idle": {"length": 1, "loop": true}}})");
    player.Play("Open");
    player.PlayQueued("Idle");
    // Eleven frames are about 0.18 s, just short of Open's 0.2 s, so the queued clip must not have
    // started.
    run.RunFrames(11);
    EXPECT_TRUE(player.IsPlaying("Open"));
    run.RunFor(3);
    EXPECT_FALSE(player.IsPlaying("Open"));
    EXPECT_TRUE(player.IsPlaying("Idle"));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, AFigureFadesThroughItsQueueWhileOtherTracksAndTheSkinStay) {
    auto& figure = Make<Figure>(R"("Figure": {"mix": 0.1, "loops": ["idle", "blink"],
        "skins": {"winter": {"tracks": {"label": "scarf"}}},
        "states": {"idle": {"length": 0.2, "tracks": {"Body:turn": 10}}, "cheer": {"length": 0.5, "tracks": {"Body:offset.y": 2}},
                   "blink": {"length": 1, "tracks": {"alpha": 0.5}}}})");
    figure.SetSkin("winter");
    // Cheer waits for the running idle to end its 0.2 s. It does not loop, and its completion
    // brings idle back.
    figure.AddAnimation(0, "cheer", false)->Complete.Add([&] { figure.SetAnimation(0, "idle", true); });
    run.RunFrames(15);
    EXPECT_EQ(figure.Current(0)->name, "cheer");
    // At 0.25 s the fade is 0.05 s into its 0.1 s mix, so both sides count half: the turn is 5 of
    // 10, and the offset 1 of 2 on top of the resting 2.
    EXPECT_NEAR(body->LocalRotation(), 5, Close);
    EXPECT_NEAR(body->LocalPosition().y, 3, Close);
    run.RunFor(1);
    EXPECT_EQ(figure.Current(0)->name, "idle");
    EXPECT_EQ(body->LocalPosition().y, 2);
    // Blink runs on a track of its own, so changing the animation on track 0 leaves its alpha
    // alone.
    EXPECT_EQ(probe->color.a, 0.5f);

    figure.SetToSetupPose();
    EXPECT_EQ(body->LocalRotation(), 0);
    // The setup pose includes the skin's label; it goes back to "plain" only when the skin is
    // changed.
    EXPECT_EQ(probe->label, "scarf");
    figure.SetSkin("");
    EXPECT_EQ(probe->label, "plain");
}

}  // namespace
}  // namespace hv
