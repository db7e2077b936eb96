#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class BaseItemView;
class GameBoardEventsServices;
class GameBoardService;
class ItemEntityService;
class ItemViewsService;
class IvyService;
class MatchService;
class PowerUpFXService;
class SoundService;

/// Places the power-ups that were chosen before the level. It outlives the levels.
class StartPowerUpsService final : public BaseService {
public:
    static StartPowerUpsService& Instance();

    void SetStartPowerUps(std::vector<PowerUp> ids) { _selectedPowerUps = std::move(ids); }
    bool HasPowerUpsForCreate() const { return !_selectedPowerUps.empty(); }
    /// Now, or as soon as the board is quiet.
    void TryPlacePowerUps();

    /// A cube that may become a power-up, and is never offered again; or null.
    GameEntity* GetReplaceableCubeAndAddToReturnedList();
    void CreatePowerUp(PowerUp id, GameEntity* cube);

    void Cleanup() override;
    void Dispose() override;

    OneListener<> OnPowerUpsShowed;
    OneListener<PowerUp, Vec2i> OnPowerUpAdded;
    OneListener<const std::vector<PowerUp>&> OnRemainingStartPowerUps;

private:
    TaskRoutine SetPowerUps();
    void OnMovingItemsComplete();
    void StopWaitingForQuiet();
    GameEntity* GetReplaceableCube() const;
    TaskRoutine OnPowerUpCreated(GameEntity* powerUp);

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<MatchService> _match{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};

    std::vector<PowerUp> _selectedPowerUps;
    Entities _returnedList;
    TaskPtr _boosterSpawnTask;
};

}  // namespace hv::engine
