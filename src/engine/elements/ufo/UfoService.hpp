#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class GoalService;
class ItemEntityService;
class ItemViewsService;
class LevelControllerService;
class SoundService;

/// Lifts ufos, and collects those that have reached an exit.
class UfoService : public BaseService {
public:
    /// Swaps the ufo with the element above it; false when that is nothing that moves.
    bool TryMoveUp(GameEntity& ufo);

    /// Scores the ufo, and flies it to its goal if that is still open.
    virtual void StartDestroyUfo(GameEntity& ufo);
    /// For a derived service that has ufos vanish where they stand.
    virtual TaskRoutine DestroyUfo(GameEntity* ufo, float animationLength);
    virtual void PlayLandingAnimation(const GameEntity& ufo);
    /// Called once for every tap that does something.
    virtual void ResetIdleTimer() {}

private:
    void Play(const GameEntity& ufo, std::string_view state);
    void Remove(GameEntity& ufo);

    Inject<GoalService> _goals{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<SoundService> _sounds{this};
};

}  // namespace hv::engine
