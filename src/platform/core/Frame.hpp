#pragma once

#include <memory>

#include "platform/core/Delegate.hpp"

namespace hv {

/// The steps of one frame, in the order in which they run.
enum class FramePhase {
    Input,
    Clicks,
    Http,
    /// The tick and task schedulers.
    Tick,
    Tweens,
    /// Start, FixedUpdate and Update of components, then their routines.
    Update,
    Animation,
    Particles,
    Audio,
    LateUpdate,
    Layout,
    Draw,
    /// Routines that waited for it; deferred destruction follows.
    EndOfFrame,
};

/// Where the parts of the platform hook into the frame, for the rest of the run or until their owner dies.
/// Steps of one phase run in the order of subscription; what one throws is logged, and the others still run.
class Frame {
public:
    static void Subscribe(FramePhase phase, Callback step);
    static void Unsubscribe(FramePhase phase, const Callback& step);
    /// For the Runtime, and for a screenshot that needs layout and drawing between two frames.
    static void Run(FramePhase phase);
    /// Holds an object that its owner lets go of while one of its own calls may still be running.
    static void KeepUntilEnd(std::shared_ptr<void> object);
};

}  // namespace hv
