#pragma once

#include "engine/base/BaseSystem.hpp"

namespace hv::engine {

class AbilityService;
class FindMergeCombination;
class GameBoardEventsServices;
class GameBoardService;
class ItemViewsService;
class LevelAbilityService;
class LevelContinuousActivatedPowerUpsService;
class LevelControllerService;
class MergePowerUp;

/// The tap on a power-up: it spends a move, and fires it or merges it with those that it touches.
class BasePowerUpMatchSystem : public BaseReactiveSystem {
protected:
    /// Whether it has just been tapped and is not yet at work.
    static bool IsTapped(const GameEntity& entity);

private:
    Triggers GetTrigger() const final { return {Added<TouchItemComponent>()}; }
    void Execute(const Entities& entities) final;
    void FireAlone(GameEntity& tapped);
    void StartMerge(GameEntity& tapped, const Entities& cluster, Combination combination);

    Inject<AbilityService> _abilities{this};
    Inject<FindMergeCombination> _findMerge{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelAbilityService> _levelAbility{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activated{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<MergePowerUp> _merge{this};
};

/// "(3, 4)" for the log; empty for an entity that holds no cell.
std::string CellText(const GameEntity& entity);

}  // namespace hv::engine
