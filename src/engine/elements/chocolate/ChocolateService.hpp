#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class GameBoardService;
class ItemEntityService;
class ItemViewsService;
class IvyService;
class LevelControllerService;
class LogService;
class MatchService;
class PowerUpFXService;
class SoundService;

/// Spreads chocolate by one cell after a move that destroyed none.
class ChocolateService final : public BaseService {
public:
    void Cleanup() override;
    void Dispose() override;

    /// One attempt, unless chocolate has grown or been destroyed in this move.
    void TryAddChocolate();
    /// Stops these chocolates that are still growing. The cubes that they were eating are gone all the same.
    void CancelChocolateSpawn(const Entities& entities);

    // Since the number of moves last changed.
    bool ChocolateWasCreate = false;
    bool ChocolateWasDestroy = false;

private:
    /// A chocolate that is growing into its cell.
    struct CancelSpawnChocolateComponent {
        GameEntity* chocolate;
        Vec2i cell;
        /// The cube that it eats, or null.
        GameEntity* DestroyEntityByChocolate;
        TaskPtr Task;
    };

    void Initialize() override;
    void OnMovesChange(int movesCount);
    void Spread(const Entities& chocolateList);
    /// Takes the cell from what is on it, and returns that if it is a cube.
    static GameEntity* Displace(GameEntity& occupant);
    TaskRoutine Grow(GameEntity* chocolate, float seconds);
    /// Removes the growing chocolate and its cube, and returns its record if it had one.
    std::optional<CancelSpawnChocolateComponent> EndGrowth(GameEntity* chocolate);

    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<LogService> _logs{this};
    Inject<MatchService> _match{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};

    std::vector<CancelSpawnChocolateComponent> _tasks;
};

}  // namespace hv::engine
