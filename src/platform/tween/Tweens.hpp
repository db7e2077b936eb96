#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace hv {

class SceneObject;

enum class RotateMode {
    /// The shortest way.
    Fast,
    /// To the very angles given, through as many turns as that takes.
    FastBeyond360,
};

enum class PathType { Linear, CatmullRom };

struct Shake {
    Vec3 strength{1};
    /// Shakes per second.
    int vibrato = 10;
    /// By how many degrees a shake may differ from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes tweens. Durations are seconds, and the object is the tween's target.
///
///     Tweens::Scale(icon, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete({this, &Panel::Settle});
class Tweens {
public:
    static Tween Move(SceneObject& object, Vec3 to, float duration);
    static Tween MoveX(SceneObject& object, float to, float duration);
    static Tween MoveY(SceneObject& object, float to, float duration);
    static Tween LocalMove(SceneObject& object, Vec3 to, float duration);
    static Tween LocalMoveX(SceneObject& object, float to, float duration);
    static Tween LocalMoveY(SceneObject& object, float to, float duration);
    static Tween AnchorMove(SceneObject& object, Vec2 to, float duration);
    static Tween Scale(SceneObject& object, Vec3 to, float duration);
    static Tween Scale(SceneObject& object, float to, float duration) { return Scale(object, Vec3(to), duration); }
    static Tween ScaleX(SceneObject& object, float to, float duration);
    static Tween ScaleY(SceneObject& object, float to, float duration);
    static Tween Rotate(SceneObject& object, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(SceneObject& object, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);

    /// To a world position in arcs that rise `power` above the straight way; a negative power sags.
    static Tween Jump(SceneObject& object, Vec3 to, float power, int jumps, float duration);
    static Tween LocalJump(SceneObject& object, Vec3 to, float power, int jumps, float duration);
    /// From where the object is through the world points, at an even speed but for the ease. The length of each
    /// stretch is measured in `resolution` steps.
    static Tween Path(SceneObject& object, std::vector<Vec3> points, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);

    // These end where they began, unless they are killed on the way.
    static Tween ShakePosition(SceneObject& object, float duration, const Shake& shake);
    static Tween ShakeScale(SceneObject& object, float duration, const Shake& shake);
    /// Swings out by `punch` and back; `elasticity` is how far it swings to the other side, from 0 to 1.
    static Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    /// The alpha of the object's group, or else of its sprite, image or text.
    static Tween Fade(SceneObject& object, float to, float duration);
    static Tween Tint(SceneObject& object, Color to, float duration);
    /// Any number that a clip can animate, by the same name: "fill", "Rect.size.x". Throws DataError for none.
    static Tween Animate(SceneObject& object, std::string_view property, float to, float duration);

    /// Hands the values on the way to `setter`, and dies with the setter's owner.
    static Tween Float(float from, float to, float duration, Delegate<void(float)> setter);
    /// The same, asking for the start value only when the tween starts.
    static Tween Float(Delegate<float()> from, float to, float duration, Delegate<void(float)> setter);
    static Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);
    static Sequence NewSequence();

    // These reach the tweens with that target, owner or tag, except those inside a sequence, and count them.
    static int Kill(const Tracked& targetOrOwner, bool complete = false);
    static int Kill(std::string_view tag, bool complete = false);
    static int Complete(const Tracked& targetOrOwner, bool withCallbacks = false);
    static bool IsTweening(const Tracked& targetOrOwner);
    static int ActiveCount();
};

}  // namespace hv
