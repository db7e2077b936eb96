/*
 * Runs tweens and sequences over time. Once a frame the runner steps the live time lines that are
 * in no sequence; Step adds the delta, Seek turns the time into a cycle and a progress, and
 * ShowCycle eases that and passes it to Show. A sequence is itself a time line whose Show seeks
 * its children. Hooks may kill, seek or rewind a time line in the middle of this, so Seek checks
 * IsStillAt before it goes on.
 */
#include "platform/tween/Timeline.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

/// Keeps rounding from costing a frame: twelve sixtieths of a second reach 0.2.
constexpr double TimeTolerance = 1e-5;

void Call(const Timeline::Hook& hook) {
    if (!hook) return;
    // A copy: the hook may be replaced from inside its own call.
    const Timeline::Hook held = hook;  // NOLINT(performance-unnecessary-copy-initialization)
    Console::Guard(*held);
}

class Runner : public Tracked {
public:
    Runner() { Frame::Subscribe(FramePhase::Tweens, {this, &Runner::Step}); }

    std::vector<std::unique_ptr<Timeline>> timelines;

private:
    /// What is launched during the pass waits for the next one.
    void Step() {
        const float scaled = Time::DeltaTime();
        const float unscaled = Time::UnscaledDeltaTime();
        bool hasDead = false;
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            // Refers to the time line and not to its slot, so it stays valid when a hook launches
            // another and the vector grows.
            Timeline& timeline = *timelines[i];
            if (timeline.IsAlive() && !timeline.isNested) timeline.Step(timeline.ignoresTimeScale ? unscaled : scaled);
            hasDead |= !timeline.IsAlive();
        }
        if (hasDead) FreeDead();
    }

    /// Freeing a callback can run destructors that start tweens, so the list is put in order first.
    void FreeDead() {
        for (auto& timeline : timelines) {
            if (!timeline->IsAlive()) _dead.push_back(std::move(timeline));
        }
        std::erase(timelines, nullptr);
        _dead.clear();
    }

    std::vector<std::unique_ptr<Timeline>> _dead;
};

PerRun<Runner> runner;

}  // namespace

Timeline& Timeline::Launch(std::unique_ptr<Timeline> timeline) {
    return *runner->timelines.emplace_back(std::move(timeline));
}

std::vector<Tween> Timeline::Select(const std::function<bool(const Timeline&)>& matches) {
    std::vector<Tween> found;
    if (!runner.IfCreated()) return found;
    for (const auto& timeline : runner->timelines) {
        if (timeline->IsAlive() && !timeline->isNested && matches(*timeline)) found.emplace_back(*timeline);
    }
    return found;
}

void Timeline::Step(float delta) {
    if (IsOrphaned()) return Kill();
    if (isPaused || _isComplete) return;
    Seek(_time + delta, true);
    // Done here and not in Seek, so a child that its sequence seeks to the end stays alive and can
    // be rewound for the next loop.
    if (_isComplete && autoKill) Kill();
}

void Timeline::Seek(double time, bool withCallbacks) {
    if (IsOrphaned()) return Kill();
    _time = time;
    const double elapsed = std::max(time - delay, 0.0);
    if (!_hasBegun) {
        // During the delay only the time is kept, so Begin takes the start values once it is over.
        if (time + TimeTolerance < delay) return;
        _hasBegun = true;
        Call(onStart);
        if (!IsStillAt(time) || IsOrphaned()) return;
        Begin();
    }

    // With delay 1, 3 loops and a cycle of 2, time 4 gives 1.5 cycles: cycle 1, half way. The end
    // at time 7 is set apart, as 6 / 2 would start a cycle 3 instead of ending cycle 2.
    const bool isAtEnd = !IsEndless() && time + TimeTolerance >= delay + Duration();
    const double cycles = isAtEnd ? loops : (cycleLength > 0 ? elapsed / cycleLength : 0);
    const int cycle = isAtEnd ? loops - 1 : static_cast<int>(cycles);
    if (cycle > _cycle) {
        // Finishes the cycle being left, so callbacks near its end still run when a frame steps
        // over the boundary.
        ShowCycle(_cycle, 1, withCallbacks);
        if (!IsStillAt(time) || IsOrphaned()) return;
        if (loopType == LoopType::Restart) Rearm();
    }
    _cycle = cycle;
    ShowCycle(cycle, static_cast<float>(cycles - cycle), withCallbacks);
    if (onUpdate && IsStillAt(time)) Call(onUpdate);

    if (isAtEnd && !_isComplete && IsStillAt(time)) {
        _isComplete = true;
        Call(onComplete);
    }
}

