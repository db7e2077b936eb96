#pragma once

#include <vector>

#include "platform/tween/Tweens.hpp"

namespace hv::engine {

/// Starts tweens for one owner and remembers them, so that the owner can stop them all. They also end with it.
class TweenWrapper final : public Tracked {
public:
    hv::Sequence Sequence();
    Tween Path(SceneObject& target, std::vector<Vec3> path, float duration, PathType type = PathType::CatmullRom,
               int resolution = 10);
    Tween Jump(SceneObject& target, Vec3 endValue, float jumpPower, int numJumps, float duration);
    Tween Scale(SceneObject& target, Vec3 endValue, float duration);
    Tween ScaleX(SceneObject& target, float endValue, float duration);
    Tween ScaleY(SceneObject& target, float endValue, float duration);
    Tween Rotate(SceneObject& target, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(SceneObject& target, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
    Tween Move(SceneObject& target, Vec3 endValue, float duration);
    Tween MoveY(SceneObject& target, float endValue, float duration);
    Tween ShakePosition(SceneObject& target, float duration, const Shake& shake);
    Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);

    /// Makes any other tween one of this owner's.
    Tween Own(Tween tween);

    /// Kills every tween on the object, whoever started it, and counts them.
    int Kill(SceneObject& target, bool complete = false);

    /// Kills, without completing them, the owner's tweens and every tween on an object that it has tweened.
    void KillAll();

private:
    Tween OwnWithTarget(SceneObject& target, Tween tween);

    std::vector<Handle<SceneObject>> _transforms;
    bool _hasTweens = false;
};

}  // namespace hv::engine
