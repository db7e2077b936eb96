/*
 * Builds the entities of board elements, most with a pooled view, and returns spent ones to the
 * pool while reporting daily-task progress. CreateElement is the entry for configured elements: it
 * dispatches on the type to a dedicated builder or to a recipe, then records the covered cells as
 * busy. Builders with a view take it from the pool, add components to its entity and place it;
 * those whose element occupies the board also claim the cell through TakeCell. Calling a builder
 * directly skips the busy record. PushEntity ends the cycle.
 */
#include "engine/match/ItemEntityService.hpp"

#include <fmt/format.h>
#include "engine/base/Config.hpp"
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/base/FeatureEvents.hpp"
#include "engine/match/CellClaims.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IWallService.hpp"
#include "engine/match/PowerUpTypeService.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/match/recipes/ElementRecipes.hpp"
#include "engine/match/recipes/NewElement.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/ParticleAnimatorService.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

using Type = ElementTypes;

// What an overlay's row is raised by to give its drawing order.
constexpr int BubbleOrder = 10;
// Far enough above BubbleOrder that the row does not decide between the two: a bubble in row 9
// gets 19, while ivy in row 0 already gets 100.
constexpr int IvyOrder = 100;

/// What every element that takes part in the game has.
void AddElementBasics(GameEntity& entity, Type type, bool isInteractive = true) {
    // False leaves the element without the interactive mark; recipes with the Inert trait ask for
    // that.
    entity.Set<InteractiveComponent>(isInteractive);
    entity.Add<TouchItemComponent>();
    entity.Add<ElementTypeComponent>(type);
}

// Purple counts towards the violet task, as the events name that colour differently. Colours
// without a task of their own give None, which Report drops, so callers need no check.
DailyTaskTypeEvent CollectTaskOf(ElementColors color) {
    switch (color) {
        case ElementColors::Blue: return DailyTaskTypeEvent::CollectBlueItems;
        case ElementColors::Green: return DailyTaskTypeEvent::CollectGreenItems;
        case ElementColors::Orange: return DailyTaskTypeEvent::CollectOrangeItems;
        case ElementColors::Purple: return DailyTaskTypeEvent::CollectVioletItems;
        case ElementColors::Red: return DailyTaskTypeEvent::CollectRedItems;
        case ElementColors::Yellow: return DailyTaskTypeEvent::CollectYellowItems;
        default: return DailyTaskTypeEvent::None;
    }
}

// Tells the kind by the component that the power-up builders add, not by the element type, because
// both directions of rocket are built with the type LineHor.
DailyTaskTypeEvent UseTaskOf(const GameEntity& entity) {
    if (entity.Has<RocketComponent>()) return DailyTaskTypeEvent::UseRockets;
    if (entity.Has<BombComponent>()) return DailyTaskTypeEvent::UseBombs;
    if (entity.Has<ColorCompassComponent>()) return DailyTaskTypeEvent::UseCompasses;
    return DailyTaskTypeEvent::None;
}

// None means that the element has no matching task, and must not reach the event.
void Report(DailyTaskTypeEvent task) {
    if (task != DailyTaskTypeEvent::None) Zirur2DailyTasksEvents::Instance().TaskProgressChange(task);
}

}  // namespace

HV_BOARD_SERVICE(ItemEntityService, IItemEntityService);

// The busy set only grows in this class and holds each cell once, so GetElementsCount gives the
// number of distinct cells ever filled through here, not the elements now alive. Refilling a cell
// leaves it unchanged.
GameEntity* ItemEntityService::CreateElement(const Element& element, Vec2i cell, Start start,
                                             ElementCreateType createType) {
    GameEntity* entity = CreateByType(element, cell, start, createType);
    // Both kinds of hole stay out of the busy set. An empty marker does not: its cell is open for
    // elements, so it counts.
    if (entity && !entity->IsCell(TypeCell::none) && !entity->IsCell(TypeCell::fly)) {
        // An element larger than one cell marks its whole footprint, though its builder was given
        // a single cell.
        for (const Vec2i covered : element.Footprint(cell)) MarkBusy(covered);
    }
    return entity;
}

