#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"
#include "engine/model/SoundName.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/core/Math.hpp"
#include "platform/ecs/ComponentList.hpp"

namespace hv {
class SceneObject;
}

namespace hv::engine {

class GameEntity;
struct Element;

using Entities = std::vector<GameEntity*>;

struct PositionCell {
    int X = 0;
    int Y = 0;
};

struct Cell {
    engine::TypeCell TypeCell = engine::TypeCell::none;
    PositionCell Position;
};

/// Which of a clay tile's eight neighbours are clay too.
struct ClayNeighborsModel {
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Botton = false;
    bool LeftTopCorner = false;
    bool RightTopCorner = false;
    bool LeftBottomCorner = false;
    bool RightBottomCorner = false;
};

/// Hears once a frame that its entity has a new cell.
class IItemPositionListener {
public:
    virtual void OnItemPosition(GameEntity* entity, Vec2i position) = 0;

protected:
    ~IItemPositionListener() = default;
};

class IEntitiAtGameBoardListener {
public:
    virtual void OnEntitiAtGameBoard(GameEntity* entity, const Entities& items, const std::vector<Cell>& cells) = 0;

protected:
    ~IEntitiAtGameBoardListener() = default;
};

// The board entity

/// The geometry. `LeftUpPosField` is the centre of cell (0, 0).
struct GameBoardComponent {
    int Columns = 0;
    int Rows = 0;
    int VisibleRows = 0;
    float WidthItem = 0;
    float HeightItem = 0;
    Vec2 LeftUpPosField{0};
    Vec2 RightDownPosField{0};
};

/// The activities in progress, and those that have ended since the board last left idle.
struct GameBoardStateComponent {
    ActiveState State = ActiveState::None;
    ActiveState CompletedState = ActiveState::None;
};

/// The last match that the player started, and the tapped cell. Making one writes it to the log.
struct InputMatch {
    InputMatch(engine::TypeMatch type, engine::NameMatch name, Vec2 inputPosition);

