#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class GameBoardService;
class ItemViewsService;
class IvyService;
class LevelControllerService;

/// Bursts bubbles, and says where new ones may go.
class BubbleService : public BaseService {
public:
    /// Whether the entity is leaving or firing, either of which bursts a bubble over it.
    static bool BurstsItsBubble(const GameEntity& entity);
    static bool IsEntityAvailableForBubble(const GameEntity& entity);
    /// The cell has no cover yet, and is empty or holds something that a bubble may lie over.
    bool IsPositionAvailableForBubble(Vec2i cell) const;
    /// Null when there is none.
    GameEntity* GetBubble(Vec2i cell) const;

    /// Bursts the bubble on the cell, if there is one, for twice the usual points.
    void DestroyBubleByPosition(Vec2i cell);
    /// Bursts the bubbles over those of the entities that are leaving or firing.
    void CheckDestroyBubble(const Entities& entities);

private:
    TaskRoutine IDestroyBubleByPosition(Vec2i cell);
    /// False when there is none.
    bool Burst(Vec2i cell);
    std::optional<Vec2i> CellOf(const GameEntity& entity) const;

    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelControllerService> _levelController{this};
};

}  // namespace hv::engine
