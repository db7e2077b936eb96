/*
 * Makes time lines that carry a value from its start to its end, and finds running ones to
 * complete, kill or count. A changing value is described by two functions, one that reads the
 * start and one that shows a progress; Launch wraps them in a Change and hands it to Timeline. For
 * an object's transform, Drive supplies both from a Channel and leaves the form of the motion to a
 * shape function, while named properties go through SlideProperty. The bulk calls first select a
 * list of handles by target, owner or tag, and then work through it.
 */
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Route.hpp"
#include "platform/tween/Timeline.hpp"

namespace hv {
namespace {

constexpr float FullTurn = 360;

// Shared by all shakes, so making one moves the stream on for the next.
PerRun<RandomStream> shakeRandom;

/// A time line made of two functions that share a state: one takes the start values, the other shows a progress.
template <class BeginFunction, class ShowFunction>
class Change final : public Timeline {
public:
    Change(float duration, BeginFunction begin, ShowFunction show)
        : Timeline(duration), _show(std::move(show)), _begin(std::move(begin)) {}

private:
    void Begin() override { _start = _begin(); }
    void Show(float easedProgress, bool) override {
        // The show function may reach a caller's own setter, as in Float, hence the guard.
        Console::Guard([&] { _show(_start, easedProgress); });
    }

    // The result of the begin function must be default-constructible and assignable, for this
    // holds an empty value until Begin runs.
    std::invoke_result_t<BeginFunction> _start{};
    ShowFunction _show;
    BeginFunction _begin;
};

template <class BeginFunction, class ShowFunction>
Tween Launch(Liveness target, float duration, BeginFunction begin, ShowFunction show) {
    auto change = std::make_unique<Change<BeginFunction, ShowFunction>>(duration, std::move(begin), std::move(show));
    // Set while the time line is still owned here, since the next line gives it away. The target's
    // life is also what TweensOf looks for.
    change->targetLife = target;
    return Tween(Timeline::Launch(std::move(change)));
}

/// Ends on exactly `to`, which `from + (to - from)` need not.
template <class T>
T Between(const T& from, const T& to, float progress) {
    // Progress beyond 0 to 1, as an overshooting ease gives, is carried on along the line: from 0
    // to 10, a progress of 1.1 gives 11.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

/// One vector of an object's transform.
struct Channel {
    // Both must speak of the same space, since the start read by one is shaped and written back
    // through the other.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Channel WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel WorldAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Channel LocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

/// `shape` gives the channel's value from its start value and the progress.
template <class Shape>
Tween Drive(SceneObject& object, Channel channel, float duration, Shape shape) {
    // The functions hold the object by reference, which relies on the tween dying with the life
    // passed here.
    return Launch(
        object.Life(), duration, [&object, channel] { return (object.*channel.get)(); },
        [&object, set = channel.set, shape = std::move(shape)](Vec3 start, float progress) {
            (object.*set)(shape(start, progress));
        });
}

Tween Slide(SceneObject& object, Channel channel, Vec3 to, float duration) {
    return Drive(object, channel, duration, [to](Vec3 from, float progress) { return Between(from, to, progress); });
}

Tween SlideAxis(SceneObject& object, Channel channel, int axis, float to, float duration) {
    return Drive(object, channel, duration, [=, &object](Vec3 from, float progress) {
        // The value is read afresh at each step and one axis replaced, so that MoveX and MoveY can
        // run on an object together. Writing back the other axes of the start value would undo
        // what the other tween did.
        Vec3 value = (object.*channel.get)();
        value[axis] = Between(from[axis], to, progress);
        return value;
    });
}

Tween Turn(SceneObject& object, Channel channel, Vec3 to, float duration, RotateMode mode) {
    return Drive(object, channel, duration, [to, mode](Vec3 from, float progress) {
        // The start is moved by whole turns, so that the tween ends on the very angles asked for.
        const Vec3 turns = mode == RotateMode::Fast ? glm::round((from - to) / FullTurn) : glm::trunc(from / FullTurn);
        // Fast from 350 to 10: 340 / 360 rounds to 1, so the start becomes -10 and the way is 20
        // degrees forward instead of 340 back. FastBeyond360 takes off only the whole turns in the
        // start itself: from 370 to 720 it runs from 10 to 720.
        return Between(from - turns * FullTurn, to, progress);
    });
}

Tween Hop(SceneObject& object, Channel channel, Vec3 to, float power, int jumps, float duration) {
    return Drive(object, channel, duration, [=](Vec3 from, float progress) {
        // The place within the present jump, from 0 to 1. The factor 4 * arc * (1 - arc) is 0 at
        // both ends and 1 in the middle, so each arc peaks at `power`: with 2 jumps, a progress of
        // 0.25 is the top of the first. At a progress of 1 the fraction is 0 again, and the object
        // lands on `to`. A count below 1 is taken as one jump.
        const float arc = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)));
        return Between(from, to, progress) + Vec3(0, 4 * power * arc * (1 - arc), 0);
    });
}

/// Passes through offsets from the start value at even intervals, and comes back to it.
Tween Swing(SceneObject& object, Channel channel, std::vector<Vec3> offsets, float duration) {
    // Rest is put at both ends, so there are at least two entries even for an empty list, and the
    // subtractions from the size below cannot wrap around.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto shape = [offsets = std::move(offsets)](Vec3 start, float progress) {
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // Four entries make three stretches: a progress of 0.5 gives place 1.5, halfway in time
        // through the stretch that starts at index 1. At a progress of 1 the place is 3; the cap
        // keeps the index at 2, and the remaining 1 ends on the last entry.
        const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
        return start + Between(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, place - index));
    };
    // Each stretch already eases out by itself, so the whole runs evenly. A SetEase by the caller
    // replaces this.
    return Drive(object, channel, duration, shape).SetEase(Ease::Linear);
}

