#pragma once

#include <memory>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::engine {

/// One goal of the running level. The level controller keeps it current, and the HUD's slots point at it.
struct LevelGoalInfo {
    Sprite SpriteGoal;
    /// What is left to collect.
    int CountGoal = 0;
    /// The same without the elements that are on their way to the goal panel.
    int CountGoalInstant = 0;
    /// Everything to collect, including what was added during play.
    int CountGoalTotal = 0;
    /// What the level file asks for.
    int TargetGoal = 0;
    ElementColors Color = ElementColors::None;
    ElementTypes Type = ElementTypes::None;
    int NumberLevel = 1;
    bool IsFlyGoal = false;
    /// It can grow again after it has reached 0.
    bool IsDynamicGoal = false;
};

using LevelGoalInfos = std::vector<std::shared_ptr<LevelGoalInfo>>;

}  // namespace hv::engine
