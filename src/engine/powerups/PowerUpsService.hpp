#pragma once

#include "engine/host/BaseService.hpp"
#include "framework/tasks/TaskRoutine.hpp"

namespace hv::engine {

class BaseItemView;
class GameEntity;

class PowerUpsService : public BaseService {
public:
    /// Flies a cube of a large group into the tapped one.
    void MatchPowerUpCubesAnimation(BaseItemView& view, Vec3 target, Callback onDone);
    /// The wave that takes a layer from everything on the board.
    virtual TaskRoutine ReplaceGraduationOfInteractiveEntities(Handle<BaseItemView> view, GameEntity* touchEntity);
};

}  // namespace hv::engine
