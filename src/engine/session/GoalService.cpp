/*
 * Carries collected elements to their goal and credits them when they land. GoalComplete and
 * MoveViewToGoal report to the instant goal at take-off, unless told to skip it, and to the real
 * goal on landing, so the two counts can differ while something is in the air. Flights run as
 * tasks or through the fly service, and all of them share the counter _flights, whose return to
 * zero raises OnFinishMovingGoals. _flyingViews and _restorePositions hold what is needed to put
 * views back, also when Cleanup cuts a flight short.
 */
#include "engine/session/GoalService.hpp"

#include <algorithm>

#include "engine/base/IGameBoardService.hpp"
#include "engine/base/IItemEntityService.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/OverlayService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewHud.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {
namespace {

constexpr float FlightSeconds = 1;
constexpr float TargetScale = 0.6f;
constexpr float DropElementScale = 0.8f;
constexpr float BigDropElementScale = 0.3f;
constexpr int CustomGoalFlightOrder = 10;

bool IsDropElement(ElementTypes type) {
    return type == ElementTypes::DropElement || type == ElementTypes::BigDropElement;
}

SoundName LandingSound(ElementTypes type) {
    switch (type) {
        case ElementTypes::DropElement:
        case ElementTypes::BigDropElement: return SoundName::TargetHitCactus;
        case ElementTypes::Clay:
        case ElementTypes::ClayEmpty:
        case ElementTypes::ClayAim: return SoundName::TargetHitCrab;
        case ElementTypes::Ufo: return SoundName::TargetHitUFO;
        case ElementTypes::Generator: return SoundName::TargetHitGeneratorAim;
        default: return SoundName::TargetHit;
    }
}

// Returns a pointer into the HUD's own list, so it holds only while that list is unchanged; the
// flight tasks take a copy of the slot for this reason. Null means no HUD or no match. A slot is
// found even if its goal is already met.
template <class Key>
const GoalInfo* FirstSlot(const ViewHud* hud, Key LevelGoalInfo::* member, Key key) {
    if (!hud) return nullptr;
    const auto found =
        std::ranges::find(hud->ListTarget, key, [&](const GoalInfo& slot) { return *slot.LevelGoalInfo.*member; });
    return found == hud->ListTarget.end() ? nullptr : &*found;
}

template <class Key>
bool IsWanted(const LevelGoalInfos& goals, Key LevelGoalInfo::* member, Key key) {
    return std::ranges::any_of(goals,
                               [&](const auto& goal) { return *goal.*member == key && goal->CountGoalInstant > 0; });
}

}  // namespace

HV_BOARD_SERVICE(GoalService);

// The test uses the instant count, so a goal whose missing items are all on their way no longer
// asks for more. Custom goals are asked for their own remaining count.
bool GoalService::HasGoal(ElementColors color) const {
    return IsWanted(_levelController->LevelGoal(), &LevelGoalInfo::Color, color) || FindHungryCustomGoal(color);
}

bool GoalService::HasGoal(ElementTypes type) const {
    return IsWanted(_levelController->LevelGoal(), &LevelGoalInfo::Type, type);
}

bool GoalService::IsGoalComplete(const LevelGoalInfo& goalInfo) const {
    return _levelController->IsGoalComplete(goalInfo);
}

const GoalInfo* GoalService::FindSlot(ElementTypes type) const {
    return FirstSlot(_finalization->ViewHud(), &LevelGoalInfo::Type, type);
}

const GoalInfo* GoalService::FindSlot(ElementColors color) const {
    return FirstSlot(_finalization->ViewHud(), &LevelGoalInfo::Color, color);
}

// Without a slot only a coloured entity can still be used, by a custom goal that needs its colour;
// otherwise nothing happens to it here. With a slot, goals of type Cell are told apart by colour
// and the others by type, as ApplyGoal does again on landing.
void GoalService::GoalComplete(GameEntity* entity, const GoalInfo* slot) {
    if (!entity) return;
    if (!slot) {
        ICustomGoalTarget* goal = entity->Has<ColorComponent>() ? FindHungryCustomGoal(entity->CubeColor()) : nullptr;
        if (goal) StartMoveCustomGoal(entity, *goal);
        return;
    }

    LevelGoalInfo& goal = *slot->LevelGoalInfo;
    goal.IsFlyGoal = true;
    if (goal.Type == ElementTypes::Cell) {
        _levelController->MatchInstantGoal(goal.Color);
    } else {
        _levelController->MatchInstantGoal(goal.Type);
    }
    StartFlight(Collect(entity, *slot));
}

