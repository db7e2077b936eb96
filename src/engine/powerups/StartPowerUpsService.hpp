#pragma once

#include <vector>

#include "engine/host/BaseService.hpp"

namespace hv::engine {

/// Places the power-ups that were chosen before the level. It outlives the levels.
class StartPowerUpsService : public BaseService {
public:
    static StartPowerUpsService& Instance();

    void SetStartPowerUps(std::vector<PowerUp> ids);
    /// Now, or as soon as the board is quiet.
    void TryPlacePowerUps();

    OneListener<> OnPowerUpsShowed;
    OneListener<PowerUp, Vec2i> OnPowerUpAdded;
    OneListener<const std::vector<PowerUp>&> OnRemainingStartPowerUps;
};

}  // namespace hv::engine