GameEntity* ItemEntityService::CreateByType(const Element& element, Vec2i cell, Start start,
                                            ElementCreateType createType) {
    // Types listed here need steps that a recipe does not cover, such as an overlay that takes no
    // cell, a hole without a view or a teleport with a second element on its cell. A new ordinary
    // type needs only a recipe.
    switch (element.Type) {
        case Type::None: return nullptr;
        case Type::Cell: return CreateCell(cell, element, true, start);
        case Type::SuperCell: return CreateSuperCell(cell, element, true, start);
        case Type::DisabledCellPassable: return CreateFlyItem(cell);
        case Type::DisabledCellNotPassable: return CreateEmptyItemWithItemPosition(cell);
        case Type::EmptyCell: return CreateEmptyItemWithLocalPosition(cell);
        case Type::Bubble: return CreateBubble(cell, start)->Entity();
        case Type::Ivy: return CreateIvy(cell, start)->Entity();
        case Type::Teleport: return CreateTeleport(cell, element, start);
        case Type::DetonatorChild: return CreateDetonatorChild(cell, element);
        case Type::Bomb:
        case Type::LineVert:
        case Type::LineHor:
        case Type::ColorBomb: {
            // The colour matters to the compass alone. The creation type is attached here, so
            // power-ups made by calling their builders directly do not carry it.
            GameEntity* powerUp = CreatePowerUp(element.Type, cell, element.Color);
            powerUp->Add<CreatePowerUpTypeComponent>(createType);
            return powerUp;
        }
        default: return CreateFromRecipe(element, cell, start, createType);
    }
}

GameEntity* ItemEntityService::CreateFromRecipe(const Element& element, Vec2i cell, Start start,
                                                ElementCreateType createType) {
    const ElementRecipe* recipe = ElementRecipe::Find(element.Type);
    // Checked before a view is popped, so an unknown type throws without leaving a half-built
    // element or a view missing from the pool.
    if (!recipe) throw std::out_of_range(fmt::format("Can't create {} type!", EnumName(element.Type)));

    BaseItemView& view = CreateView(ViewName(element.Type));
    GameEntity& entity = *view.Entity();
    entity.Add<GameBoardElementComponent>(recipe->cellKind);
    AddElementBasics(entity, element.Type, !(recipe->traits & ElementRecipe::Inert));
    // FallSystem looks only at movable elements, so a recipe of another cell kind stays in place
    // when the cells below it empty.
    entity.Set<MovableComponent>(recipe->cellKind == TypeCell::busy);
    // Removing this component triggers the gap-closing systems, so elements fall and refill once
    // such an element is gone.
    entity.Set<UpdateFieldOnRemoveComponent>(recipe->traits & ElementRecipe::UpdatesField);
    if (recipe->fireworkTarget != InteractionType::None) entity.Add<FireworkTargetComponent>(recipe->fireworkTarget);
    TakeCell(*_gameContext, entity, cell);
    PlaceView(view, cell, start);

    // Runs once the entity has its basic components, its cell and its position, so the recipe can
    // rely on them and add what is particular to the type. A recipe without extra needs leaves it
    // null.
    if (recipe->setUp) recipe->setUp({element, cell, createType, view, entity, *_gameContext, *_services});

    // Set after the recipe's own step, so this order replaces one given there. Rows grow
    // downwards: row 0 gets 0 and row 7 gets -7.
    view.SetOrder(-cell.y);
    if (recipe->traits & ElementRecipe::Idles) view.SetAnimation(ItemAnimationsConstants::IDLE);
    if (recipe->traits & ElementRecipe::HasParticles)
        _services->Get<ParticleAnimatorService>().AddSpawnListener(view.ParticleAnimator(), ElementColors::None);
    return &entity;
}

GameEntity* ItemEntityService::CreateCell(Vec2i cell, const Element& element, bool isMovable, Start start) {
    // Resolved once and kept, because the sprite name and the colour component must agree; a
    // second call could draw another random colour. A blue cube asks for the lower-case type name
    // joined with "blue".
    const ElementColors color = GetSelectedColor(element.Color, cell);
    GameEntity* cube = CreateCube(cell, Type::Cell, ToLower(Type::Cell) + ToLower(color), isMovable, start);
    cube->Add<ColorComponent>(color);
    cube->Add<FireworkTargetComponent>(InteractionType::CollisionAnimation);
    return cube;
}

GameEntity* ItemEntityService::CreateSuperCell(Vec2i cell, const Element&, bool isMovable, Start start) {
    GameEntity* cube = CreateCube(cell, Type::SuperCell, ToLower(Type::SuperCell), isMovable, start);
    // Marks the cube as super in place of a ColorComponent, which it does not get; the colour of
    // the configured element is ignored.
    cube->Add<SuperCellComponent>();
    cube->Add<FireworkTargetComponent>(InteractionType::Default);
    return cube;
}

