#pragma once

#include "engine/base/BaseService.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::engine {

class IGameBoardEventsServices;
class IGameBoardService;
class Zirur2FinalizationServices;

/// Counts the power-ups that one tap sets off, and reports them when their play ends.
class LevelContinuousActivatedPowerUpsService final : public BaseService {
public:
    void Reset();

    /// A firing system has taken up this many entities.
    void PlusActivatedPowerUpCount(int value);
    /// Counts a fired power-up, unless a booster or a combination made it, or it was given rather than earned.
    void TryPlusActivatedPowerUp(PowerUp kind, const GameEntity* entity);
    /// Counts a member of a merge. The entity may be null.
    void TryPlusActivatedPowerUp(ElementTypes type, const GameEntity* entity);
    /// Reports the moves that were left over and never became power-ups.
    void TryPlusBonusMoves(int count);

    void Cleanup() override;

private:
    void Count(PowerUp kind, const GameEntity* entity);
    void OnPowerUpComplete();
    void ReportKinds();

    Inject<IGameBoardEventsServices> _boardEvents{this};
    Inject<IGameBoardService> _gameBoard{this};
    Inject<Zirur2FinalizationServices> _finalization{this};

    int _activatedCount = 0;
    OrderedMap<PowerUp, int> _activatedPowerUps;
};

}  // namespace hv::engine
