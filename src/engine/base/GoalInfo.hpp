#pragma once

#include <memory>

#include "engine/base/LevelGoalInfo.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class SceneObject;
}

namespace hv::engine {

class GameEntity;

/// One slot of the HUD's goal panel. Collected elements fly to its object and take on its scale.
struct GoalInfo {
    std::shared_ptr<engine::LevelGoalInfo> LevelGoalInfo;
    Handle<SceneObject> obj;
};

/// Board elements that collect cubes of a colour themselves, such as detonators.
class ICustomGoalTarget {
public:
    virtual ~ICustomGoalTarget() = default;

    /// The element that receives this cube.
    virtual GameEntity* GetTargetEntity(GameEntity* goalEntity) = 0;
    virtual int RemainingCount(ElementColors color) const = 0;
};

struct CustomGoalInfo {
    /// It must live as long as the level's services.
    ICustomGoalTarget* Target = nullptr;
};

/// The view of such an element, when cubes should not simply fly to its centre.
class ICustomGoalTargetView {
public:
    virtual ~ICustomGoalTargetView() = default;

    virtual Vec3 TargetPosition() const = 0;
    virtual Vec3 FinalScaleOfFlyingElement() const = 0;
};

}  // namespace hv::engine
