/*
 * Collects a drop element in two steps: TryBegin claims it, so that a second call for the same
 * head does nothing, and HandOver passes it on to a goal slot or back to the factory. A big
 * element also gives up the cells of its parts in between.
 */
#include "engine/elements/drops/DropElementDestroyService.hpp"

#include "engine/elements/ElementSystems.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SoundService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(DropElementDestroyService);

TaskRoutine DropElementDestroyService::DestroyCactus(GameEntity* headEntity) {
    if (!TryBegin(*headEntity, SoundName::CactusDestroy)) co_return;
    HandOver(*headEntity, FindOpenGoal());
}

TaskRoutine DropElementDestroyService::DestroyBigCactus(GameEntity* headEntity) {
    if (!TryBegin(*headEntity, SoundName::BigCactusDestroy)) co_return;
    for (GameEntity* part : headEntity->Get<ChildsComponent>().Childs) FreeCell(*part);
    LevelGoalInfo* goal = FindOpenGoal();
    // Must come before HandOver, which looks up the slot by this type.
    if (goal) goal->Type = ElementTypes::BigDropElement;
    HandOver(*headEntity, goal);
}

bool DropElementDestroyService::TryBegin(GameEntity& head, SoundName sound) {
    if (!head.Has<DropDownComponent>() || head.Has<ForceDestroyComponent>()) return false;
    _sounds->Play(sound);
    // This mark makes the next TryBegin for the same head return false.
    head.Set<ForceDestroyComponent>(true);
    return true;
}

LevelGoalInfo* DropElementDestroyService::FindOpenGoal() const {
    LevelGoalInfo* goal = _levelController->FindDropGoal();
    return goal && goal->CountGoal > 0 ? goal : nullptr;
}

void DropElementDestroyService::HandOver(GameEntity& head, const LevelGoalInfo* goal) {
    // With a slot, GoalComplete takes over the head. Without one, an open goal is still counted,
    // and the head goes back to the factory.
    if (const GoalInfo* slot = goal ? _goals->FindSlot(goal->Type) : nullptr) return _goals->GoalComplete(&head, slot);
    if (goal) _levelController->MatchGoal(goal->Type);
    _factory->PushEntity(&head);
}

}  // namespace hv::engine