/// The way back to rest is the last of the swings.
int OutwardSwings(int vibrato, float duration) { return std::max(static_cast<int>(vibrato * duration), 2) - 1; }

// The offsets are drawn once, when the tween is made, so each loop repeats the same shake.
std::vector<Vec3> ShakeOffsets(const Shake& shake, float duration) {
    // A vibrato of 10 over 0.5 seconds makes 5 swings: 4 outward ones here, and the way back that
    // Swing adds. At least one goes outward, however short the duration.
    const int count = OutwardSwings(shake.vibrato, duration);
    std::vector<Vec3> offsets;
    float degrees = shakeRandom->Range(0.f, FullTurn);
    for (int i = 0; i < count; ++i) {
        // Fading goes down in equal steps and stops short of 0: four swings get 1, 0.75, 0.5 and
        // 0.25.
        const float size = shake.fadeOut ? 1 - static_cast<float>(i) / count : 1;
        const float angle = glm::radians(degrees);
        // The direction has no z, so the z of the strength has no effect.
        offsets.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * shake.strength * size);
        // Half a turn sends the next swing to the opposite side, give or take the randomness. The
        // sum may pass a full turn, which changes nothing for sine and cosine.
        degrees += FullTurn / 2 + shakeRandom->Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

Tween SlideProperty(SceneObject& object, std::string_view name, Vec4 to, float duration) {
    const std::optional<Property> property = Property::Find(object, name);
    // Looked up when the tween is made, so a wrong name throws to the caller and not later, in the
    // tween phase.
    if (!property || !property->IsNumeric()) throw DataError(fmt::format("{} has no {} to tween", object.Path(), name));
    return Launch(
        object.Life(), duration, [property] { return property->Get(); },
        [property, to](Vec4 from, float progress) {
            // All four components are interpolated, whichever the name picks; the chosen parts are
            // passed along with them. This is why Animate can fill the whole vector with its one
            // number.
            property->Set(Between(from, to, progress), property->ChosenParts());
        });
}

std::vector<Tween> TweensOf(const Tracked& targetOrOwner) {
    const Liveness life = targetOrOwner.Life();
    // A tween that has the same object as target and owner is listed once.
    return Timeline::Select([life](const Timeline& t) { return t.targetLife == life || t.ownerLife == life; });
}

int KillEach(const std::vector<Tween>& tweens, bool complete) {
    // The list is complete before the first kill. A tween that ends through a callback of an
    // earlier one is still counted, and its handle then does nothing.
    for (const Tween& tween : tweens) tween.Kill(complete);
    return static_cast<int>(tweens.size());
}

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec3 to, float duration) { return Slide(object, WorldPosition, to, duration); }

Tween Tweens::MoveX(SceneObject& object, float to, float duration) {
    return SlideAxis(object, WorldPosition, 0, to, duration);
}

Tween Tweens::MoveY(SceneObject& object, float to, float duration) {
    return SlideAxis(object, WorldPosition, 1, to, duration);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float duration) {
    return Slide(object, LocalPosition, to, duration);
}

Tween Tweens::LocalMoveX(SceneObject& object, float to, float duration) {
    return SlideAxis(object, LocalPosition, 0, to, duration);
}

Tween Tweens::LocalMoveY(SceneObject& object, float to, float duration) {
    return SlideAxis(object, LocalPosition, 1, to, duration);
}

Tween Tweens::AnchorMove(SceneObject& object, Vec2 to, float duration) {
    return SlideProperty(object, "Rect.at", Vec4(to, 0, 0), duration);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float duration) { return Slide(object, LocalScale, to, duration); }

Tween Tweens::ScaleX(SceneObject& object, float to, float duration) {
    return SlideAxis(object, LocalScale, 0, to, duration);
}

Tween Tweens::ScaleY(SceneObject& object, float to, float duration) {
    return SlideAxis(object, LocalScale, 1, to, duration);
}