// A null view is allowed: with a slot the flight ends at once and the goal is still credited. Pass
// ignoreInstantGoal when the instant goal must not be matched here.
void GoalService::MoveViewToGoal(PrefabItemView* view, ElementTypes type, bool ignoreInstantGoal) {
    if (!ignoreInstantGoal) _levelController->MatchInstantGoal(type);
    if (const GoalInfo* slot = FindSlot(type)) {
        StartFlight(CollectFreeView(view, *slot));
        return;
    }
    // With nowhere to fly, it counts at once.
    _levelController->MatchGoal(type);
    if (view) _prefabViews->Pool().Push(view);
}

void GoalService::FlyObjectToGoal(SceneObject& object, ElementTypes type, float duration, Callback onLanded) {
    const auto land = [this, type, onLanded = std::move(onLanded)] {
        _levelController->MatchGoal(type);
        onLanded();
        EndFlight();
    };
    // Counted before the slot is looked up, because land ends with EndFlight. With no slot and no
    // other flight, the counter goes from 0 to 1 and back, and OnFinishMovingGoals is raised
    // within this call.
    ++_flights;
    const GoalInfo* slot = FindSlot(type);
    if (!slot || !slot->obj) return land();
    _fly->FlyTo(slot->obj->Position(), object, duration, Ease::InSine, {this, land});
}

void GoalService::FlyTo(Vec2 endPosition, GameEntity* entity, float duration, Callback onEndCallback) {
    const Handle<BaseItemView> view = _itemViews->Pool().Get(entity);
    // Without a view the callback runs at once and no flight is counted.
    if (!view) {
        onEndCallback();
        return;
    }

    // The callback comes first: it may grant the moves that whoever waits for the last flight is about to count.
    const auto land = [this, view, onEndCallback = std::move(onEndCallback)] {
        std::erase(_flyingViews, view);
        onEndCallback();
        EndFlight();
    };
    ++_flights;
    AddFlyingView(*view);
    // The whole view is lifted, but only its animated object moves if it has one. At endsAfter 0.5
    // the landing comes after half the duration: a duration of 2 lands after 1 second.
    _fly->Fly(view->Object(), {.objectToMove = GetObjectToMove(*view),
                               .endPosition = endPosition,
                               .moveDuration = duration,
                               .easeType = Ease::OutBack,
                               .endsAfter = 0.5f,
                               .onEndCallback = {this, land}});
}

// emplace does not overwrite, so an entry already stored for this colour keeps its value.
void GoalService::SetCustomGoal(ElementColors color, CustomGoalInfo goal) { _customGoalInfo.emplace(color, goal); }

void GoalService::SoapProcessing(bool value) {
    // Only the change from true to false asks for the goal check; repeated false values do
    // nothing.
    const bool hasEnded = _soapIsProcessing && !value;
    _soapIsProcessing = value;
    if (hasEnded) _levelController->CheckCompleteGoal();
}

// This strips the type, the colour and everything else from the entity, so whatever a flight needs
// from them must be read before the call.
void GoalService::MarkEntityAsGoal(GameEntity* entity) {
    entity->RemoveAllComponents();
    entity->Add<GoalComponent>();
    entity->Add<GameBoardElementComponent>(TypeCell::empty);
}

void GoalService::UnMarkEntityAsGoal(GameEntity* entity) { entity->Set<GoalComponent>(false); }

Ease GoalService::GetEaseType(ElementTypes type) { return IsDropElement(type) ? Ease::InBack : Ease::OutSine; }

void GoalService::Cleanup() {
    BaseService::Cleanup();
    // The exchange is needed because RestoreViewAfterFly erases from _flyingViews, which would
    // invalidate a loop over the list itself. Only views that are PrefabItemView are pushed back
    // to their pool here.
    for (const Handle<BaseItemView>& view : std::exchange(_flyingViews, {})) {
        if (!view) continue;
        RestoreViewAfterFly(*view);
        if (const auto freeView = view.As<PrefabItemView>()) _prefabViews->Pool().Push(freeView.Get());
    }
    _restorePositions.clear();
    // Reset without raising OnFinishMovingGoals. A landing that comes later finds zero and is
    // ignored by EndFlight.
    _flights = 0;
}

