#pragma once

#include "framework/events/OneListener.hpp"

namespace hv {

/// The raw beat, which a host drives from its frame.
class ITick {
public:
    virtual ~ITick() = default;

    virtual void Tick() = 0;
    virtual void PostTick() = 0;
    virtual void FixedTick() = 0;

    OneListener<> TICK;
    OneListener<> POST_TICK;
    OneListener<> Fixed_TICK;
};

/// The beat as managers and views use it.
class ITimer {
public:
    virtual ~ITimer() = default;

    OneListener<> TICK;
    /// After all of the frame's updates.
    OneListener<> POST_TICK;
    /// After `TICK`, when the whole second of the clock has changed: once, however long the frame was.
    OneListener<> ONE_SECOND_TICK;
};

}  // namespace hv