GameEntity* ItemEntityService::CreateCube(Vec2i cell, ElementTypes type, const std::string& asset, bool isMovable,
                                          Start start) {
    BaseItemView& view = CreateView(ViewName(type));
    // A view from the pool may still have a tween on its object, which would go on moving or
    // scaling it after it is placed below.
    tween.Kill(view.Object());

    GameEntity* cube = view.Entity();
    cube->Add<GameBoardElementComponent>(TypeCell::busy);
    // Only plain cubes and super cubes are made here, and a tap starts either, so every cube takes the touch.
    AddElementBasics(*cube, Type::Cell, isMovable);
    cube->Set<MovableComponent>(isMovable);
    cube->Add<AssetComponent>(asset);
    cube->Add<CellComponent>();
    TakeCell(*_gameContext, *cube, cell);

    PlaceView(view, cell, start);
    view.SetSprite(_sprites->GetSprite(asset));
    view.SetAnimation(ItemAnimationsConstants::IDLE);
    view.SetOrder(-cell.y);
    return cube;
}

ElementColors ItemEntityService::GetSelectedColor(ElementColors color, Vec2i cell) {
    // The group's colour goes through the same test as a configured one, so a group that yields no
    // cube colour also ends in a random pick.
    if (color == ElementColors::FromGroupColor) color = _random->GerColorByGroup(cell.x, cell.y);
    return IsCubeColor(color) ? color : _random->GetCubeColor();
}

GameEntity* ItemEntityService::CreateChocolate(Vec2i cell, Start start, ElementCreateType createType) {
    return CreateElement(Element::Of(Type::Chocolate), cell, start, createType);
}

GameEntity* ItemEntityService::CreatePopCorn(Vec2i cell, Start start) {
    return CreateElement(Element::Of(Type::PopCorn), cell, start);
}

BaseItemView* ItemEntityService::CreateBubble(Vec2i cell, Start start) {
    BaseItemView& view = CreateOverlay(Type::Bubble, cell, start, BubbleOrder);
    // The overlay holds no item position, so the component has to remember which cell it covers.
    view.Entity()->Add<BubbleComponent>(cell);
    return &view;
}

BaseItemView* ItemEntityService::CreateIvy(Vec2i cell, Start start) {
    BaseItemView& view = CreateOverlay(Type::Ivy, cell, start, IvyOrder);
    GameEntity* ivy = view.Entity();
    ivy->Add<Ivy>(cell);
    _services->Get<ParticleAnimatorService>().AddSpawnListener(view.ParticleAnimator(), ElementColors::None);
    // Ivy leaving the board may free what it covered, so its removal has to wake the gap-closing
    // systems.
    ivy->Set<UpdateFieldOnRemoveComponent>(true);
    ivy->Add<FireworkTargetComponent>(InteractionType::CollisionAnimation);
    return &view;
}

// Neither claims the cell nor marks the entity movable, so gravity passes over it and a lookup by
// cell still finds the element underneath. Bubble and ivy add their own component afterwards.
BaseItemView& ItemEntityService::CreateOverlay(ElementTypes type, Vec2i cell, Start start, int order) {
    BaseItemView& view = CreateView(ViewName(type));
    AddElementBasics(*view.Entity(), type);
    view.Entity()->Add<AssetComponent>(ToLower(type));
    PlaceView(view, cell, start);
    view.SetAnimation(ItemAnimationsConstants::IDLE);
    view.SetLayer(LayerConstants::PowerUp);
    // Unlike the elements below, overlays rise with the row: a bubble in row 3 gets 13, ivy there
    // 103.
    view.SetMultiplyOrder(cell.y + order);
    return view;
}

GameEntity* ItemEntityService::CreateTeleport(Vec2i cell, const Element& element, Start start) {
    // What stands behind an end's mouth is pinned there.
    const bool isEnter = element.TeleportType == TeleportType::Enter;
    // Looks one row below an entrance and one row above an exit: for an end at row 4, that is row
    // 5 or row 3. Only a neighbour that already exists can be pinned, and a blocking hole keeps
    // its kind.
    GameEntity* neighbor = _gameContext->GetEntityWithItemPosition(cell + Vec2i(0, isEnter ? 1 : -1));
    if (neighbor && !neighbor->IsCell(TypeCell::none))
        neighbor->Replace<GameBoardElementComponent>(TypeCell::notMovable);

    auto& view = RequireView<TeleportView>(CreateView(ViewName(Type::Teleport)));
    view.SetMode(isEnter);
    view.SetOrder(-cell.y);
    PlaceView(view, cell, start);
    view.Entity()->Add<TeleportComponent>(element.TeleportType, element.TeleportIndex, cell);

    // The teleport itself claims no cell. What shares its cell is made as an element of its own,
    // or as an empty marker if nothing is configured, and goes through CreateElement so that it is
    // also marked busy.
    CreateElement(element.ChildElement ? *element.ChildElement : Element::Of(Type::EmptyCell), cell);
    return view.Entity();
}

