/*
 * Keeps one current entry and a list of waiting ones over a single ClipPlayback, and moves to the
 * next when the current one ends.
 */
#include "platform/animation/ClipQueue.hpp"

#include <algorithm>

#include "platform/scene/Component.hpp"

namespace hv {

TrackEntryPtr ClipQueue::Set(TrackEntry entry, float blend) {
    const auto shared = std::make_shared<TrackEntry>(std::move(entry));
    // Emptied before the start, which may call code that queues new entries.
    _waiting.clear();
    Start(shared, blend);
    return shared;
}

TrackEntryPtr ClipQueue::Add(TrackEntry entry, float blend) {
    if (!IsPlaying()) return Set(std::move(entry), blend);
    // The blend is not kept; a waiting entry gets the one passed to Advance when its turn comes.
    return _waiting.emplace_back(std::make_shared<TrackEntry>(std::move(entry)));
}

void ClipQueue::Clear() {
    _current.reset();
    _waiting.clear();
    _playback.Stop();
}

void ClipQueue::Reset() {
    Clear();
    _playback.Reset();
}

void ClipQueue::Advance(float seconds, float blend) {
    const TrackEntryPtr entry = _current;
    const bool reachedEnd = _playback.Advance(seconds);
    if (reachedEnd) entry->Complete.Invoke();
    // A Complete handler may have replaced the entry or destroyed the owner. A looping entry gives
    // way at the end of its loop if another waits.
    if (!_owner.IsAlive() || _current != entry || _waiting.empty() || (!reachedEnd && IsPlaying())) return;
    TrackEntryPtr next = _waiting.front();
    _waiting.erase(_waiting.begin());
    Start(std::move(next), blend);
}

bool ClipQueue::IsPlaying(std::string_view name) const {
    const auto isNamed = [name](const TrackEntryPtr& entry) { return entry->name == name; };
    return IsPlaying() && (isNamed(_current) || std::ranges::any_of(_waiting, isNamed));
}

void ClipQueue::Start(const TrackEntryPtr& entry, float blend) {
    // After Clear there is no entry to fade from, so the blend is 0.
    const bool followsAnother = std::exchange(_current, entry) != nullptr;
    _playback.Start(entry->clip, entry->loops, 0, followsAnother ? blend : 0);
}

}  // namespace hv
