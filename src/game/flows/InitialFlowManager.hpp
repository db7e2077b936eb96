/*
 * Derives the initial flow's progress from the player's level alone: at level 1 only
 * IsLastLevelOfInitialFlow holds, from level 2 on both do.
 */
#pragma once

#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/services/IPlayerManager.hpp"

namespace hv::game {

class InitialFlowManager final : public IInitialFlowManager {
public:
    bool IsCompletedInitialFlowLevels() const override { return _playerManager->Level() > 1; }
    bool IsLastLevelOfInitialFlow() const override { return _playerManager->Level() > 0; }

private:
    Inject<services::IPlayerManager> _playerManager{this};
};

}  // namespace hv::game
