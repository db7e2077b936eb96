/*
 * Checks the tweens: easing shapes, start and end times, callbacks, sequences, loops, and what
 * ends a tween early. A test starts tweens on one object, moves time on by frames or seconds, then
 * compares positions and the marks that callbacks left in a string. The order of the marks is the
 * order of the calls. Expected positions assume sixty frames a second and, where no ease is set,
 * OutQuad.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

constexpr float Close = 1e-3f;

class TweenTest : public testing::Test {
protected:
    // Makes a callback that appends its mark to the notes. It refers to the fixture, so it must
    // not outlive the test.
    Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    float X() const { return object.Position().x; }

    std::string notes;
    test::TestRun run;
    SceneObject& object = SceneObject::Create("Object");
};

TEST(Ease, HasTheKnownShapes) {
    const struct {
        Ease ease;
        float progress, expected;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InQuint, 0.5f, 0.03125f},
                 {Ease::InOutCubic, 0.75f, 0.9375f},
                 {Ease::InBack, 0.5f, -0.0877f},
                 {Ease::OutBack, 0.5f, 1.0877f},
                 {Ease::InCirc, 0.6f, 0.2f},
                 {Ease::OutSine, 1 / 3.f, 0.5f},
                 {Ease::OutElastic, 0.15f, 1.354f},
                 {Ease::OutBounce, 0.5f, 0.7656f},
                 {Ease::InExpo, 0.9f, 0.5f},
                 {Ease::Step, 0.99f, 0}};
    // InExpo at 0.9, for example, is 2 to the power of 10 * (0.9 - 1), which is 0.5.
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(Eased(ease, progress), expected, Close) << EnumName(ease);
}

TEST(Curve, PassesThroughItsKeysAndHoldsTheEnds) {
    const auto curve = FromJson<Curve>(R"([[1, 1, "Linear"], [0, 0], [0.6, 1.3]])");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.65f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.3f);
    // The keys are given out of order and must be sorted. An ease belongs to the stretch that ends
    // at its key: 0.7 is a quarter of the way from 0.6 to 1, so linearly 1.3 - 0.3 / 4 = 1.225.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.225f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
}

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndEndsOnTime) {
    const Tween tween = Tweens::Move(object, {10, 0, 0}, 0.2f)
                            .SetDelay(0.1f)
                            .OnStart(Note('s'))
                            .OnComplete(Note('c'))
                            .OnKill(Note('k'));
    run.RunFrames(5);
    object.SetPosition(Vec2(2, 0));
    run.RunFrames(7);
    // After 12 frames, 0.1 of the 0.2 seconds have passed since the delay. OutQuad gives 0.75
    // there, and the start is the 2 set during the delay: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, Close);
    run.RunFrames(5);
    EXPECT_TRUE(tween.IsPlaying());
    run.Step();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillReachesTargetOwnerAndTagAndCounts) {
    Lifeline owner;
    Tweens::MoveX(object, 4, 1).OnComplete(Note('a'));
    Tweens::ScaleY(object, 3, 1);
    Tweens::DelayedCall(1, Note('b')).SetOwner(owner);
    Tweens::DelayedCall(1, Note('c')).SetTag("hint");
    // With true the tweens jump to their ends and their completion callbacks run; the two kills
    // below leave theirs unrun.
    EXPECT_EQ(Tweens::Kill(object, true), 2);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(object.LocalScale(), Vec3(1, 3, 1));
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_EQ(Tweens::Kill("hint"), 1);
    run.RunFor(2);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, DiesWithItsTargetOrOwnerEvenFromInsideItsOwnCallback) {
    Lifeline owner;
    Tweens::DelayedCall(0.5f, Note('x')).SetOwner(owner);
    Tweens::MoveY(object, 1, 0.1f).OnComplete([&] {
        owner.Renew();
        object.DestroyImmediate();
    });
    Tweens::Scale(object, 2, 0.5f).OnComplete(Note('y')).OnKill(Note('k'));
    Tweens::NewSequence().Append(Tweens::MoveX(object, 1, 0.3f).OnComplete(Note('z'))).AppendCallback(Note('s'));
    run.RunFor(1);
    // The end of the first move kills the scaling, which notes k, and the delayed call. The
    // sequence loses its move, and so z, but still goes on to its own callback.
    EXPECT_EQ(notes, "ks");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheRestGoesOn) {
    test::ExpectLoggedError expected("broken");
    Tweens::DelayedCall(0, [] { throw std::runtime_error("broken"); }).OnKill(Note('k'));
    Tweens::DelayedCall(0, Note('a'));
    run.Step();
    // The tween whose callback threw is still killed properly, which notes k.
    EXPECT_EQ(notes, "ka");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::DelayedCall(0.1f, Note('u'));
    // With false the call follows the scaled time, which stands still here.
    Tweens::DelayedCall(0.1f, Note('s'), false);
    run.RunFor(1);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    const Sequence inner = Tweens::NewSequence().Append(Tweens::MoveX(object, 6, 0.1f)).AppendCallback(Note('d'));
    const Sequence outer = Tweens::NewSequence()
                               .Append(Tweens::MoveX(object, 2, 0.05f).OnComplete(Note('a')))
                               .Join(Tweens::MoveY(object, 1, 0.1f).OnComplete(Note('b')))
                               .AppendInterval(0.1f)
                               .Append(inner)
                               .InsertCallback(0.15f, Note('c'));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    // Tweens inside a sequence are not reached through their target, so nothing is killed.
    EXPECT_EQ(Tweens::Kill(object), 0);
    run.Step(0.25);
    // The inner sequence starts at 0.2, so its move is half done: from 2 to 6 at 0.75 makes 5.
    EXPECT_NEAR(X(), 5, Close);
    EXPECT_EQ(notes, "abc");
    run.Step(0.25);
    EXPECT_EQ(notes, "abcd");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, CompletingASequenceRunsItsCallbacksOnlyWhenAsked) {
    for (const bool withCallbacks : {false, true}) {
        Tweens::NewSequence()
            .Append(Tweens::MoveX(object, X() + 1, 1))
            .AppendCallback(Note('i'))
            .OnComplete(Note('c'))
            .Complete(withCallbacks);
    }
    EXPECT_EQ(X(), 2);
    // The first pass leaves out the inner callback i, yet the sequence's own completion is noted
    // both times.
    EXPECT_EQ(notes, "cic");
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    const Sequence sequence = Tweens::NewSequence();
    // The move takes no time, so it would finish in this same step if the sequence went on after
    // the kill.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Tweens::MoveX(object, 1, 0)).OnComplete(Note('c'));
    run.Step();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndRewindRestoresTheStart) {
    const Tween loop = Tweens::NewSequence()
                           .Append(Tweens::MoveX(object, 4, 0.2f).SetEase(Ease::Linear))
                           .Append(Tweens::MoveX(object, 8, 0.2f))
                           .AppendCallback(Note('l'))
                           .SetLoops(Tween::Endless);
    run.RunFrames(54);
    EXPECT_EQ(notes, "ll");
    // 54 frames are 0.9 seconds: two rounds of 0.4, then half of the first move. The third round
    // starts from 0 again, not from 8.
    EXPECT_NEAR(X(), 2, Close);
    loop.Rewind();
    run.RunFor(1);
    // Rewinding also stops the loop, or a second later the object would have moved.
    EXPECT_EQ(X(), 0);

    Tweens::NewSequence().Append(Tweens::MoveY(object, 4, 0.2f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    run.RunFrames(21);
    // After 0.35 seconds the way back is three quarters done: 4 - 3 = 1.
    EXPECT_NEAR(object.Position().y, 1, Close);
    run.RunFor(1);
    EXPECT_EQ(object.Position().y, 0);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    // The short way from 10 to 350 goes down through 0, read here as 360. The long way passes 180.
    for (const auto& [mode, halfway] : {std::pair(RotateMode::Fast, 360.f), {RotateMode::FastBeyond360, 180.f}}) {
        object.SetLocalRotation(10);
        const Tween tween = Tweens::Rotate(object, {0, 0, 350}, 0.2f, mode).SetEase(Ease::Linear);
        run.RunFrames(6);
        EXPECT_NEAR(object.LocalRotation(), halfway, 0.01f);
        tween.Kill();
    }
}

TEST_F(TweenTest, JumpsArcAndPathsRunEvenlyThroughTheirPoints) {
    Tweens::Jump(object, {4, 0, 0}, -2, 1, 0.2f).SetEase(Ease::Linear);
    run.RunFrames(6);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(2, -2, 0)), 0, Close);
    run.RunFrames(6);

    Tweens::Path(object, {{4, 0, 0}, {5, 0, 0}, {12, 0, 0}}, 0.2f, PathType::Linear).SetEase(Ease::Linear);
    run.RunFrames(6);
    // The path measures 8 in all, so half the time leads 4 units on from 4, whatever the spacing
    // of its points.
    EXPECT_NEAR(X(), 8, Close);
    run.RunFrames(6);

    Tweens::Path(object, {{14, 2, 0}, {16, 0, 0}}, 0.2f).SetEase(Ease::Linear);
    run.RunFrames(3);
    // A straight line from (12, 0) to (14, 2) has y = x - 12; the curve must lie above it.
    EXPECT_GT(object.Position().y, X() - 12 + 0.1f) << "bulges over the chord";
    run.RunFrames(3);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(14, 2, 0)), 0, Close);
    run.RunFrames(6);
    EXPECT_EQ(object.Position(), Vec3(16, 0, 0));
}

TEST_F(TweenTest, ShakeAndPunchComeBackAndLeaveTheGamesRandomAlone) {
    // A copy of the stream as it stands. If a shake drew from the game's own numbers, the two
    // would differ at the end.
    RandomStream untouched = Random::Stream();
    Tweens::ShakePosition(object, 0.5f, {.strength = Vec3(0.5f)});
    Tweens::PunchScale(object, Vec3(0.3f), 0.2f);
    run.RunFrames(6);
    EXPECT_NEAR(glm::length(object.Position()), 0.5f, Close);
    EXPECT_NEAR(object.LocalScale().x, 1.3f, Close);
    run.RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(TweenTest, DescribedFieldsAreTweenedByName) {
    SceneObject& panel = Template::FromJson(R"({"Rect": {"size": [10, 20]}})").Instantiate();
    Tweens::Animate(panel, "Rect.size.y", 40, 1).Complete();
    EXPECT_EQ(panel.GetRectTransform().Size(), Vec2(10, 40));
    // The panel has nothing described that could fade, so the tween is refused when it is made.
    EXPECT_THROW(Tweens::Fade(panel, 0, 1), DataError);
}

}  // namespace
}  // namespace hv
