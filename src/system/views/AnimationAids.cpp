/*
 * Small, independent helpers that vary or drive animation. The random delay works as a cycle: the
 * animator is switched off, Update counts the pause down and switches it on again, and the event
 * at the clip's end starts the next pause. The others act directly on an animator, a figure or
 * their own object.
 */
#include "system/views/AnimationAids.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::system {

HV_COMPONENT(SpineAnimationController);
HV_COMPONENT(AnimatorControllerRndStartDelay);
HV_COMPONENT(RandomStateMachineBehaviour);
HV_COMPONENT(Rotator);

void AnimatorControllerRndStartDelay::Describe(Fields<AnimatorControllerRndStartDelay>& f) {
    f("animator", &AnimatorControllerRndStartDelay::_animator).Required();
    f("sleepRate", &AnimatorControllerRndStartDelay::_sleepRate);
    f.Method("OnCompleteRndStartAnimation", &AnimatorControllerRndStartDelay::OnCompleteRndStartAnimation);
}

void AnimatorControllerRndStartDelay::Start() {
    // Read once and used for all later pauses, so it should be the state whose clip repeats.
    _animationLengthSec = _animator->CurrentStateLength();
    // The cycle opens with a pause, so copies are already out of step before their first play.
    OnCompleteRndStartAnimation();
}

void AnimatorControllerRndStartDelay::OnCompleteRndStartAnimation() {
    _animator->SetEnabled(false);
    // The pause lasts at least two clip lengths: a clip of 1 s with a rate of 12 rests between 2
    // and 14 s.
    _delaySec = 2 * _animationLengthSec + _animationLengthSec * _sleepRate * Random::Range(0.0f, 1.0f);
}

void AnimatorControllerRndStartDelay::Update() {
    // No pause is running, and the animator is left alone until the clip's event comes.
    if (_delaySec <= 0) return;
    _delaySec -= Time::DeltaTime();
    if (_delaySec <= 0) _animator->SetEnabled(true);
}

void RandomStateMachineBehaviour::Describe(Fields<RandomStateMachineBehaviour>& f) {
    f.Base<StateBehaviour>();
    f("min", &RandomStateMachineBehaviour::MinValue);
    f("max", &RandomStateMachineBehaviour::MaxValue);
    f("parameter", &RandomStateMachineBehaviour::ParameterName);
}

void RandomStateMachineBehaviour::OnStateEnter(Animator& animator) {
    // The integer range leaves out its upper end, hence the + 1: from 1 to 3 it can give 1, 2 or
    // 3.
    animator.SetInteger(ParameterName, Random::Range(MinValue, MaxValue + 1));
}

void Rotator::Describe(Fields<Rotator>& f) { f("coef", &Rotator::_coef); }

void SpineAnimationController::Play() {
    if (_animation) _animation->SetAnimation(0, _animationName, _isLoop);
}

void SpineAnimationController::Repose() {
    if (!_animation) return;
    // Setting an animation shows its first frame at once; clearing the tracks keeps that pose.
    _animation->SetAnimation(0, _animationName, false);
    _animation->ClearTracks();
}

void SpineAnimationController::Clear() {
    // Unlike Repose, this sets no animation first, so it does not bring back the first pose.
    if (_animation) _animation->ClearTracks();
}

void SpineAnimationController::Describe(Fields<SpineAnimationController>& f) {
    f("animation", &SpineAnimationController::_animation).Required();
    f("animationName", &SpineAnimationController::_animationName);
    f("isLoop", &SpineAnimationController::_isLoop);
}

void Rotator::Update() {
    Vec3 euler = Object().LocalEulerAngles();
    // Scaled by frame time, so the speed does not hang on the frame rate. A coefficient of -0.5
    // turns the other way at 10 degrees a second.
    euler.z += 20 * Time::DeltaTime() * _coef;
    Object().SetLocalEulerAngles(euler);
}

}  // namespace hv::system
