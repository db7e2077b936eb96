#pragma once

#include "engine/base/GoalInfo.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine {

class DetonatorView;

/// The detonators as the recipes that make them see them: each is enrolled as it is made, with what lies under its
/// further cells, and collects the cubes of its colour as a goal.
class IWallService : public ICustomGoalTarget {
public:
    virtual void AddDetonator(GameEntity* detonator) = 0;
    /// Records what lies under a cell of a detonator other than its first.
    virtual void AddDetonatorChild(const Element& element, Vec2i gridPosition) = 0;
    virtual void SetDetonatorSprites(ElementColors elementColor, DetonatorView& view) = 0;
};

}  // namespace hv::engine
