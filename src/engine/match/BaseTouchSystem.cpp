/*
 * Gives the default answer to a tap: a wobble with its effect, and for elements without a colour a
 * sound. A tap is an entity's touch component with IsClicked set; clearing that flag uses it up.
 */
#include "engine/match/BaseTouchSystem.hpp"

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/views/FXNamesService.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {

HV_BOARD_SYSTEM(BaseTouchSystem);

Triggers BaseTouchSystem::GetTrigger() const { return {Added<TouchItemComponent>()}; }

// Checked besides the trigger because another system may already have used up the tap or removed
// the component.
bool BaseTouchSystem::Filter(const GameEntity& entity) const {
    const auto* touch = entity.Find<TouchItemComponent>();
    return touch && touch->IsClicked;
}

void BaseTouchSystem::Execute(const Entities& entities) {
    // Returning here leaves the flags set, so these taps are not used up.
    if (_events->IsPlayPowerUp() || _board->LockTouch()) return;
    for (GameEntity* entity : entities) {
        PlayWrongTap(*entity->Head());
        entity->Replace<TouchItemComponent>(false);
    }
}

void BaseTouchSystem::PlayWrongTap(const GameEntity& element) {
    BaseItemView* view = _views->Pool().Get(&element);
    if (!view || view->IsAnimationPlay()) return;

    view->SetAnimation(ItemAnimationsConstants::WRONG_TAP);
    // The effect's name depends on the view's current animation, so the animation must be set
    // first.
    if (element.Has<ElementTypeComponent>())
        _effects->PlayFx(view->Position(), _effectNames->GetName(element.Type(), view->Animation()));
    if (!element.Has<ColorComponent>()) _sounds->Play(SoundName::WrongMove);
}

}  // namespace hv::engine