void Timeline::ShowCycle(int cycle, float progress, bool withCallbacks) {
    // Flipped before easing, so the way back retraces the way there.
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
    Show(curve.IsEmpty() ? Eased(ease, progress) : curve.Evaluate(progress), withCallbacks);
}

void Timeline::Rewind() {
    _time = 0;
    _cycle = 0;
    _isComplete = false;
    if (!_hasBegun || IsOrphaned()) return;
    Show(0, false);
    // Must follow Show, which in a sequence can mark entries at time 0 as reached without calling
    // them; they would then be passed over in the next run.
    Rearm();
}

void Timeline::Complete(bool withCallbacks) {
    if (IsEndless() || _isComplete) return;
    Seek(delay + Duration(), withCallbacks);
    if (_isComplete && autoKill) Kill();
}

void Timeline::Kill() {
    if (!IsAlive()) return;
    // Comes first, so a Kill from inside the hook returns at once.
    EndLife();
    OnKilled();
    Call(onKill);
}

float Timeline::Elapsed() const {
    const float elapsed = std::max(static_cast<float>(_time) - delay, 0.f);
    return IsEndless() ? elapsed : std::min(elapsed, Duration());
}

SequenceTimeline::SequenceTimeline() : Timeline(0) { ease = Ease::Linear; }

void SequenceTimeline::Insert(float time, Timeline& child) {
    if (child.isNested || &child == this) return;
    child.isNested = true;
    // An endless child would leave the sequence without an end, so it plays a single cycle.
    if (child.IsEndless()) child.loops = 1;
    Add({time, child}, child.delay + child.Duration());
}

void SequenceTimeline::Insert(float time, Callback callback) {
    Add({time, nullptr, std::make_shared<const Callback>(std::move(callback))}, 0);
}

void SequenceTimeline::Add(Entry entry, float length) {
    cycleLength = std::max(cycleLength, entry.start + length);
    const auto place = std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start);
    _entries.insert(place, std::move(entry));
}

void SequenceTimeline::Show(float easedProgress, bool withCallbacks) {
    const double time = Clamp01(easedProgress) * cycleLength;
    const double seekTime = CurrentTime();
    const bool isBackwards = time < _shownTime;
    _shownTime = time;
    for (size_t i = 0; i < _entries.size() && IsStillAt(seekTime); ++i) {
        // Running back, later entries go first, so where two tweens change one field the earlier
        // has the last word.
        const size_t index = isBackwards ? _entries.size() - 1 - i : i;
        const Entry& entry = _entries[index];
        if (isBackwards) {
            if (entry.isReached && entry.child) entry.child->Seek(time - entry.start, false);
        } else if (entry.start <= time + TimeTolerance) {
            ShowEntry(index, time - entry.start, withCallbacks);
        }
    }
}

void SequenceTimeline::ShowEntry(size_t index, double time, bool withCallbacks) {
    Entry& entry = _entries[index];
    const bool wasReached = std::exchange(entry.isReached, true);
    if (Timeline* child = entry.child.Get()) {
        // A child resting at its end is left alone, or it would overwrite a later tween of the
        // same field. IsComplete stays set when the sequence runs back, so the elapsed time is
        // compared too.
        const bool restsAtEnd = child->IsComplete() && child->Elapsed() + TimeTolerance >= child->Duration();
        if (!restsAtEnd) child->Seek(time, withCallbacks);
    } else if (!wasReached && withCallbacks) {
        Call(entry.callback);
    }
}

void SequenceTimeline::Rearm() {
    _shownTime = 0;
    // From last to first, so the earliest tween of a field puts its start value back last.
    for (size_t i = _entries.size(); i-- > 0;) {
        _entries[i].isReached = false;
        if (Timeline* child = _entries[i].child.Get()) child->Rewind();
    }
}

void SequenceTimeline::OnKilled() {
    for (const Entry& entry : _entries) {
        // The runner holds the children as well and frees them only once they are dead.
        if (Timeline* child = entry.child.Get()) child->Kill();
    }
}

}  // namespace hv