TaskRoutine GoalService::GenerateMoveViewToGoalAnimation(Handle<BaseItemView> view, ElementTypes goalType,
                                                         Vec3 targetPosition, Vec3 targetScale, bool isCustomGoal) {
    SceneObject& object = GetObjectToMove(*view);
    tween.Jump(object, targetPosition, static_cast<float>(GetJumpPower(goalType, isCustomGoal)), 1, FlightSeconds);
    tween.Scale(object, GetScaleValue(goalType), FlightSeconds).SetEase(GetEaseType(goalType));
    // Lasts as long as both tweens, so the caller that yields this routine goes on when they are
    // due to end.
    co_yield FlightSeconds;
}

void GoalService::PrepareViewToFly(BaseItemView& view, Vec3 start) {
    _overlay->PushViewToOverlay(view);
    GetObjectToMove(view).SetPosition(start);
    AddFlyingView(view);
}

// The tween is killed before the transform is reset, or it could go on moving the object. If no
// position is stored under the object's name, the local position becomes zero.
void GoalService::RestoreViewAfterFly(BaseItemView& view) {
    _overlay->PopViewFromOverlay(view);
    SceneObject& object = GetObjectToMove(view);
    const auto stored = _restorePositions.find(view.Object().Name());
    tween.Kill(object);
    object.SetLocalPosition(stored == _restorePositions.end() ? Vec3(0) : stored->second);
    object.SetLocalScale(1);
    object.SetLocalEulerAngles(Vec3(0));
    std::erase(_flyingViews, Handle(&view));
}

int GoalService::GetJumpPower(ElementTypes type, bool customGoal) const {
    return IsDropElement(type) || type == ElementTypes::Ufo ? DropElementAnimationJumpPower : FlyAnimationJumpPower;
}

Vec3 GoalService::GetScaleValue(ElementTypes type) const {
    if (type == ElementTypes::BigDropElement) return Vec3(BigDropElementScale);
    return Vec3(type == ElementTypes::DropElement ? DropElementScale : TargetScale);
}

void GoalService::PlayTargetSound(const GoalInfo& slot) { _sound->Play(LandingSound(slot.LevelGoalInfo->Type)); }

SceneObject& GoalService::GetObjectToMove(BaseItemView& view) {
    SceneObject* animated = view.AnimationObj();
    return animated ? *animated : view.Object();
}

void GoalService::StartFlight(TaskRoutine flight) {
    // Counted before the task starts: a flight without a view has nothing to wait for, and
    // EndFlight ignores a call at zero, so counting afterwards could leave the counter one too
    // high.
    ++_flights;
    // A flight that fails must not keep the end of the level waiting.
    ExecuteTask(std::move(flight))->Aborted.Add(this, &GoalService::EndFlight);
}

void GoalService::EndFlight() {
    if (_flights == 0) return;
    --_flights;
    if (_flights == 0) OnFinishMovingGoals.Invoke();
}

// The daily task event comes first because marking strips the entity's components. The entity is
// handed back before ApplyGoal, which may raise OnFinishMovingGoals, so listeners do not meet it
// still marked as a goal. The slot is taken by value because the task outlives the call that found
// it.
TaskRoutine GoalService::Collect(GameEntity* entity, GoalInfo slot) {
    _itemEntity->DailyTaskEvent(*entity);
    MarkEntityAsGoal(entity);
    // Read at take-off, before this flight is credited: a count of 1 means that this item is the
    // last one needed, and touch is locked while it flies.
    const bool isLast = slot.LevelGoalInfo->CountGoal == 1;
    if (isLast) _gameBoard->SetLockTouch(true);

    co_yield FlyViewToSlot(_itemViews->Pool().Get(entity), slot);

    UnMarkEntityAsGoal(entity);
    _itemEntity->PushEntity(entity);
    if (isLast) _gameBoard->SetLockTouch(false);
    ApplyGoal(slot);
}

TaskRoutine GoalService::CollectFreeView(Handle<PrefabItemView> view, GoalInfo slot) {
    co_yield FlyViewToSlot(view, slot);
    ApplyGoal(slot);
    // The view can be destroyed during the flight. The goal is credited either way, and only a
    // view that is left goes back to the pool.
    if (view) {
        _prefabViews->Pool().Push(view.Get());
        _sound->Play(SoundName::TargetHit);
    }
}

