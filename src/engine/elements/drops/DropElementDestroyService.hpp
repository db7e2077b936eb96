#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class GoalService;
class ItemEntityService;
class LevelControllerService;
class SoundService;
struct LevelGoalInfo;

/// Collects the drop elements that have reached an exit.
class DropElementDestroyService : public BaseService {
public:
    virtual TaskRoutine DestroyCactus(GameEntity* headEntity);
    /// From then on the level's goal has the big type, so that everything flies to it as big elements do.
    virtual TaskRoutine DestroyBigCactus(GameEntity* headEntity);

private:
    /// False for one that has been collected since it came to rest.
    bool TryBegin(GameEntity& head, SoundName sound);
    /// Null when the level wants no more.
    LevelGoalInfo* FindOpenGoal() const;
    void HandOver(GameEntity& head, const LevelGoalInfo* goal);

    Inject<GoalService> _goals{this};
    Inject<ItemEntityService> _factory{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<SoundService> _sounds{this};
};

}  // namespace hv::engine