    engine::TypeMatch TypeMatch;
    engine::NameMatch NameMatch;
    Vec2 InputPosition;
};

/// A board-wide list of entities and cells, announced to its listeners.
struct EntitiAtGameBoardComponent {
    Entities Item;
    std::vector<engine::Cell> Cell;
};

struct EntitiAtGameBoardListenerComponent {
    std::vector<IEntitiAtGameBoardListener*> value;
};

// What an element is and where it stands

struct ElementTypeComponent {
    ElementTypes Value = ElementTypes::None;
};

/// The key of the sprite and the template, such as "cellblue".
struct AssetComponent {
    std::string ResourceId;
};

struct GameBoardElementComponent {
    engine::TypeCell TypeCell = engine::TypeCell::none;
};

/// The cell that the entity holds: column from the left, row from the top. At most one entity holds a cell.
struct ItemPositionComponent {
    Vec2i Value{0};
};

struct ItemPositionListenerComponent {
    std::vector<IItemPositionListener*> value;
};

/// The cell that the element held before its last move.
struct ItemPreviousPosition {
    Vec2i Value{0};
};

/// The view's place in board units. Overlays, which hold no cell, are found by it.
struct ItemLocalPositionComponent {
    Vec2 Value{0};
};

/// The extent in cells of a multi-cell element.
struct Size {
    int X = 1;
    int Y = 1;
};

/// The parts of a multi-cell element, or the rockets of a line power-up that is being fired.
struct ChildsComponent {
    Entities Childs;
};

/// The entity that owns this part.
struct ParentComponent {
    GameEntity* Value = nullptr;
};

/// The level element that a cage, wall, detonator or clay tile holds.
struct ChildComponent {
    std::shared_ptr<Element> Value;
};

/// The colour of a cube. Only cubes have it.
struct ColorComponent {
    ElementColors Value = ElementColors::None;
    PossiblePowerUpTypes PossiblePowerUpType = PossiblePowerUpTypes::None;
};

/// The colour of anything that is not a cube.
struct ElementColorComponent {
    ElementColors Value = ElementColors::None;
};

/// The hits that a layered element takes after the next one; below 0 it is destroyed.
struct GradationComponent {
    int RemainingCount = 0;
};

/// The element stands in for another while its own type and colour are removed.
struct MockComponent {
    ElementTypes elementType = ElementTypes::None;
};

// What is happening to an element

/// It can take part in matches and taps now.
struct InteractiveComponent {};

/// It falls under gravity.
struct MovableComponent {};

struct FallingComponent {};

struct TeleportingComponent {};

/// It is being destroyed by its normal path.
struct DestroyComponent {};

/// It is removed without its normal reaction to a hit.
struct ForceDestroyComponent {};

/// It is being collected for a goal.
struct GoalComponent {};

/// It has just appeared; fill and fall run again.
struct SpawnElementComponent {};

/// Its arrival makes the reshuffle check run again.
struct UpdateFieldOnAddComponent {};

/// Its removal makes fill and fall run again.
struct UpdateFieldOnRemoveComponent {};

/// It reacts to taps. `IsClicked` marks a tap that nothing has handled yet.
struct TouchItemComponent {
    bool IsClicked = false;
};

/// It has been hit and must play its reaction.
struct CollisionAnimationComponent {
    engine::TypeCollision TypeCollision = engine::TypeCollision::none;
};

/// The hits that a generator has taken since its systems last ran.
struct CollisionsComponent {
    int count = 0;
};

struct FireworkTargetComponent {
    InteractionType type = InteractionType::None;
};

struct DontDestroyOnMatchComponent {
    bool IsActive = false;
};

/// A running straight movement of a view along one axis. The callback hears each cell that the view enters.
struct MoveableComponent {
    Handle<SceneObject> transform;
    Delegate<void(Vec2i)> onItemPositionChangeCallback;
    Orientation orientation = Orientation::Vertical;
    Direction direction = Direction::Down;
    float time = 0;
    float startSpeed = 0;
    float acceleration = 0;
    float startPosition = 0;
    float targetPosition = 0;
};

// Cubes and power-ups

/// A cube.
struct CellComponent {
    bool IsMergingToPowerUp = false;
};

/// A cube without a colour.
struct SuperCellComponent {
    bool IsActive = false;
    PossiblePowerUpTypes PossiblePowerUpType = PossiblePowerUpTypes::None;
};

/// Any power-up; active while it fires.
struct PowerUpComponent {
    bool IsActive = false;
};

/// A line power-up.
struct RocketComponent {
    bool IsActive = false;
    Orientation orientation = Orientation::Horizontal;
};

struct BombComponent {
    bool IsActive = false;
};

struct ColorCompassComponent {
    bool IsActive = false;
    ElementColors Value = ElementColors::None;
};

/// A power-up that takes part in a combination; the others fly to the head.
struct PowerUpAnimationComponent {
    engine::Combination Combination = engine::Combination::None;
    bool IsHead = false;
    bool IsTouch = false;
};

/// Where a power-up came from. One made from a group does not have it.
struct CreatePowerUpTypeComponent {
    ElementCreateType Type = ElementCreateType::InitializationField;
};

// Blockers and collectibles

struct AdditionalMovesComponent {
    int MovesCount = 0;
};

/// A souvenir ball or popcorn.
struct BallComponent {
    ElementTypes Type = ElementTypes::None;
    SoundName DestroySound = SoundName::SouvenirBallDestroy;
};

/// Neighbouring billboards of one index form a chain.
struct BillboardComponent {
    int index = 0;
    bool isActive = false;
};

/// An overlay on the element at `position`.
struct BubbleComponent {
    Vec2i position{0};
};

/// An overlay on the element at `position`.
struct Ivy {
    Vec2i position{0};
};

struct CageComponent {
    bool IsActive = false;
};

/// The layers left of a caged element; fireworks can lower them through the cage.
struct CageChildGradation {
    int Count = 0;
    bool Changed = false;
};

/// The layers of a caged element when the cage was made.
struct ChildGradationComponent {
    int count = 0;
};

struct ChocolateComponent {
    ElementCreateType CreateType = ElementCreateType::InitializationField;
};

/// A cell that spreading chocolate is taking in this move.
struct TempChocolateComponent {
    bool IsActive = false;
};

struct ClayComponent {
    bool Active = false;
};

struct ClayGradationComponent {
    bool ReplaceGradationByCube = false;
};

struct ClayNeighborsModelComponent {
    ClayNeighborsModel value;
};

/// The lanterns that are still lit, and the one that goes out next.
struct ColoredLanternsComponent {
    std::vector<ElementColors> ContainColors;
    ElementColors DestroyItemColor = ElementColors::None;
};

/// An element that grows back after a move in which it was not hit.
struct ConsistentMatchableComponent {
    bool IsMatched = false;
    int MaxGradationValue = 0;
};

/// It collects cubes of one colour, then blows the walls of its index.
struct DetonatorComponent {
    int Index = 0;
    ElementColors Color = ElementColors::None;
    int RemainingCubes = 0;
};

struct WallComponent {
    int Index = 0;
};

struct DiamondComponent {
    bool IsOpen = false;
};

/// A collectible that must reach an exit.
struct DropDownComponent {
    engine::ElementTypes ElementTypes = engine::ElementTypes::None;
    bool IsActive = false;
    Vec2 DropDownPoint{-1};
};

/// The cubes that a space rocket has collected and needs.
struct FillableComponent {
    int progress = 0;
    int target = 0;
};

/// `index` orders the rockets when cleared cubes are shared out.
struct SpaceRocketComponent {
    int index = 0;
    Direction direction = Direction::Up;
    ElementColors color = ElementColors::None;
};

struct FireworksComponent {
    bool IsActive = false;
};

/// A generator of bubbles, popcorn or balls.
struct GeneratorElementsComponent {
    bool IsActive = false;
    bool WasTriggeredByPowerUp = false;
};

/// A generator of goal items, and the template of the item.
struct GeneratorGoalsComponent {
    bool isActive = false;
    std::string prefabName;
};

struct LogComponent {
    int Index = 0;
};

/// What a barrel releases.
struct PowerUpToSpawnComponent {
    ElementTypes Type = ElementTypes::None;
    ElementColors CompassColor = ElementColors::None;
};

/// The cells on which it spawns bubbles when destroyed.
struct SoapComponent {
    std::vector<Vec2i> spawnPositions;
};

struct StaticBlockerComponent {
    bool IsActive = false;
};

/// The index pairs an entrance with its exit.
struct TeleportComponent {
    TeleportType Type = TeleportType::Enter;
    int TeleportIndex = 0;
    Vec2i Position{0};
};

struct UfoComponent {
    bool CheckInteractive = false;
    bool HasBottomDestroyItem = false;
    bool IsMoveUpAnimation = false;
};

struct GameComponentsLookup
    : ecs::ComponentList<
          AdditionalMovesComponent, AssetComponent, BallComponent, BillboardComponent, BombComponent, BubbleComponent,
          CageChildGradation, CageComponent, CellComponent, ChildComponent, ChildGradationComponent, ChildsComponent,
          ChocolateComponent, ClayComponent, ClayGradationComponent, ClayNeighborsModelComponent,
          CollisionAnimationComponent, CollisionsComponent, ColorCompassComponent, ColorComponent,
          ColoredLanternsComponent, ConsistentMatchableComponent, CreatePowerUpTypeComponent, DestroyComponent,
          DetonatorComponent, DiamondComponent, DontDestroyOnMatchComponent, DropDownComponent, ElementColorComponent,
          ElementTypeComponent, EntitiAtGameBoardComponent, EntitiAtGameBoardListenerComponent, FallingComponent,
          FillableComponent, FireworksComponent, FireworkTargetComponent, ForceDestroyComponent, GameBoardComponent,
          GameBoardElementComponent, GameBoardStateComponent, GeneratorElementsComponent, GeneratorGoalsComponent,
          GoalComponent, GradationComponent, InputMatch, InteractiveComponent, ItemLocalPositionComponent,
          ItemPositionComponent, ItemPositionListenerComponent, ItemPreviousPosition, Ivy, LogComponent, MockComponent,
          MovableComponent, MoveableComponent, ParentComponent, PowerUpAnimationComponent, PowerUpComponent,
          PowerUpToSpawnComponent, RocketComponent, Size, SoapComponent, SpaceRocketComponent, SpawnElementComponent,
          StaticBlockerComponent, SuperCellComponent, TeleportComponent, TeleportingComponent, TempChocolateComponent,
          TouchItemComponent, UfoComponent, UpdateFieldOnAddComponent, UpdateFieldOnRemoveComponent, WallComponent> {};

}  // namespace hv::engine
