/*
 * Supplies the vocabulary for converting older levels: the spellings of kinds and sub-kinds, a
 * text test over them, and two readers for the colours and numbers within such words. Pattern
 * compares a name with a word, either whole or as a part of it, while ColorByName and
 * TrailingNumber turn text into values. The constants must keep their spelling and letter case,
 * since level data is compared with them.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/config/legacy/LegacyLevelConfig.hpp"

// The words of the older level format, and the ways in which it hides numbers and colours in them.
namespace hv::engine::legacy {

// Kinds.
inline constexpr std::string_view CELL = "cell";
inline constexpr std::string_view EMPTY_CELL = "emptyCell";
inline constexpr std::string_view MULTI_CELL = "multiCells";
inline constexpr std::string_view GOALS = "goals";
inline constexpr std::string_view OBSTACLE = "obstacle";
inline constexpr std::string_view GENERATOR = "generator";
inline constexpr std::string_view UFO = "ufo";
inline constexpr std::string_view TELEPORT_IN = "teleportIn";
inline constexpr std::string_view TELEPORT_OUT = "teleportOut";
inline constexpr std::string_view WALL = "wall";
inline constexpr std::string_view DETONATOR = "detonator";
inline constexpr std::string_view ADDITIONALMOVES = "additionalMoves";
inline constexpr std::string_view END_GOALS = "endGoals";
inline constexpr std::string_view END_DROP_MULTICELL = "endDropMultiCell";
inline constexpr std::string_view DROPITEM = "dropItem";
// Contains DROPITEM, so a partial test for that word accepts this kind too.
inline constexpr std::string_view DROPITEMCELL = "dropItemCell";

// Sub-kinds. A number follows those that end in an underscore.
inline constexpr std::string_view LINE_VERT = "lineVert";
inline constexpr std::string_view LINE_HOR = "lineHor";
inline constexpr std::string_view COLOR_BOMB = "colorBomb";
// Not found within "colorBomb", whose B is a capital.
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view BIG_DROP_ELEMENT = "BigDropElement_";
inline constexpr std::string_view BIG_CAKE = "BigCake_";
inline constexpr std::string_view BOX_OF_SWEETS = "BoxOfSweets_";
// Contains BOX_OF_SWEETS, so a partial test for that word accepts "SameBoxOfSweets_2" as well.
inline constexpr std::string_view SAME_BOX_OF_SWEETS = "SameBoxOfSweets_";
inline constexpr std::string_view GIANTPINATA = "GiantPinata_";
inline constexpr std::string_view BEACH_BALL = "BeachBall";
inline constexpr std::string_view POPCORN = "PopCorn";
inline constexpr std::string_view BRICK = "Brick_";
inline constexpr std::string_view BUBBLE = "Bubble";
inline constexpr std::string_view FISHING_CUPCAKE = "FishingCupcake";
inline constexpr std::string_view CHERRY = "Cherry";
inline constexpr std::string_view SPONGE_CAKE = "SpongeCake_";
inline constexpr std::string_view SPONGE_CAKE_EMPTY = "SpongeCakeEmpty_";
inline constexpr std::string_view CHOCOLATE = "Chocolate";
inline constexpr std::string_view JELLY = "Jelly_";
inline constexpr std::string_view COLOR_EGG = "ColorEgg";
inline constexpr std::string_view PEARL = "Pearl";
inline constexpr std::string_view CLOCK = "Clock_";
inline constexpr std::string_view COLORED_CRATE = "ColoredCrate_";
inline constexpr std::string_view FIREWORKS = "Fireworks_";
inline constexpr std::string_view METALCRATE = "MetalCrate_";
inline constexpr std::string_view BARREL = "Barrel";
inline constexpr std::string_view MOLE = "Mole";
inline constexpr std::string_view SOAP = "Soap";
// Also part of "GiantPinata_", so a partial test for this word accepts both.
inline constexpr std::string_view PINATA = "Pinata";
inline constexpr std::string_view DIAMOND = "Diamond";
inline constexpr std::string_view GENERATOR_AIM = "Aim";
// The same text as BUBBLE; the word alone cannot tell the two apart.
inline constexpr std::string_view GENERATOR_BUBBLE = "Bubble";
inline constexpr std::string_view PUMP = "Pump";
inline constexpr std::string_view COLOR = "color";
inline constexpr std::string_view GOALS_GOALS = "goals_goals";
// This word and those below join the OBSTACLE kind and a sub-kind with an underscore.
inline constexpr std::string_view OBSTACLE_BEACH_BALL = "obstacle_BeachBall";
inline constexpr std::string_view OBSTACLE_FISHING_CUPCAKE = "obstacle_FishingCupcake";
inline constexpr std::string_view OBSTACLE_COLOR_EGG = "obstacle_ColorEgg";
inline constexpr std::string_view OBSTACLE_PEARL = "obstacle_Pearl";
inline constexpr std::string_view OBSTACLE_SOAP = "obstacle_Soap";
inline constexpr std::string_view OBSTACLE_PINATA = "obstacle_Pinata";

/// A test of a kind or a sub-kind, for the rows of the conversion tables.
struct Pattern {
    // Not explicit, so a plain name can stand where a Pattern is wanted, and it is then compared
    // whole.
    constexpr Pattern(std::string_view whole) : text(whole) {}
    constexpr Pattern(std::string_view part, bool isPart) : text(part), isPart(isPart) {}

    // Both tests heed letter case. With JELLY, the whole test rejects "Jelly_2" and the partial
    // test accepts it.
    bool Matches(std::string_view name) const { return isPart ? name.find(text) != name.npos : name == text; }

    // A view, so the characters must outlive the pattern; the constants above do, being literals.
    std::string_view text;
    bool isPart = false;
};

constexpr Pattern Containing(std::string_view part) { return {part, true}; }
inline constexpr Pattern Any = Containing("");

/// The colour of that name in any letter case, or `fallback` for no name. Throws DataError for an unknown one.
ElementColors ColorByName(std::string_view name, ElementColors fallback = ElementColors::None);
// The number formed by all the digits at the end: "Jelly_12" gives 12 and not 2. The caller
// chooses what a missing number means; the converter takes 0 for a cell.
std::optional<int> TrailingNumber(std::string_view text);

}  // namespace hv::engine::legacy
