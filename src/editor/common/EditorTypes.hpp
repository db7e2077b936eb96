#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hv::editor {

/// What an element of a level document is, written into the document as its number. The numbers 0 to 53 are the
/// game's own element numbers; the names are the editor's, and they are also the ids of the element catalogue.
enum class ElementType : int32_t {
    Cell = 0,
    DisabledCellPassable = 1,
    DisabledCellNotPassable = 2,
    EmptyCell = 3,
    Bomb = 4,
    LineVert = 5,
    LineHor = 6,
    ColorBomb = 7,
    DropElement = 8,
    BigDropElement = 9,
    Ball = 10,
    StaticBlocker = 11,
    Bubble = 12,
    ColoredBall = 13,
    Clay = 14,
    ClayEmpty = 15,
    ClayAim = 16,
    BigGoal = 17,
    Chocolate = 18,
    Cage = 19,
    ColoredBall2 = 20,
    Ufo = 21,
    BoxOfSweets = 22,
    SuitCase = 23,
    EndGoals = 24,
    EndGoalsBigDrop = 25,
    None = 26,
    Clock = 27,
    SuperCell = 28,
    Generator = 29,
    Teleport = 30,
    SameBoxOfSweets = 31,
    ColoredCrate = 32,
    Fireworks = 33,
    GeneratorBubble = 34,
    Wall = 35,
    Detonator = 36,
    DetonatorChild = 37,
    AdditionalMoves = 38,
    GiantPinata = 39,
    MetalCrate = 40,
    Barrel = 41,
    Mole = 42,
    Soap = 43,
    Pinata = 44,
    Pump = 45,
    Diamond = 46,
    SpaceRocket = 47,
    Popcorn = 48,
    PopcornGenerator = 49,
    Billboard = 50,
    Ivy = 51,
    Birdhouse = 52,
    Log = 53,
    FusionBomb = 54,
};

inline constexpr int ElementTypeCount = 55;

/// The constant's name: "Cell" for 0, "ClayEmpty" for 15. Empty for a number that names no constant.
std::string_view NameOf(ElementType type);
/// The constant of that exact name (letter case counts), if there is one.
std::optional<ElementType> ParseElementType(std::string_view name);

/// An element's colour. The seven from Blue to Super are the keys of every table of colour shares.
enum class ElementColor : int32_t {
    FromGroupColor = -3,
    None = -2,
    Rnd = -1,
    Blue = 0,
    Green = 1,
    Orange = 2,
    Purple = 3,
    Red = 4,
    Yellow = 5,
    Super = 6,
};

/// Blue to Super, in order.
inline constexpr std::array<ElementColor, 7> ShareColors{
    ElementColor::Blue, ElementColor::Green,  ElementColor::Orange, ElementColor::Purple,
    ElementColor::Red,  ElementColor::Yellow, ElementColor::Super};

std::string_view NameOf(ElementColor color);
std::optional<ElementColor> ParseElementColor(std::string_view name);

enum class Direction : int32_t { Top = 0, Right = 1, Bottom = 2, Left = 3, None = 4 };

std::string_view NameOf(Direction direction);

/// Whether a position of the field is a board cell.
enum class CellState : int32_t { None = 0, Empty = 1 };

/// What a tap on the field does.
enum class EditorBehaviour : int32_t { AddElement = 0, RemoveElement = 1, ChangeCell = 2 };

enum class TeleportType : int32_t { Enter = 0, Exit = 1 };
enum class TeleportMode : int32_t { In = 0, Out = 1 };
enum class LogElementType : int32_t { Undefined = 0, Head = 1, Body = 2, Tail = 3 };
enum class OperationResultStatus : int32_t { Success = 0, Failed = 1 };

/// A position of the field: x is the row (0 at the top), y the column.
struct FieldPoint {
    int x = 0;
    int y = 0;

    bool operator==(const FieldPoint&) const = default;
    auto operator<=>(const FieldPoint&) const = default;
};

}  // namespace hv::editor
