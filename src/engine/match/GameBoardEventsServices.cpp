#include "engine/match/GameBoardEventsServices.hpp"

#include "engine/match/FillBoardService.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/MatchService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(GameBoardEventsServices, IGameBoardEventsServices);

void GameBoardEventsServices::Cleanup() {
    BaseService::Cleanup();
    ResetFlags();
}

void GameBoardEventsServices::Dispose() {
    BaseService::Dispose();
    ResetFlags();
    ON_FINISH_PLAY_POWER_UP.RemoveAll();
}

void GameBoardEventsServices::OnPowerUp(bool isActive) {
    if (isActive == _isPlayPowerUp) return;
    _isPlayPowerUp = isActive;
    ON_ACTIVE_PLAY_POWER_UP.Invoke(isActive);
    if (!isActive) ON_FINISH_PLAY_POWER_UP.Invoke();
}

void GameBoardEventsServices::OnStartMoving() {
    if (_isMovingItems) return;
    _isMovingItems = true;
    ON_START_MOVING_ITEMS.Invoke();
}

void GameBoardEventsServices::OnStopMoving() {
    if (_isPlayPowerUp) {
        ON_ACTIVE_PLAY_POWER_UP.Add(this, &GameBoardEventsServices::WaitCompletePowerUp);
    } else {
        AnnounceStop();
    }
}

bool GameBoardEventsServices::IsPlayPowerUp() const { return _isPlayPowerUp || _board->IsSuperCubeMatching; }

bool GameBoardEventsServices::HasPossibleMove() const {
    const Entities cubes = _gameContext->With<ColorComponent>([](const GameEntity& cube) {
        return cube.Has<InteractiveComponent, ItemPositionComponent>() && !cube.Has<DestroyComponent>();
    });
    const Entities powerUps = _gameContext->With<PowerUpComponent>([](const GameEntity& powerUp) {
        return !powerUp.HasAny<DestroyComponent, ForceDestroyComponent, CollisionAnimationComponent,
                               PowerUpAnimationComponent>();
    });
    return !powerUps.empty() || _match->HasPair(cubes);
}

void GameBoardEventsServices::WaitCompletePowerUp(bool isPlayPowerUp) {
    ON_ACTIVE_PLAY_POWER_UP.Remove(this, &GameBoardEventsServices::WaitCompletePowerUp);
    if (isPlayPowerUp) return;
    // The power-up may have cleared cells after the last fall began, while nothing makes gravity run again: the board
    // state can stay busy (in finalisation it does until the last power-up has gone). So the fall is started here, and
    // its end reports the stop.
    if (!_fillBoard->RestartFall()) AnnounceStop();
}

void GameBoardEventsServices::AnnounceStop() {
    _isMovingItems = false;
    ON_STOP_MOVING_ITEMS.Invoke();
}

void GameBoardEventsServices::ResetFlags() {
    IsRetry = false;
    _isPlayPowerUp = false;
    _isMovingItems = false;
    _isMergeCubesForPowerUp = false;
    _isLevelAbilityActive = false;
}

}  // namespace hv::engine
