/*
 * Two engine services get the game's own flight animations through overridden coroutines. Each
 * keeps its own copy of the tuning, which the start behaviour hands over through
 * SetAnimationPreferences.
 */
#pragma once

#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/session/GoalService.hpp"
#include "level/board/AnimationPreferences.hpp"

namespace hv::engine {
class OverlayService;
}

// The game's flights between the board and the HUD.
namespace hv::level {

class KestruneGoalService final : public engine::GoalService {
public:
    void SetAnimationPreferences(GoalAnimationPreferences preferences) { _preferences = std::move(preferences); }

private:
    TaskRoutine GenerateMoveViewToGoalAnimation(Handle<engine::BaseItemView> view, engine::ElementTypes goalType,
                                                Vec3 targetPosition, Vec3 targetScale, bool isCustomGoal) override;

    Inject<engine::OverlayService> _overlay{this};
    // Looked up by goal type when a flight begins.
    GoalAnimationPreferences _preferences;
};

class KestruneLevelAbilityService final : public engine::LevelAbilityService {
public:
    // A flight reads the stored copy by reference across its waits, so new settings also reach the
    // steps that a running flight has yet to take.
    void SetAnimationPreferences(const LevelAbilityAnimationPreferences& preferences) { _preferences = preferences; }

private:
    TaskRoutine GenerateAnimateApplyLevelAbilityTask(Handle<engine::AbilityItemView> icon,
                                                     Handle<engine::BaseItemView> target) override;
    TaskRoutine GetFinalizeAnimateLevelAbilityTask() override;

    LevelAbilityAnimationPreferences _preferences;
};

}  // namespace hv::level
