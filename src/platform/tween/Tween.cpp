/*
 * Setters and controls that act on a time line through a weak handle. The setters write its fields
 * through Assign and return the handle again, so calls chain, and a handle whose time line is gone
 * passes down the chain with nothing written. Rewinding, completing and killing go through
 * Controllable, which turns away a time line nested in a sequence. The Sequence methods place
 * things by two numbers kept on the sequence: its cycle length, and the start of what was appended
 * last.
 */
#include "platform/tween/Tween.hpp"

#include "platform/tween/Timeline.hpp"

namespace hv {
namespace {

template <class T, class V>
void Assign(const Handle<Timeline>& timeline, T Timeline::* member, V&& value) {
    if (timeline) (*timeline).*member = std::forward<V>(value);
}

// Copies of the pointer share one callback, so a copy held elsewhere stays valid when the time
// line's hook is replaced.
Timeline::Hook Share(Callback callback) { return std::make_shared<const Callback>(std::move(callback)); }

/// Null for a time line that is gone, or that only its sequence may control.
Timeline* Controllable(const Handle<Timeline>& timeline) {
    return timeline && !timeline->isNested ? timeline.Get() : nullptr;
}

// A cast of null gives null, so callers need one check for both a missing time line and one that
// is no sequence.
SequenceTimeline* AsSequence(const Handle<Timeline>& timeline) {
    return dynamic_cast<SequenceTimeline*>(timeline.Get());
}

}  // namespace

Tween::Tween(Timeline& timeline) : _timeline(timeline) {}

Tween Tween::SetEase(Ease ease) const {
    Assign(_timeline, &Timeline::ease, ease);
    // An empty curve replaces one set earlier, which would otherwise stay on the time line beside
    // the new ease.
    return SetEase(Curve());
}

Tween Tween::SetEase(const Curve& curve) const {
    Assign(_timeline, &Timeline::curve, curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(_timeline, &Timeline::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 is taken as one pass; a negative one, such as Endless, is stored as it is.
    Assign(_timeline, &Timeline::loops, count == 0 ? 1 : count);
    Assign(_timeline, &Timeline::loopType, type);
    return *this;
}

Tween Tween::SetIgnoreTimeScale(bool ignore) const {
    Assign(_timeline, &Timeline::ignoresTimeScale, ignore);
    return *this;
}

Tween Tween::SetOwner(const Tracked& owner) const {
    Assign(_timeline, &Timeline::ownerLife, owner.Life());
    return *this;
}

Tween Tween::SetTag(std::string_view tag) const {
    Assign(_timeline, &Timeline::tag, tag);
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    Assign(_timeline, &Timeline::autoKill, autoKill);
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    Assign(_timeline, &Timeline::onStart, Share(std::move(callback)));
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    Assign(_timeline, &Timeline::onUpdate, Share(std::move(callback)));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    Assign(_timeline, &Timeline::onComplete, Share(std::move(callback)));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    Assign(_timeline, &Timeline::onKill, Share(std::move(callback)));
    return *this;
}

bool Tween::IsPlaying() const { return _timeline && !_timeline->isPaused && !_timeline->IsComplete(); }

float Tween::Duration() const { return _timeline ? _timeline->Duration() : 0; }

float Tween::Elapsed() const { return _timeline ? _timeline->Elapsed() : 0; }

void Tween::Play() const { Assign(_timeline, &Timeline::isPaused, false); }

void Tween::Pause() const { Assign(_timeline, &Timeline::isPaused, true); }

void Tween::Rewind() const {
    Pause();
    if (Timeline* timeline = Controllable(_timeline)) timeline->Rewind();
}

void Tween::Restart() const {
    // Rewind leaves the tween paused, so Play has to come after it.
    Rewind();
    Play();
}

void Tween::Complete(bool withCallbacks) const {
    if (Timeline* timeline = Controllable(_timeline)) timeline->Complete(withCallbacks);
}

void Tween::Kill(bool complete) const {
    Timeline* timeline = Controllable(_timeline);
    if (!timeline) return;
    if (complete) timeline->Complete(false);
    timeline->Kill();
}

// The interval of 0 moves lastStart to the present end without lengthening the cycle, and Join
// inserts there: in a cycle of 2 seconds the tween starts at 2.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
    const SequenceTimeline* sequence = AsSequence(_timeline);
    return sequence ? Insert(sequence->lastStart, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    SequenceTimeline* sequence = AsSequence(_timeline);
    // A tween that is gone is left out, though Append has by then moved lastStart all the same.
    if (sequence && tween) sequence->Insert(time, *tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTimeline* sequence = AsSequence(_timeline)) {
        // The old end is noted before the cycle grows, so a Join after an interval starts together
        // with it: from a length of 2, an interval of 3 gives a lastStart of 2 and a length of 5.
        // A negative interval counts as 0.
        sequence->lastStart = sequence->cycleLength;
        sequence->cycleLength += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The interval of 0 makes the callback's time the start that a later Join uses.
    return _timeline ? AppendInterval(0).InsertCallback(_timeline->cycleLength, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    if (SequenceTimeline* sequence = AsSequence(_timeline)) sequence->Insert(time, std::move(callback));
    return *this;
}

}  // namespace hv
