#pragma once

#include "platform/records/Enum.hpp"

// The enumerations whose numbers level files store: append to them, never reorder.
namespace hv::engine {

enum class ElementTypes {
    Cell,                     ///< An ordinary cube.
    DisabledCellPassable,     ///< A hole that elements fall through.
    DisabledCellNotPassable,  ///< A hole that blocks.
    EmptyCell,                ///< A cell that starts empty.
    Bomb,
    LineVert,
    LineHor,
    ColorBomb,
    DropElement,
    BigDropElement,
    Ball,
    StaticBlocker,
    Bubble,
    ColoredBall,
    Clay,
    ClayEmpty,
    ClayAim,
    BoxOfSweets,
    Chocolate,
    Cage,
    ColoredBall2,
    Ufo,
    ColoredLanterns,
    SuitCase,
    EndGoals,
    EndGoalsBigDrop,
    None,
    Clock,
    SuperCell,
    Generator,
    Teleport,
    SameColoredLanterns,
    ColoredCrate,
    Fireworks,
    GeneratorBubble,
    Wall,
    Detonator,
    DetonatorChild,
    AdditionalMoves,
    GiantPinata,
    MetalCrate,
    Barrel,
    Mole,
    Soap,
    Pinata,
    Pump,
    Diamond,
    SpaceRocket,
    PopCorn,
    PopcornGenerator,
    Billboard,
    Ivy,
    Birdhouse,
    Log,
};
HV_LONG_ENUM(ElementTypes, Cell, DisabledCellPassable, DisabledCellNotPassable, EmptyCell, Bomb, LineVert, LineHor,
             ColorBomb, DropElement, BigDropElement, Ball, StaticBlocker, Bubble, ColoredBall, Clay, ClayEmpty, ClayAim,
             BoxOfSweets, Chocolate, Cage, ColoredBall2, Ufo, ColoredLanterns, SuitCase, EndGoals, EndGoalsBigDrop,
             None, Clock, SuperCell, Generator, Teleport, SameColoredLanterns, ColoredCrate, Fireworks, GeneratorBubble,
             Wall, Detonator, DetonatorChild, AdditionalMoves, GiantPinata, MetalCrate, Barrel, Mole, Soap, Pinata,
             Pump, Diamond, SpaceRocket, PopCorn, PopcornGenerator, Billboard, Ivy, Birdhouse, Log)

enum class ElementColors {
    FromGroupColor = -3,  ///< The colour drawn for the cell's colour group.
    None,
    Rnd,  ///< Drawn when the element is created.
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow,
    Super,  ///< Cubes that all turn into power-ups when their group is large enough.
};
HV_ENUM(ElementColors, FromGroupColor, None, Rnd, Blue, Green, Orange, Purple, Red, Yellow, Super)

/// One of the colours that a cube on the board can have, Super included.
constexpr bool IsCubeColor(ElementColors color) {
    return color >= ElementColors::Blue && color <= ElementColors::Super;
}

enum class Direction { Up, Right, Down, Left };
HV_ENUM(Direction, Up, Right, Down, Left)

enum class TeleportType { Enter, Exit };
HV_ENUM(TeleportType, Enter, Exit)

}  // namespace hv::engine