GameEntity* ItemEntityService::CreateDetonatorChild(Vec2i cell, const Element& element) {
    // The element underneath is only recorded, not built. The marker returned does not claim the
    // cell, so it cannot push out a holder.
    _services->Get<IWallService>().AddDetonatorChild(element, cell);
    return CreateEmptyItemWithLocalPosition(cell);
}

GameEntity* ItemEntityService::CreateEmptyItemWithItemPosition(Vec2i cell) { return CreateHole(cell, TypeCell::none); }

GameEntity* ItemEntityService::CreateFlyItem(Vec2i cell) {
    GameEntity* hole = CreateHole(cell, TypeCell::fly);
    // The real board point of the cell, unlike that of an empty marker.
    hole->Add<ItemLocalPositionComponent>(_board->ConvertToLocalPosition(cell));
    _passThrough.emplace(cell.x, cell.y);
    return hole;
}

// Has no view and does not come from the pool. The kind decides how columns fill: with a blocking
// hole at row 3, FillSystem looks only at rows 2 to 0, whereas a fly hole lets it go on below.
GameEntity* ItemEntityService::CreateHole(Vec2i cell, TypeCell kind) {
    GameEntity* hole = _gameContext->CreateEntity();
    hole->Add<GameBoardElementComponent>(kind);
    TakeCell(*_gameContext, *hole, cell);
    return hole;
}

GameEntity* ItemEntityService::CreateEmptyItemWithLocalPosition(Vec2i cell) {
    GameEntity* marker = _gameContext->CreateEntity();
    marker->Add<GameBoardElementComponent>(TypeCell::empty);
    marker->Add<ItemLocalPositionComponent>(Vec2(cell));  // The cell itself, not its centre: no tap finds a marker.
    return marker;
}

GameEntity* ItemEntityService::CreatePowerUp(ElementTypes type, Vec2i cell, ElementColors color) {
    switch (type) {
        case Type::LineVert: return CreateLinePowerUp(cell, Orientation::Vertical);
        case Type::LineHor: return CreateLinePowerUp(cell, Orientation::Horizontal);
        case Type::ColorBomb: return CreateColorPowerUp(cell, color);
        default: return CreateRadialBomb(cell);
    }
}

GameEntity* ItemEntityService::CreateRadialBomb(Vec2i cell) {
    GameEntity* bomb = CreateBasicPowerUp(cell, Type::Bomb).Entity();
    bomb->Add<BombComponent>();
    TakeCell(*_gameContext, *bomb, cell);
    _sounds->Play(SoundName::RadialPUFuze, 1, true);
    return bomb;
}

GameEntity* ItemEntityService::CreateLinePowerUp(Vec2i cell, Orientation orientation, bool addItemPosition) {
    // Its type says nothing of the way it points, which changes from move to move.
    auto& view = RequireView<LineBombView>(CreateBasicPowerUp(cell, Type::LineHor));
    view.SetInstantDirection(orientation);
    GameEntity* rocket = view.Entity();
    rocket->Add<RocketComponent>(false, orientation);
    // Without a claim the rocket has no item position, so gravity ignores it and the present
    // holder keeps the cell.
    if (addItemPosition) TakeCell(*_gameContext, *rocket, cell);
    return rocket;
}

GameEntity* ItemEntityService::CreateLinePowerUpRandomDirection(Vec2i cell) {
    return CreateLinePowerUp(cell, _random->GetLinePowerUpDirection());
}

