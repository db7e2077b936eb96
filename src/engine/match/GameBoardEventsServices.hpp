#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/base/IGameBoardEventsServices.hpp"

namespace hv::engine {

class FillBoardService;
class GameBoardService;
class MatchService;

/// The events of the board as a whole, and the flags that say what is moving on it.
class GameBoardEventsServices : public BaseService, public IGameBoardEventsServices {
public:
    void Cleanup() override;
    void Dispose() override;

    void OnGameBoardCreated() { ON_GAME_BOARD_CREATED.Invoke(); }
    void OnSystemsUpdated() { ON_SYSTEMS_UPDATED.Invoke(); }
    void OnStopUpdatePositionSystem() { ON_STOP_UPDATE_POSITION_SYSTEM.Invoke(); }
    void OnEnableShuffle() { ON_ENABLE_SHUFFLE.Invoke(); }
    void OnItemPositionChanged(Vec2i cell) { ON_ELEMENT_CHANGED_POSITION.Invoke(cell); }

    void OnPowerUp(bool isActive);
    void OnStartMoving();
    /// While a power-up plays, the stop is announced only when it is over and has left nothing to fall.
    void OnStopMoving();
    void OnMergeCubesForPowerUp(bool value) { _isMergeCubesForPowerUp = value; }
    void OnPlayLevelAbility(bool value) { _isLevelAbilityActive = value; }

    bool IsPlayPowerUp() const override;
    bool IsMovingItems() const override { return _isMovingItems; }
    bool IsMergeCubesForPowerUp() const override { return _isMergeCubesForPowerUp; }
    bool IsLevelAbilityActive() const { return _isLevelAbilityActive; }
    bool HasPossibleMove() const override;

    /// The level is being restarted, and taps are ignored.
    bool IsRetry = false;

private:
    void WaitCompletePowerUp(bool isPlayPowerUp);
    void AnnounceStop();
    void ResetFlags();

    Inject<FillBoardService> _fillBoard{this};
    Inject<GameBoardService> _board{this};
    Inject<MatchService> _match{this};
    bool _isPlayPowerUp = false;
    bool _isMovingItems = false;
    bool _isMergeCubesForPowerUp = false;
    bool _isLevelAbilityActive = false;
};

}  // namespace hv::engine
