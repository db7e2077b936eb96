/*
 * Turns the editor's element types, colours and directions into their names, and names back into
 * element types and colours. Each enum has a constant table in which an entry's position gives the
 * constant's number, so NameOf is a bounds-checked index and the parsers are a linear search that
 * turns the position back into a number. The tables are the only state and are never written, so
 * calls may come in any order. The returned views point at string literals and stay valid for the
 * whole run.
 */
#include "editor/common/EditorTypes.hpp"

#include <algorithm>

namespace hv::editor {
namespace {

// Order is the contract here: the entry at position n must be the name of the ElementType numbered
// n, so "Clay" sits at 14 and "FusionBomb" at 54. A new constant needs its name at the same
// position and a larger ElementTypeCount. An extra name does not compile, but a forgotten one
// does: the last entry is then left empty, and names after the gap move down by one.
constexpr std::array<std::string_view, ElementTypeCount> ElementTypeNames{"Cell",
                                                                          "DisabledCellPassable",
                                                                          "DisabledCellNotPassable",
                                                                          "EmptyCell",
                                                                          "Bomb",
                                                                          "LineVert",
                                                                          "LineHor",
                                                                          "ColorBomb",
                                                                          "DropElement",
                                                                          "BigDropElement",
                                                                          "Ball",
                                                                          "StaticBlocker",
                                                                          "Bubble",
                                                                          "ColoredBall",
                                                                          "Clay",
                                                                          "ClayEmpty",
                                                                          "ClayAim",
                                                                          "BigGoal",
                                                                          "Chocolate",
                                                                          "Cage",
                                                                          "ColoredBall2",
                                                                          "Ufo",
                                                                          "BoxOfSweets",
                                                                          "SuitCase",
                                                                          "EndGoals",
                                                                          "EndGoalsBigDrop",
                                                                          "None",
                                                                          "Clock",
                                                                          "SuperCell",
                                                                          "Generator",
                                                                          "Teleport",
                                                                          "SameBoxOfSweets",
                                                                          "ColoredCrate",
                                                                          "Fireworks",
                                                                          "GeneratorBubble",
                                                                          "Wall",
                                                                          "Detonator",
                                                                          "DetonatorChild",
                                                                          "AdditionalMoves",
                                                                          "GiantPinata",
                                                                          "MetalCrate",
                                                                          "Barrel",
                                                                          "Mole",
                                                                          "Soap",
                                                                          "Pinata",
                                                                          "Pump",
                                                                          "Diamond",
                                                                          "SpaceRocket",
                                                                          "Popcorn",
                                                                          "PopcornGenerator",
                                                                          "Billboard",
                                                                          "Ivy",
                                                                          "Birdhouse",
                                                                          "Log",
                                                                          "FusionBomb"};

// From FromGroupColor (-3) to Super (6).
constexpr std::array<std::string_view, 10> ColorNames{"FromGroupColor", "None",   "Rnd", "Blue",   "Green",
                                                      "Orange",         "Purple", "Red", "Yellow", "Super"};

// Direction starts at 0 and has no gaps, so its number is the position without any shift: Left is
// 3 and None is 4.
constexpr std::array<std::string_view, 5> DirectionNames{"Top", "Right", "Bottom", "Left", "None"};

}  // namespace

std::string_view NameOf(ElementType type) {
    const auto index = static_cast<int>(type);
    // The lower bound is tested on the signed number, before the cast to size_t would turn a
    // negative one into a huge index. 54 gives "FusionBomb"; 55 and -1 both give an empty view.
    return index >= 0 && index < ElementTypeCount ? ElementTypeNames[static_cast<size_t>(index)] : std::string_view();
}

// Inverse of NameOf for every listed type: "Bomb" is found at position 4 and becomes
// ElementType::Bomb. An unknown name gives nullopt, which keeps it apart from "None", a real
// element type with the number 26.
std::optional<ElementType> ParseElementType(std::string_view name) {
    const auto* found = std::ranges::find(ElementTypeNames, name);
    if (found == ElementTypeNames.end()) return std::nullopt;
    // The distance from the start of the table is the enum's number, which holds only while the
    // table follows the enum's order.
    return static_cast<ElementType>(found - ElementTypeNames.begin());
}

std::string_view NameOf(ElementColor color) {
    // Colours start at -3, so adding 3 moves them to positions from 0: FromGroupColor goes to 0,
    // Blue to 3 and Super to 9. ParseElementColor subtracts the same 3, and the two must change
    // together if a colour is added below FromGroupColor.
    const int index = static_cast<int>(color) + 3;
    // A number below -3 is still negative after the shift and gives an empty view, as does one
    // above 6.
    return index >= 0 && index < static_cast<int>(ColorNames.size()) ? ColorNames[static_cast<size_t>(index)]
                                                                     : std::string_view();
}

// Matches the whole name with letter case, so "Red" parses and "red" gives nullopt. "None" here is
// the colour -2, not the element type of the same name.
std::optional<ElementColor> ParseElementColor(std::string_view name) {
    const auto* found = std::ranges::find(ColorNames, name);
    if (found == ColorNames.end()) return std::nullopt;
    // The subtraction is done in int because the result can be negative: "Red" at position 7
    // becomes 4, and "Rnd" at position 2 becomes -1.
    return static_cast<ElementColor>(static_cast<int>(found - ColorNames.begin()) - 3);
}

std::string_view NameOf(Direction direction) {
    const auto index = static_cast<int>(direction);
    // The limit comes from the table's own size, so a number outside 0 to 4 gives an empty view
    // instead of a read past the end.
    return index >= 0 && index < static_cast<int>(DirectionNames.size()) ? DirectionNames[static_cast<size_t>(index)]
                                                                         : std::string_view();
}

}  // namespace hv::editor
