/*
 * Implements the shared behaviour of element systems as fixed steps with hooks that derived
 * systems can override. A cleared group of cubes reaches its neighbours, which by default lose a
 * layer or are marked as hit; other systems here respond to changed layer counts and to hits, with
 * helpers that score, recover or free cells. A collected element frees its cell at once, while its
 * view plays on and the entity is given back after the animation.
 */
#include "engine/elements/ElementSystems.hpp"

#include <algorithm>

#include "engine/match/MatchService.hpp"
#include "engine/match/OldGradationService.hpp"
#include "engine/views/FXNamesService.hpp"

namespace hv::engine {

// Type, layers and the list of parts go as well, so callers have to read these first.
void FreeCell(GameEntity& entity) {
    entity.RemoveAllComponents();
    entity.Add<GameBoardElementComponent>(TypeCell::empty);
}

int LayersOf(const GameEntity& element) { return element.Get<GradationComponent>().RemainingCount; }

// Returns a copy, so that callers can append the element itself without changing its component.
Entities PartsOf(const GameEntity& element) {
    const auto* parts = element.Find<ChildsComponent>();
    return parts ? parts->Childs : Entities();
}

bool IsClearedByTap(const GameEntity& entity) {
    const auto* hit = entity.Find<CollisionAnimationComponent>();
    return hit && hit->TypeCollision == TypeCollision::none && entity.Has<ColorComponent>();
}

std::string Numbered(std::string_view state, int layers) { return std::string(state) + std::to_string(layers); }

Triggers AnyDestruction() {
    return {Added<DestroyComponent>(), Added<ForceDestroyComponent>(), Added<CollisionAnimationComponent>()};
}

void ElementSystem::PushAfterAnimation(GameEntity& entity, float margin) {
    // The length is read now, so the state must already be set. The task holds a reference, so the
    // entity has to exist until it runs.
    ExecuteTask({this, [this, &entity] { _factory->PushEntity(&entity); }}, ViewOf(entity).AnimationLength() + margin);
}

void ElementSystem::PlayWithEffect(BaseItemView& view, std::string_view state) {
    view.SetAnimation(state);
    _effects->PlayFx(view.Position(), _effectNames->GetName(_type, view.Animation()));
}

void NeighborMatchSystem::Execute(const Entities& cubes) {
    if (IsHeldBack()) return;
    // The first cube speaks for the whole group, so the list must not be empty.
    const ElementColors color = cubes.front()->CubeColor();
    for (GameEntity* element : Elements()) {
        if ((_guards & OnlyOwnColor) && element->Get<ElementColorComponent>().Value != color) continue;
        if (IsReached(*element, cubes)) React(*element, cubes);
    }
}

Entities NeighborMatchSystem::Elements() const {
    // Leaving parts out lets a large element react once, through its head, and not once for each
    // cell.
    return _gameContext->With<ElementTypeComponent>(
        [this](const GameEntity& entity) { return entity.Is(Type()) && !entity.Has<ParentComponent>(); });
}

bool NeighborMatchSystem::IsReached(const GameEntity& element, const Entities& cubes) const {
    return _match->IsNeighbor(element, cubes, true);
}

void NeighborMatchSystem::React(GameEntity& element, const Entities&) {
    if (element.Has<GradationComponent>()) {
        TakeLayer(element);
    } else {
        Hit(element, TypeCollision::none);
    }
}

bool NeighborMatchSystem::IsHeldBack() const {
    if ((_guards & NotDuringPowerUp) && _events->IsPlayPowerUp()) return true;
    const auto* input = _gameContext->GameBoardEntity()->Find<InputMatch>();
    // With no recorded input, this guard holds nothing back.
    return (_guards & OnlyAfterCubeTap) && input && input->NameMatch != NameMatch::Cube;
}

bool LayerSystem::Filter(const GameEntity& entity) const {
    return entity.Is(Type()) && entity.Has<GradationComponent>() && !entity.Has<ParentComponent>();
}

void LayerSystem::Execute(const Entities& elements) {
    for (GameEntity* element : elements) OnLayersChanged(*element, LayersOf(*element));
}

void LayerSystem::ScoreLostLayers(const GameEntity& element) {
    const int layers = LayersOf(element);
    // With no recorded count, nothing scores. Otherwise counts below 0 are treated as 0: a fall
    // from 3 to 1 scores twice, and so does one from 2 to -1.
    const int before = _oldGradation->GetOldGradation(&element).value_or(layers);
    for (int lost = before - std::max(0, layers); lost > 0; --lost) Score();
    _oldGradation->ResetGradation(&element, layers);
}

void LayerSystem::Recover(GameEntity& element) {
    Entities cells = PartsOf(element);
    cells.push_back(&element);
    for (GameEntity* cell : cells) {
        cell->RemoveIfPresent<CollisionAnimationComponent>();
        cell->Set<InteractiveComponent>(true);
    }
}

void LayerSystem::FreeCells(GameEntity& element) {
    // Gathered before the loop, because freeing the head removes its list of parts.
    Entities cells = PartsOf(element);
    cells.push_back(&element);
    for (GameEntity* cell : cells) {
        _oldGradation->DeleteEntity(cell);
        FreeCell(*cell);
    }
}

bool HitSystem::Filter(const GameEntity& entity) const {
    return entity.Is(Type()) && entity.Has<CollisionAnimationComponent>();
}

void HitSystem::Execute(const Entities& elements) {
    for (GameEntity* element : elements) OnHit(*element);
}

void HitSystem::Collect(GameEntity& element, ElementTypes type) {
    BaseItemView& view = ViewOf(element);
    // Must precede both uses of the animation length below, which time the score and the return of
    // the entity.
    view.SetAnimation(States::DESTROY);
    FreeCell(element);
    _levelController->MatchGoal(type);
    // The type is captured by value, since the entity has lost its own by now.
    ExecuteTask({this, [this, type] { _levelController->AddCountStars(type); }}, view.AnimationLength());
    PushAfterAnimation(element);
}

bool ElementTouchSystem::Filter(const GameEntity& entity) const {
    return IsOfKind(entity) && BaseTouchSystem::Filter(entity);
}

bool ElementTouchSystem::IsOfKind(const GameEntity& entity) const { return entity.Is(_type); }

void ElementTouchSystem::Execute(const Entities& tapped) {
    for (GameEntity* entity : tapped) {
        // A tap on a part is answered by the whole element, through its head.
        GameEntity& element = *entity->Head();
        BaseItemView* view = _views->Pool().Get(&element);
        if (view && (Interrupts() || !view->IsAnimationPlay())) Refuse(element, *view);
        // Runs whether or not the refusal was played.
        element.Replace<TouchItemComponent>(false);
    }
}

void ElementTouchSystem::Refuse(const GameEntity&, BaseItemView& view) {
    view.SetAnimation(States::WRONG_TAP);
    _effects->PlayFx(view.Position(), _effectNames->GetName(_type, view.Animation()));
    _sounds->Play(SoundName::WrongMove);
}

}  // namespace hv::engine
