#pragma once

#include "platform/core/Frame.hpp"

namespace hv {

/// A second base for components that have work in one phase of the frame only now and then. At rest they cost nothing.
class Stepped {
protected:
    ~Stepped() = default;

    /// Has Step called in every such phase, the running one included, until it returns false or `self` dies.
    void KeepStepping(FramePhase phase, const Tracked& self);
    virtual bool Step() = 0;

private:
    friend class StepList;

    bool _isListed = false;
};

}  // namespace hv
