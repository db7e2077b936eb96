#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tween.hpp"

namespace hv {

/// What a Tween handle points at: the delay, loops, ease and callbacks around one kind of change.
class Timeline : public Tracked {
public:
    /// Shared, so that a callback may replace itself while it runs.
    using Hook = std::shared_ptr<const Callback>;

    explicit Timeline(float duration) : cycleLength(duration > 0 ? duration : 0) {}
    virtual ~Timeline() = default;

    /// Hands a new time line to the frame loop, which frees it after it has been killed.
    static Timeline& Launch(std::unique_ptr<Timeline> timeline);
    /// The live ones that are in no sequence and that `matches` accepts, oldest first.
    static std::vector<Tween> Select(const std::function<bool(const Timeline&)>& matches);

    /// One frame of a time line that is in no sequence.
    void Step(float delta);
    /// Shows the state at `time`, counted from before the delay.
    void Seek(double time, bool withCallbacks);
    void Rewind();
    void Complete(bool withCallbacks);
    void Kill();

    bool IsOrphaned() const { return !targetLife.IsAlive() || !ownerLife.IsAlive(); }
    bool IsComplete() const { return _isComplete; }
    bool IsEndless() const { return loops < 0; }
    float Duration() const { return cycleLength * static_cast<float>(IsEndless() ? 1 : loops); }
    float Elapsed() const;

    float cycleLength;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Tween::DefaultEase;
    bool ignoresTimeScale = false;
    bool autoKill = true;
    bool isPaused = false;
    bool isNested = false;
    Liveness targetLife = Liveness::Forever();
    Liveness ownerLife = Liveness::Forever();
    Hook onUpdate;
    Hook onStart;
    Hook onComplete;
    Hook onKill;
    /// Takes the place of the ease unless it is empty.
    Curve curve;
    std::string tag;

protected:
    /// Takes the start values; once.
    virtual void Begin() {}
    virtual void Show(float easedProgress, bool withCallbacks) {}
    /// Gets ready to run from the start again.
    virtual void Rearm() {}
    virtual void OnKilled() {}

    /// False once a callback has killed, completed or rewound the time line in the middle of a Seek.
    bool IsStillAt(double time) const { return IsAlive() && _time == time; }
    double CurrentTime() const { return _time; }

private:
    void ShowCycle(int cycle, float progress, bool withCallbacks);

    double _time = 0;
    int _cycle = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
};

/// The time line of a Sequence.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline();

    void Insert(float time, Timeline& child);
    void Insert(float time, Callback callback);

    /// Where Join puts a tween.
    float lastStart = 0;

private:
    struct Entry {
        float start = 0;
        Handle<Timeline> child;
        Hook callback;
        bool isReached = false;
    };

    void Add(Entry entry, float length);
    void Show(float easedProgress, bool withCallbacks) override;
    void ShowEntry(size_t index, double time, bool withCallbacks);
    void Rearm() override;
    void OnKilled() override;

    /// By start, so that a tween takes its start value after those before it have ended.
    std::vector<Entry> _entries;
    double _shownTime = 0;
};

}  // namespace hv
