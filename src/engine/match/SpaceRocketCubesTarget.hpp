#pragma once

#include "engine/base/GoalInfo.hpp"

namespace hv::engine {

class GameContext;

/// Sends cleared cubes to the space rockets of their colour, filling them in the order of their index.
class SpaceRocketCubesTarget final : public ICustomGoalTarget {
public:
    explicit SpaceRocketCubesTarget(const GameContext& context) : _context(context) {}

    /// Null when all rockets of the cube's colour are full.
    GameEntity* GetTargetEntity(GameEntity* goalEntity) override;
    int RemainingCount(ElementColors color) const override;

private:
    const GameContext& _context;
};

}  // namespace hv::engine
