#pragma once

#include <string>
#include <vector>

#include "engine/model/BoardComponents.hpp"
#include "engine/model/SoundName.hpp"

// Blockers and collectibles.
namespace hv::engine {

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

}  // namespace hv::engine
