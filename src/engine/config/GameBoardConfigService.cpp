/*
 * Reads the match configuration to decide which power-up a group's size earns.
 */
#include "engine/config/GameBoardConfigService.hpp"

#include "engine/base/Config.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(GameBoardConfigService);

bool GameBoardConfigService::CanCretePowerUp(PowerUp powerUp, int cubeCount) const {
    const MatchConfig::MatchSetting* setting = Config::Instance().MatchConfig.powerUps.Find(powerUp);
    // The minimum is inclusive, and a power-up without a setting is refused.
    return setting && setting->enabled && cubeCount >= setting->min;
}

bool GameBoardConfigService::CanCreateAnyPowerUp(int neighborsCount) const {
    return GetPowerUp(neighborsCount) != PowerUp::None;
}

PowerUp GameBoardConfigService::GetPowerUp(int neighborsCount) const {
    PowerUp best = PowerUp::None;
    for (const auto& [kind, setting] : Config::Instance().MatchConfig.powerUps) {
        // The last match wins, so configuration order matters: with minimums 5, 7 and 9 in that
        // order, 8 gives the second.
        if (CanCretePowerUp(kind, neighborsCount)) best = kind;
    }
    return best;
}

}  // namespace hv::engine
