#pragma once

#include <vector>

#include "engine/base/GoalInfo.hpp"
#include "platform/scene/Template.hpp"

namespace hv::engine {

/// Where on the level's HUD the board finds the goal slots, the moves counter and the start of the bonus flights.
class ViewHud : public Component {
public:
    /// Hands this HUD to the running level, through the taker that the host enrols.
    void Initialized();
    /// The host enrols it once, in its own source file, so that the views include nothing of the host.
    using Taker = void (*)(ViewHud& hud);
    static bool EnrolTaker(Taker taker);

    /// What carries one left-over move onto the board.
    const Template& StepBonusEffect() const { return _stepBonusEffect; }
    SceneObject& TransformTargetCreateEffect() const { return *_transformTargetCreateEffect; }
    Vec2 MovesCountPosition() const { return _movesCountTransform->Position(); }

    /// stepBonusEffect, transformTargetCreateEffect, movesCountTransform.
    static void Describe(Fields<ViewHud>& f);

    std::vector<GoalInfo> ListTarget;

private:
    Template _stepBonusEffect;
    Handle<SceneObject> _transformTargetCreateEffect;
    Handle<SceneObject> _movesCountTransform;
};

}  // namespace hv::engine
