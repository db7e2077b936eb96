/*
 * Keeps the detonators and the walls they open: cubes of a detonator's colour fill it, and when it
 * is full its walls vanish and the elements hidden behind them appear. Each record goes from
 * Collecting to Full to GoingOff and is erased when its wall opens. A detonator and its walls
 * share an index, which also decides which cells join into one outline. Going off waits until no
 * power-up plays and nothing moves, and touch is locked from then until the wall is open.
 */
#include "engine/elements/walls/WallService.hpp"

#include <algorithm>

#include "engine/base/ElementTypesExtension.hpp"
#include "engine/elements/ElementSystems.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/TeleportService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Strings.hpp"

namespace hv::engine {
namespace {

/// The piece that is open on all four sides has no name among the flags.
constexpr const char* LoneWallSprite = "wall_left, rightthin";
constexpr int AllSides = 15;

}  // namespace

HV_BOARD_SERVICE(WallService, IWallService);

void WallService::Initialize() {
    BaseService::Initialize();
    _goals->OnFinishMovingCustomGoals.Add(this, &WallService::OnCustomGoalComplete);
    // The outline depends on the neighbours of each piece, so it waits until the board has been
    // created.
    _events->ON_GAME_BOARD_CREATED.Add(this, &WallService::LateWallBordersInitialize);
}

void WallService::Cleanup() {
    BaseService::Cleanup();
    _detonators.clear();
    _detonatorChildren.clear();
}

void WallService::AddDetonator(GameEntity* detonator) {
    const DetonatorComponent& component = detonator->Get<DetonatorComponent>();
    // From here on there are two counts: cubesToSend falls when a cube is promised, and the
    // component's RemainingCubes when a cube is credited.
    _detonators.push_back({detonator, component.Index, component.Color, component.RemainingCubes});
}

void WallService::AddDetonatorChild(const Element& element, Vec2i gridPosition) {
    _detonatorChildren.emplace_back(gridPosition, element);
}

void WallService::SetDetonatorSprites(ElementColors elementColor, DetonatorView& view) {
    const std::string name = ToLower(ElementTypes::Detonator) + ToLower(elementColor);
    view.SetDetonatorSprite(_sprites->GetSprite(name));
    view.SetDetonatorHandleSprite(_sprites->GetSprite(name + HandleSpritePrefix));
}

// Collecting cubes

WallService::Detonator* WallService::FirstOfColor(ElementColors color, bool (*passes)(const Detonator&)) {
    Detonator* first = nullptr;
    // Among equal indices the one added first wins. The result points into _detonators and is
    // valid only until that list changes.
    for (Detonator& detonator : _detonators) {
        const bool isEarlier = !first || detonator.index < first->index;
        if (detonator.color == color && isEarlier && passes(detonator)) first = &detonator;
    }
    return first;
}

GameEntity* WallService::GetTargetEntity(GameEntity* goalEntity) {
    Detonator* target =
        FirstOfColor(goalEntity->CubeColor(), [](const Detonator& detonator) { return detonator.cubesToSend > 0; });
    if (!target) return nullptr;
    // Taking the cube off here reserves its place: with 1 left to send to index 1 and 5 to index
    // 2, the first call returns the detonator of index 1 and the second that of index 2.
    --target->cubesToSend;
    return target->entity;
}

int WallService::RemainingCount(ElementColors color) const {
    // A result of -1 means that no detonator has the colour, as opposed to 0, when every cube
    // needed is already promised.
    if (std::ranges::count(_detonators, color, &Detonator::color) == 0) return -1;
    int total = 0;
    for (const Detonator& detonator : _detonators) {
        // MatchCube can take cubesToSend below 0, so each count is clamped: -1 and 4 add up to 4,
        // not 3.
        if (detonator.color == color) total += std::max(detonator.cubesToSend, 0);
    }
    return total;
}

// Passes false because GetTargetEntity has already taken a sent cube off cubesToSend.
void WallService::OnCustomGoalComplete(ElementTypes, ElementColors color) { MatchCube(color, false); }

void WallService::MatchCubes(const Entities& entities, bool withDecreaseCount) {
    for (const GameEntity* entity : entities) MatchCube(entity->CubeColor(), withDecreaseCount);
}

void WallService::MatchCube(ElementColors color, bool withDecreaseCount) {
    if (_finalization->Finish()) return;
    // Cubes are credited by colour alone, to the lowest index still collecting, whichever
    // detonator GetTargetEntity returned for them.
    Detonator* target =
        FirstOfColor(color, [](const Detonator& detonator) { return detonator.stage == Stage::Collecting; });
    if (!target) return;
    if (withDecreaseCount) --target->cubesToSend;

    DetonatorView& view = *_views->Pool().Get<DetonatorView>(target->entity);
    int& remaining = target->entity->Get<DetonatorComponent>().RemainingCubes;
    remaining = std::max(remaining - 1, 0);
    view.SetMatchCounterValue(remaining);
    if (remaining > 0) return view.SetAnimation(ItemAnimationsConstants::COLLECT);

    target->stage = Stage::Full;
    // Either event may come last, so both are awaited, and the direct call covers a board that is
    // already at rest.
    _events->ON_FINISH_PLAY_POWER_UP.Add(this, &WallService::OnGameBoardChange);
    _events->ON_STOP_MOVING_ITEMS.Add(this, &WallService::OnGameBoardChange);
    OnGameBoardChange();
}

// Opening

void WallService::OnGameBoardChange() {
    if (_events->IsPlayPowerUp() || _events->IsMovingItems()) return;
    _events->ON_FINISH_PLAY_POWER_UP.Remove(this, &WallService::OnGameBoardChange);
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &WallService::OnGameBoardChange);
    for (Detonator& detonator : _detonators) {
        if (detonator.stage == Stage::Full) DestroyDetonator(detonator);
    }
}