GameEntity* ItemEntityService::CreateColorPowerUp(Vec2i cell, ElementColors color, int order) {
    // Super is tested by name because a compass must aim at a plain colour. This comes first, as
    // the component and the sprite both use the result.
    if (!IsCubeColor(color) || color == ElementColors::Super) color = _random->GetElementColor();
    auto& view = RequireView<ColorItemView>(CreateBasicPowerUp(cell, Type::ColorBomb));
    GameEntity* compass = view.Entity();
    compass->Add<ColorCompassComponent>(false, color);
    TakeCell(*_gameContext, *compass, cell);

    view.SetSpriteColor(color);
    view.SetLayer(LayerConstants::PowerUp);
    // Replaces the row-based order set by CreateBasicPowerUp. NoOrder is the lowest int, so zero
    // and ordinary negative orders can still be requested.
    if (order != NoOrder) view.SetRenderersOrderDirect(order);
    return compass;
}

void ItemEntityService::CreateCrossFireworkCreateLinePowerUp(Vec2i cell) {
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        GameEntity* rocket = CreateLinePowerUp(cell, orientation, false);
        rocket->Add<PowerUpAnimationComponent>(Combination::CrossFireworksAbility, false, false);
        rocket->Replace<CollisionAnimationComponent>(TypeCollision::Ability);
        _views->Pool().Get(rocket)->SetLayer(LayerConstants::PowerUp);
    }
}

// Leaves claiming the cell to the caller, since the rockets of the cross booster must not take it.
// Callers also add the component that tells which power-up it is.
BaseItemView& ItemEntityService::CreateBasicPowerUp(Vec2i cell, ElementTypes type) {
    const std::string name = ViewName(type);
    BaseItemView& view = CreateView(name);
    view.Object().SetActive(true);

    GameEntity& entity = *view.Entity();
    entity.Add<GameBoardElementComponent>(TypeCell::busy);
    AddElementBasics(entity, type);
    entity.Set<MovableComponent>(true);
    entity.Add<PowerUpComponent>();
    entity.Add<AssetComponent>(name);
    entity.Add<FireworkTargetComponent>(InteractionType::CollisionAnimation);

    PlaceView(view, cell, {});
    view.SetAnimation(ItemAnimationsConstants::BORN);
    view.SetOrder(-cell.y);
    // Its bursts come from the board's pool, as those of every other element do.
    _services->Get<ParticleAnimatorService>().AddSpawnListener(view.ParticleAnimator(), ElementColors::None);
    return view;
}

void ItemEntityService::PushEntity(GameEntity* entity) {
    if (!entity || entity->Has<GoalComponent>()) return;
    // The colour is read here, so the report has to come before the entity goes back for reuse.
    // Goal entities are neither reported nor pooled by this call.
    DailyTaskEvent(*entity);
    _views->Pool().Push(entity);
}

void ItemEntityService::DailyTaskEvent(const GameEntity& entity) const {
    // Once the finalization has finished, cleared cubes no longer advance the daily tasks.
    if (!_finalization->Finish()) Report(CollectTaskOf(entity.CubeColor()));
}

void ItemEntityService::DailyTaskEvent(const GameEntity& entity, TypeCollision typeCollision) const {
    if (!_finalization->Finish() && typeCollision != TypeCollision::none) Report(UseTaskOf(entity));
}

std::string ItemEntityService::ViewName(ElementTypes type) {
    // Power-ups are named by their power-up kind, so this test precedes the fallback to the
    // element type.
    if (const PowerUp kind = PowerUpTypeService::ConvertToPowerUp(type); kind != PowerUp::None) return ToLower(kind);
    if (type == Type::ClayEmpty || type == Type::ClayAim) return ToLower(Type::Clay);
    if (type == Type::PopcornGenerator) return ToLower(Type::Pump);

    const bool isSkinned = type == Type::DropElement || type == Type::BigDropElement;
    // Only the two drop elements can be skinned; without a configured skin they use their type
    // name like the rest.
    const std::string skin = isSkinned ? Config::Instance().GetSkin(type) : "";
    return skin.empty() ? ToLower(type) : skin;
}

BaseItemView& ItemEntityService::CreateView(const std::string& name) {
    BaseItemView* view = _views->Pool().Pop(name);
    // Must not return, because the pointer is dereferenced next. Callers can therefore use the
    // reference unchecked.
    if (!view) ThrowViewNotCreated(name);
    return *view;
}

void ItemEntityService::PlaceView(BaseItemView& view, Vec2i cell, Start start) {
    // The same point goes to the view and the component. For a spawned element it lies above the
    // board while the claimed cell is already the landing cell; the two differ until the view has
    // fallen.
    const Vec2 point = start.value_or(_board->ConvertToLocalPosition(cell));
    view.SetPosition(Vec3(point, 0));
    view.Entity()->Add<ItemLocalPositionComponent>(point);
}

}  // namespace hv::engine
