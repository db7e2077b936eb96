#pragma once

#include "engine/model/GameEntity.hpp"
#include "framework/tasks/TaskRoutine.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::engine {

class BaseItemView;

/// What a tapped group asks of the power-ups: its cubes fly together into one, and Super cubes set off a compass.
class IPowerUpsService {
public:
    virtual ~IPowerUpsService() = default;

    /// Flies a cube of a large group into the tapped one.
    virtual void MatchPowerUpCubesAnimation(BaseItemView& view, Vec3 target, Callback onDone) = 0;
    /// The blast of a compass that Super cubes have made.
    virtual TaskRoutine ReplaceGraduationOfInteractiveEntities(Handle<BaseItemView> view, GameEntity* touchEntity) = 0;
};

}  // namespace hv::engine
