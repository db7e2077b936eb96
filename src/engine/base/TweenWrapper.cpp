/*
 * Starts tweens through Tweens and marks each as owned by this wrapper. Tweens that act on a scene
 * object, shakes excepted, pass through OwnWithTarget, which records the object before handing the
 * tween to Own. KillAll therefore works by two routes, first by recorded object and then by owner.
 */
#include "engine/base/TweenWrapper.hpp"

#include <algorithm>

#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

hv::Sequence TweenWrapper::Sequence() {
    const hv::Sequence sequence = Tweens::NewSequence();
    Own(sequence);
    return sequence;
}

Tween TweenWrapper::Path(SceneObject& target, std::vector<Vec3> path, float duration, PathType type, int resolution) {
    return OwnWithTarget(target, Tweens::Path(target, std::move(path), duration, type, resolution));
}

Tween TweenWrapper::Jump(SceneObject& target, Vec3 endValue, float jumpPower, int numJumps, float duration) {
    return OwnWithTarget(target, Tweens::Jump(target, endValue, jumpPower, numJumps, duration));
}

Tween TweenWrapper::Scale(SceneObject& target, Vec3 endValue, float duration) {
    return OwnWithTarget(target, Tweens::Scale(target, endValue, duration));
}

Tween TweenWrapper::ScaleX(SceneObject& target, float endValue, float duration) {
    return OwnWithTarget(target, Tweens::ScaleX(target, endValue, duration));
}

Tween TweenWrapper::ScaleY(SceneObject& target, float endValue, float duration) {
    return OwnWithTarget(target, Tweens::ScaleY(target, endValue, duration));
}

Tween TweenWrapper::Rotate(SceneObject& target, Vec3 endValue, float duration, RotateMode mode) {
    return OwnWithTarget(target, Tweens::Rotate(target, endValue, duration, mode));
}

Tween TweenWrapper::LocalRotate(SceneObject& target, Vec3 endValue, float duration, RotateMode mode) {
    return OwnWithTarget(target, Tweens::LocalRotate(target, endValue, duration, mode));
}

Tween TweenWrapper::Move(SceneObject& target, Vec3 endValue, float duration) {
    return OwnWithTarget(target, Tweens::Move(target, endValue, duration));
}

Tween TweenWrapper::MoveY(SceneObject& target, float endValue, float duration) {
    return OwnWithTarget(target, Tweens::MoveY(target, endValue, duration));
}

Tween TweenWrapper::ShakePosition(SceneObject& target, float duration, const Shake& shake) {
    // The target is not recorded here: KillAll still reaches the shake through its owner, but
    // spares other tweens on an object that was only shaken.
    return Own(Tweens::ShakePosition(target, duration, shake));
}

Tween TweenWrapper::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    return Own(Tweens::DelayedCall(delay, std::move(callback), ignoreTimeScale));
}

Tween TweenWrapper::Own(Tween tween) {
    // Tells KillAll that a kill by owner is worth making; it is cleared there, not in Kill, since
    // tweens on other objects may still run.
    _hasTweens = true;
    return tween.SetOwner(*this);
}

int TweenWrapper::Kill(SceneObject& target, bool complete) {
    // Once forgotten, the object is left alone by KillAll's first route until it is tweened here
    // again.
    std::erase(_transforms, Handle(&target));
    return Tweens::Kill(target, complete);
}

void TweenWrapper::KillAll() {
    // The list is emptied before the first kill, so a target recorded while the kills run lands in
    // the fresh list and does not disturb this loop.
    for (const auto& target : std::exchange(_transforms, {})) {
        if (target) Tweens::Kill(*target);
    }
    if (std::exchange(_hasTweens, false)) Tweens::Kill(*this);
}

Tween TweenWrapper::OwnWithTarget(SceneObject& target, Tween tween) {
    // Dropping dead handles and the target's earlier entry keeps each object in the list once,
    // however often it is tweened.
    std::erase_if(_transforms, [&](const auto& known) { return !known || known.Get() == &target; });
    _transforms.emplace_back(target);
    return Own(tween);
}

}  // namespace hv::engine