Tween Tweens::Rotate(SceneObject& object, Vec3 to, float duration, RotateMode mode) {
    return Turn(object, WorldAngles, to, duration, mode);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 to, float duration, RotateMode mode) {
    return Turn(object, LocalAngles, to, duration, mode);
}

Tween Tweens::Jump(SceneObject& object, Vec3 to, float power, int jumps, float duration) {
    return Hop(object, WorldPosition, to, power, jumps, duration);
}

Tween Tweens::LocalJump(SceneObject& object, Vec3 to, float power, int jumps, float duration) {
    return Hop(object, LocalPosition, to, power, jumps, duration);
}

Tween Tweens::Path(SceneObject& object, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    // Runs when the tween starts, so the route begins where the object is then, not where it was
    // when the tween was made. It is mutable because it adds that position to its own points and
    // moves them into the route.
    const auto lay = [&object, points = std::move(points), type, resolution]() mutable {
        points.insert(points.begin(), object.Position());
        return Route(std::move(points), type == PathType::CatmullRom, resolution);
    };
    return Launch(object.Life(), duration, lay,
                  [&object](const Route& route, float progress) { object.SetPosition(route.At(progress)); });
}

Tween Tweens::ShakePosition(SceneObject& object, float duration, const Shake& shake) {
    // The local position is shaken, so a moving parent carries the shaking object along.
    return Swing(object, LocalPosition, ShakeOffsets(shake, duration), duration);
}

Tween Tweens::ShakeScale(SceneObject& object, float duration, const Shake& shake) {
    return Swing(object, LocalScale, ShakeOffsets(shake, duration), duration);
}

Tween Tweens::PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int count = OutwardSwings(vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // Even swings go out along the punch, odd ones to the other side, scaled by the
        // elasticity. With 4 swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and
        // -0.2; dividing by one more than the count leaves the last step for the way back to rest.
        const float side = i % 2 == 0 ? 1 : -Clamp01(elasticity);
        offsets.push_back(punch * side * (1 - static_cast<float>(i) / (count + 1)));
    }
    return Swing(object, LocalScale, std::move(offsets), duration);
}

Tween Tweens::Fade(SceneObject& object, float to, float duration) { return Animate(object, "alpha", to, duration); }

Tween Tweens::Tint(SceneObject& object, Color to, float duration) {
    return SlideProperty(object, "color", {to.r, to.g, to.b, to.a}, duration);
}

Tween Tweens::Animate(SceneObject& object, std::string_view property, float to, float duration) {
    return SlideProperty(object, property, Vec4(to), duration);
}

Tween Tweens::Float(float from, float to, float duration, Delegate<void(float)> setter) {
    return Float([from] { return from; }, to, duration, std::move(setter));
}

Tween Tweens::Float(Delegate<float()> from, float to, float duration, Delegate<void(float)> setter) {
    // Read before the setter is moved into the function below. It serves as the target's life, so
    // Kill with the setter's owner finds this tween.
    const Liveness owner = setter.Identity().life;
    return Launch(owner, duration, std::move(from), [to, setter = std::move(setter)](float start, float progress) {
        setter(Between(start, to, progress));
    });
}

Tween Tweens::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    // A plain time line with nothing to show: the delay is its duration, and completing it makes
    // the call. It has no target, so it needs SetOwner if it is to die with an object.
    return Tween(Timeline::Launch(std::make_unique<Timeline>(delay)))
        .SetIgnoreTimeScale(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

Sequence Tweens::NewSequence() { return Sequence(Timeline::Launch(std::make_unique<SequenceTimeline>())); }

int Tweens::Kill(const Tracked& targetOrOwner, bool complete) { return KillEach(TweensOf(targetOrOwner), complete); }

int Tweens::Kill(std::string_view tag, bool complete) {
    // An empty tag matches nothing, rather than the tweens whose own tag is empty.
    return KillEach(Timeline::Select([tag](const Timeline& t) { return !tag.empty() && t.tag == tag; }), complete);
}

int Tweens::Complete(const Tracked& targetOrOwner, bool withCallbacks) {
    const std::vector<Tween> tweens = TweensOf(targetOrOwner);
    for (const Tween& tween : tweens) tween.Complete(withCallbacks);
    // Counts all that were selected, including endless tweens, which Complete leaves running.
    return static_cast<int>(tweens.size());
}

bool Tweens::IsTweening(const Tracked& targetOrOwner) {
    // Paused tweens do not count, nor do completed ones kept by SetAutoKill(false).
    return std::ranges::any_of(TweensOf(targetOrOwner), &Tween::IsPlaying);
}

int Tweens::ActiveCount() {
    // Unlike IsTweening, this counts paused tweens and completed ones that were kept.
    return static_cast<int>(Timeline::Select([](const Timeline&) { return true; }).size());
}

}  // namespace hv
