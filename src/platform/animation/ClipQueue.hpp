#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/ClipPlayback.hpp"
#include "platform/core/Event.hpp"

namespace hv {

/// One clip that plays or waits on a track.
struct TrackEntry {
    float Duration() const { return clip->length; }

    std::string name;
    ClipPtr clip;
    bool loops = false;
    /// At its end, and at the end of every loop; not when it is replaced before.
    Event<> Complete;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// Clips one after another. One that loops gives way to the next at the end of a loop; the last holds its pose.
class ClipQueue {
public:
    explicit ClipQueue(Component& owner) : _owner(owner), _playback(owner) {}

    /// Drops the queue and shows the first frame at once, fading from a clip before it in `blend` seconds.
    TrackEntryPtr Set(TrackEntry entry, float blend);
    TrackEntryPtr Add(TrackEntry entry, float blend);
    /// Leaves the pose.
    void Clear();
    /// Clears, and puts everything at rest.
    void Reset();
    void Advance(float seconds, float blend);

    /// It stays the current one after its end.
    const TrackEntryPtr& Current() const { return _current; }
    bool IsPlaying() const { return _playback.IsRunning(); }
    /// Now, or waiting to.
    bool IsPlaying(std::string_view name) const;

private:
    void Start(const TrackEntryPtr& entry, float blend);

    Component& _owner;
    ClipPlayback _playback;
    TrackEntryPtr _current;
    std::vector<TrackEntryPtr> _waiting;
};

}  // namespace hv