void WallService::DestroyDetonator(Detonator& detonator) {
    // The stage changes first, so that a later call of OnGameBoardChange does not set the same
    // detonator off again.
    detonator.stage = Stage::GoingOff;
    _board->SetLockTouch(true);
    BaseItemView& view = *_views->Pool().Get(detonator.entity);
    view.SetAnimation(ItemAnimationsConstants::ACTIVATE);
    ShowStartDestroyParticle(view);
    // The task holds a copy of the record, because another wall that opens in the meantime erases
    // from _detonators and can shift its elements.
    ExecuteTask({this, [this, detonator] { OpenWall(detonator.entity, detonator.index); }}, view.AnimationLength());
}

void WallService::OpenWall(GameEntity* detonator, int index) {
    // With the record gone first, neither the new outline nor the test for the last detonator
    // counts this one.
    std::erase_if(_detonators, [&](const Detonator& known) { return known.entity == detonator; });
    if (detonator->Has<ItemPositionComponent>()) {
        ShowDestroyParticle(*_views->Pool().Get(detonator), true);
        // The hidden elements are read from the detonator and its walls, so this comes before
        // those are pushed back. Teleports and outlines follow once the board has its new content.
        CreateChildElements(*detonator, index);
        DestroyWalls(index);
        PushDetonatorEntities(detonator);
        _teleports->InitSettingsTeleports();
        UpdateBorderSprites();
    }
    // If two go off together, the first to open still finds the other GoingOff and keeps touch
    // locked; the second unlocks it. Touch also stays locked when the level is over or no move is
    // left.
    const bool isLast = std::ranges::all_of(_detonators, [](const auto& d) { return d.stage == Stage::Collecting; });
    const bool isLevelOver = _finalization->Finish() || _levelController->CountMove() < 1;
    if (isLast && !isLevelOver) _board->SetLockTouch(false);
}

void WallService::CreateChildElements(const GameEntity& detonator, int index) {
    // The list holds its own pointers to the elements, so the records can be erased before
    // anything is created.
    std::vector<std::pair<Vec2i, ElementPtr>> hidden = {{detonator.Position(), detonator.Get<ChildComponent>().Value}};
    for (const auto& [cell, element] : _detonatorChildren) {
        if (element.TeleportIndex == index) hidden.emplace_back(cell, element.ChildElement);
    }
    std::erase_if(_detonatorChildren, [&](const auto& child) { return child.second.TeleportIndex == index; });
    for (const auto& [cell, element] : hidden) TryCreateChildrenElementsRecursively(element.get(), cell);
}

