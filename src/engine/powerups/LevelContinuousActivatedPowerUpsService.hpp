#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

/// Counts the power-ups that one tap sets off.
class LevelContinuousActivatedPowerUpsService : public BaseService {
public:
    void Reset();
    /// Reports the moves that were left over and never became power-ups.
    void TryPlusBonusMoves(int count);
};

}  // namespace hv::engine
