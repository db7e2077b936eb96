/*
 * Plays named animator states on a booster's icon, and remembers the last name asked for even when
 * the icon is inactive and nothing plays.
 */
#include "engine/powerups/boosters/AbilityItemView.hpp"

#include "platform/records/Codecs.hpp"

namespace hv::engine {

HV_COMPONENT(AbilityItemView);

void AbilityItemView::SetAnimation(std::string_view name) {
    if (!name.empty() && Object().ActiveInHierarchy()) _animator->Rebind();
    SetAnimationWithoutRebind(name);
}

void AbilityItemView::SetAnimationWithoutRebind(std::string_view name) {
    _animation = name;
    if (name.empty() || !Object().ActiveInHierarchy()) return ResetAnimation();
    if (_animator->Play(name)) _animator->Advance(0);
}

void AbilityItemView::Awake() {
    // An animator that is already set is kept; otherwise the object's own is used, or a new one
    // added.
    if (!_animator) _animator = Object().GetOrAddComponent<Animator>();
}

void AbilityItemView::Describe(Fields<AbilityItemView>& f) {
    f("id", &AbilityItemView::Id);
    f("animator", &AbilityItemView::_animator);
}

}  // namespace hv::engine
