#pragma once

#include "engine/powerups/AbilityService.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::engine {

/// The icon of a booster, or of the level ability, that flies from the HUD onto the board.
class AbilityItemView final : public Component {
public:
    /// Both only stop the animator while the icon is inactive, or when given no name.
    void SetAnimation(std::string_view name);
    void SetAnimationWithoutRebind(std::string_view name);
    void SetTrigger(std::string_view name) { _animator->SetTrigger(name); }
    void ResetAnimation() { _animator->StopPlayback(); }

    /// The state that was last asked for.
    const std::string& CurrentAnimation() const { return _animation; }
    bool IsAnimationPlay() const { return _animator->WillEnd(); }
    float AnimationLength() const { return _animator->CurrentStateLength(); }

    AbilityId Id = AbilityId::Hammer;

    void Awake() override;
    /// id, animator.
    static void Describe(Fields<AbilityItemView>& f);

private:
    Handle<Animator> _animator;
    std::string _animation;
};

}  // namespace hv::engine