TaskRoutine GoalService::FlyViewToSlot(Handle<BaseItemView> view, GoalInfo slot) {
    // Ends at once without a view or a slot object; the callers then carry on and credit the goal.
    if (!view || !slot.obj) co_return;
    // The rest position must be stored before PrepareViewToFly moves the object. The start keeps
    // the object's x and y but takes the target's depth.
    SetRestorePos(*view);
    const Vec3 target = slot.obj->Position();
    PrepareViewToFly(*view, Vec3(Vec2(GetObjectToMove(*view).Position()), target.z));
    co_yield GenerateMoveViewToGoalAnimation(view, slot.LevelGoalInfo->Type, target, slot.obj->LocalScale(), false);
    if (view) RestoreViewAfterFly(*view);
}

void GoalService::ApplyGoal(const GoalInfo& slot) {
    const LevelGoalInfo& goal = *slot.LevelGoalInfo;
    _levelController->AddCountStars(goal.Type);
    if (goal.Type == ElementTypes::Cell) {
        _levelController->MatchGoal(goal.Color);
    } else {
        _levelController->MatchGoal(goal.Type);
    }
    // The goal is matched before the flight ends, so whoever waits for the last flight is called
    // after this item was credited.
    EndFlight();
    PlayTargetSound(slot);
}

ICustomGoalTarget* GoalService::FindHungryCustomGoal(ElementColors color) const {
    const auto found = _customGoalInfo.find(color);
    if (found == _customGoalInfo.end()) return nullptr;
    ICustomGoalTarget& target = *found->second.Target;
    return target.RemainingCount(color) > 0 ? &target : nullptr;
}

void GoalService::StartMoveCustomGoal(GameEntity* entity, ICustomGoalTarget& goal) {
    BaseItemView* view = _itemViews->Pool().Get(entity);
    if (!view) return;

    // The target is the receiver's own target point if its view offers one, else the receiver's
    // position. With no receiver view the element flies to where it already is.
    const BaseItemView* receiver = _itemViews->Pool().Get(goal.GetTargetEntity(entity));
    const auto* custom = dynamic_cast<const ICustomGoalTargetView*>(receiver);
    const Vec3 position = custom ? custom->TargetPosition() : (receiver ? receiver : view)->Position();
    const Vec3 scale = custom ? custom->FinalScaleOfFlyingElement() : Vec3(1);
    view->SetOrder(CustomGoalFlightOrder);
    SetRestorePos(*view);
    AddFlyingView(*view);
    // Type and colour are passed on as values because MoveToCustomGoal strips them from the entity
    // before it reports them.
    StartFlight(MoveToCustomGoal(entity, entity->Type(), entity->CubeColor(), position, scale));
}

TaskRoutine GoalService::MoveToCustomGoal(GameEntity* entity, ElementTypes type, ElementColors color, Vec3 position,
                                          Vec3 scale) {
    const Handle<BaseItemView> view = _itemViews->Pool().Get(entity);
    MarkEntityAsGoal(entity);
    if (view) co_yield GenerateMoveViewToGoalAnimation(view, type, position, scale, true);

    // Raised even when there was no view to fly. EndFlight stays last, so OnFinishMovingGoals
    // cannot come from this flight before the custom goal has been told and the entity handed
    // back.
    OnFinishMovingCustomGoals.Invoke(type, color);
    if (view) RestoreViewAfterFly(*view);
    UnMarkEntityAsGoal(entity);
    _itemEntity->PushEntity(entity);
    EndFlight();
}

// Entries are keyed by the object's name and last until Cleanup. As emplace keeps what is stored,
// a call while the object is in flight does not replace its rest position. A view without an
// animated object stores nothing.
void GoalService::SetRestorePos(BaseItemView& view) {
    if (const SceneObject* animated = view.AnimationObj())
        _restorePositions.emplace(view.Object().Name(), animated->LocalPosition());
}

void GoalService::AddFlyingView(BaseItemView& view) {
    // A view is listed once, since Cleanup would otherwise restore it and push it to its pool
    // twice.
    if (std::ranges::count(_flyingViews, Handle(&view)) == 0) _flyingViews.emplace_back(view);
}

}  // namespace hv::engine
