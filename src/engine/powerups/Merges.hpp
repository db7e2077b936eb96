#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class GameBoardEventsServices;
class GameBoardService;
class ItemViewsService;
class LevelAbilityService;
class LevelControllerService;
class PowerUpsService;
class SoundService;

struct MergeCombination {
    engine::Combination Combination = engine::Combination::None;
    /// The member that carries the effect; null when nothing merges.
    GameEntity* Head = nullptr;
};

/// Decides what a tapped power-up makes with those that it touches.
class FindMergeCombination final : public BaseService {
public:
    /// Fills `cluster`, which stays empty for a power-up that stands alone, and marks its members.
    MergeCombination FindCombination(GameEntity* current, Entities& cluster) const;

private:
    static void FindNeighborsWideRecursive(const GameEntity* from, Entities& pool, Entities& cluster);
    static MergeCombination Choose(GameEntity* tapped, const Entities& cluster);
};

/// Flies a cluster of power-ups into the tapped one and starts their combination.
class MergePowerUp final : public BaseService {
public:
    /// The tapped member must have been marked with `IsTouch`.
    void Merge(const Entities& entities);

private:
    TaskRoutine MoveItem(GameEntity* head, Entities moveList);
    void StartCombination(GameEntity* head);

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelAbilityService> _levelAbility{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpsService> _powerUps{this};
    Inject<SoundService> _sounds{this};
};

}  // namespace hv::engine
