#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

/// Counts the power-ups that one tap sets off.
class LevelContinuousActivatedPowerUpsService : public BaseService {
public:
    void Reset();
};

}  // namespace hv::engine
