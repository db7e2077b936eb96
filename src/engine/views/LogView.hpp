#pragma once

#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

class LogView : public BaseItemView {
public:
    virtual void SetDirection(Direction direction) = 0;
    virtual void SetGradation(int count) = 0;
    /// Starts to slide out the parts that were lost, and returns the seconds that this takes.
    virtual float DecreaseGradation(int startGradationCount, int newGradationCount) = 0;
};

}  // namespace hv::engine
