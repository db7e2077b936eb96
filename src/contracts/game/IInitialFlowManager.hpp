#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::game {

/// Knows whether the player is still in the first levels, which are played without the map.
class IInitialFlowManager : public virtual Injectable {
public:
    virtual bool IsCompletedInitialFlowLevels() const = 0;
    virtual bool IsLastLevelOfInitialFlow() const = 0;
};

}  // namespace hv::game
