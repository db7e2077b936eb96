#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/BoardEnums.hpp"

namespace hv::engine {

/// Which power-up a group of a given size leaves.
class GameBoardConfigService : public BaseService {
public:
    bool CanCretePowerUp(PowerUp powerUp, int cubeCount) const;
    bool CanCreateAnyPowerUp(int neighborsCount) const;
    PowerUp GetPowerUp(int neighborsCount) const;
};

}  // namespace hv::engine
