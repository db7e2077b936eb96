#pragma once

#include "platform/animation/AnimationComponent.hpp"
#include "platform/animation/ClipQueue.hpp"

namespace hv {

/// Plays named clips and queues them, without transitions. It stops when its object is deactivated.
class ClipPlayer final : public AnimationComponent {
public:
    /// Stops the others and shows the first frame at once. An unknown clip gives a warning and false.
    bool Play(std::string_view name);
    bool PlayQueued(std::string_view name);
    void Stop() { _queue.Clear(); }
    bool IsPlaying() const { return _queue.IsPlaying(); }
    bool IsPlaying(std::string_view name) const { return _queue.IsPlaying(name); }

    /// Plays the clip that the template names as its default, if it does.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Step() override;
    bool Put(std::string_view name, TrackEntryPtr (ClipQueue::*put)(TrackEntry, float));

    ClipQueue _queue{*this};
};

}  // namespace hv
