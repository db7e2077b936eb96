#pragma once

#include <string_view>

#include "platform/core/Delegate.hpp"
#include "platform/tween/Curve.hpp"
#include "platform/tween/Ease.hpp"

namespace hv {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// A weak handle to a running tween (see Tweens for making one). A tween starts by itself in the next tween phase,
/// takes its start value then, and is killed when it has completed or when its target or owner dies. Everything
/// here does nothing on a tween that is gone, and on an empty handle.
class Tween {
public:
    static constexpr int Endless = -1;
    static constexpr Ease DefaultEase = Ease::OutQuad;

    Tween() = default;
    explicit Tween(Timeline& timeline);

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetIgnoreTimeScale(bool ignore = true) const;
    /// The tween dies with its owner, and Tweens::Kill(owner) reaches it, as with its target.
    Tween SetOwner(const Tracked& owner) const;
    Tween SetTag(std::string_view tag) const;
    /// Off, a completed tween stays, to be rewound or restarted, until it is killed.
    Tween SetAutoKill(bool autoKill) const;

    // Each replaces the callback set before. What a callback throws is logged and goes no further.
    /// After the delay, before the first change.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// However the tween ends; after OnComplete.
    Tween OnKill(Callback callback) const;

    /// Not killed.
    bool IsActive() const { return static_cast<bool>(_timeline); }
    explicit operator bool() const { return IsActive(); }
    /// Active, and neither paused nor complete; true from its creation and through its delay.
    bool IsPlaying() const;
    /// All loops, without the delay; 0 when it is gone.
    float Duration() const;
    float Elapsed() const;

    void Play() const;
    void Pause() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls OnComplete. The callbacks inserted in a sequence run only if asked for.
    /// An endless tween has no end, and goes on.
    void Complete(bool withCallbacks = false) const;
    void Kill(bool complete = false) const;

    bool operator==(const Tween& other) const { return _timeline == other._timeline; }

protected:
    friend class Sequence;

    Handle<Timeline> _timeline;
};

/// Tweens and callbacks on one time line, linear unless it is given an ease. A tween put into a sequence belongs to
/// it: set it up first, for afterwards only the sequence can be paused, completed or killed.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// At the present end.
    Sequence Append(const Tween& tween) const;
    /// At the start of what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

}  // namespace hv