void WallService::DestroyWalls(int targetIndex) {
    for (GameEntity* wall : WallsOf(targetIndex)) {
        const ElementPtr hidden = wall->Get<ChildComponent>().Value;
        if (wall->Has<ItemPositionComponent>()) TryCreateChildrenElementsRecursively(hidden.get(), wall->Position());
        ShowDestroyParticle(*_views->Pool().Get(wall), false);
        _factory->PushEntity(wall);
    }
}

// Walls nested in the chain are passed over. After another element is created, the descent goes on
// only if that element or its child is an overlay, so that both stand in one cell, and the element
// does not keep its child itself. For a wall over a plain element with a plain child, only the
// first plain element is created.
void WallService::TryCreateChildrenElementsRecursively(const Element* childElement, Vec2i position) {
    if (!childElement || childElement->Type == ElementTypes::None) return;
    const Element* next = childElement->ChildElement.get();
    if (childElement->Type != ElementTypes::Wall) {
        _factory->CreateElement(*childElement, position, {}, ElementCreateType::Wall);
        const bool sharesCell = childElement->IsOverlay() || (next && next->IsOverlay());
        if (childElement->KeepsItsChild() || !sharesCell) return;
    }
    TryCreateChildrenElementsRecursively(next, position);
}

void WallService::PushDetonatorEntities(GameEntity* detonator) {
    for (GameEntity* part : detonator->Get<ChildsComponent>().Childs) FreeCell(*part);
    _factory->PushEntity(detonator);
}

void WallService::ShowDestroyParticle(const BaseItemView& view, bool) {
    _effects->PlayFx(view.Position(), TypeParticle::WallDestroy);
}

// The outline

void WallService::LateWallBordersInitialize() {
    _events->ON_GAME_BOARD_CREATED.Remove(this, &WallService::LateWallBordersInitialize);
    UpdateBorderSprites();
}

void WallService::UpdateBorderSprites() {
    for (const Detonator& detonator : _detonators) {
        std::vector<Sprite> sprites = {GetSprite(*detonator.entity, detonator.index)};
        for (const GameEntity* part : detonator.entity->Get<ChildsComponent>().Childs)
            sprites.push_back(GetSprite(*part, detonator.index));
        _views->Pool().Get<DetonatorView>(detonator.entity)->SetWallSprites(sprites);
        for (const GameEntity* wall : WallsOf(detonator.index))
            _views->Pool().Get(wall)->SetSprite(GetSprite(*wall, detonator.index));
    }
}

Sprite WallService::GetSprite(const GameEntity& entity, int detonatorIndex) const {
    if (!entity.Has<ItemPositionComponent>()) return {};
    const WallBorders borders = GetBorders(entity.Position(), detonatorIndex);
    const bool isLone = static_cast<int>(borders) == AllSides;
    return _sprites->GetSprite(isLone ? LoneWallSprite : ToLowerAscii("Wall_" + EnumName(borders)));
}

// A side is set where the wall ends: a piece with its own wall to the left and right gets Top and
// Bottom only.
WallBorders WallService::GetBorders(Vec2i itemPosition, int detonatorIndex) const {
    constexpr std::pair<Vec2i, WallBorders> Sides[] = {{{0, -1}, WallBorders::Top},
                                                       {{0, 1}, WallBorders::Bottom},
                                                       {{-1, 0}, WallBorders::Left},
                                                       {{1, 0}, WallBorders::Right}};
    int borders = 0;
    for (const auto& [offset, side] : Sides) {
        if (IsNeighborNotWall(itemPosition, offset, detonatorIndex)) borders |= static_cast<int>(side);
    }
    return static_cast<WallBorders>(borders);
}

bool WallService::IsNeighborNotWall(Vec2i itemPosition, Vec2i itemOffset, int detonatorIndex) const {
    GameEntity* neighbor = _gameContext->GetEntityWithItemPosition(itemPosition + itemOffset);
    if (!neighbor) return true;
    // A wall of another index counts as open, so two walls side by side keep separate outlines. A
    // detonator's parts are judged by their head, which carries the index.
    if (const auto* wall = neighbor->Find<WallComponent>()) return wall->Index != detonatorIndex;
    const auto* detonator = neighbor->Head()->Find<DetonatorComponent>();
    return !detonator || detonator->Index != detonatorIndex;
}

Entities WallService::WallsOf(int index) const {
    return _gameContext->With<WallComponent>(
        [index](const GameEntity& wall) { return wall.Get<WallComponent>().Index == index; });
}

}  // namespace hv::engine
