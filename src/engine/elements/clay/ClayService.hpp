#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class ClayView;
class GoalService;
class ItemEntityService;
class ItemViewsService;
class LevelControllerService;
class PowerUpFXService;
class PrefabViewsService;
class SoundService;

/// Draws neighbouring clay as one mass, takes its layers and releases what it holds.
class ClayService : public BaseService {
public:
    /// Joins all the clay on the board.
    void UpdateTiles();
    /// Joins these tiles to each other, and to nothing else.
    void ValidateClayTilesGroup(const Entities& clays);
    /// Has the clay around the cells that these tiles have left let go of them.
    void RemoveNeighborsTiles(const Entities& group);

    /// Shows the layers that a tile has left, or destroys it when there are none.
    void ValidateClay(GameEntity* clay);
    /// Breaks a tile whatever its layers.
    void ForceDestroy(GameEntity* clay);

protected:
    void Initialize() override;

private:
    void ValidateCubeWithModel(const GameEntity& clay);
    void ValidateSkin(GameEntity& clay);
    void DestroyAnimation(GameEntity& clay, bool forceDestroy);
    void ReleaseContent(GameEntity& clay, ClayView& view, bool forceDestroy);
    void SendAim(ClayView& view);

    Inject<GoalService> _goals{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<PrefabViewsService> _prefabViews{this};
    Inject<SoundService> _sounds{this};
};

}  // namespace hv::engine
