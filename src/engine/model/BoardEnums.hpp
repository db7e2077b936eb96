#pragma once

#include "platform/records/Enum.hpp"

namespace hv::engine {

/// What an entity makes of its cell.
enum class TypeCell {
    none,        ///< A hole that blocks.
    empty,       ///< A free cell's marker, or an element that is being removed.
    busy,        ///< An element that gravity moves.
    fly,         ///< A hole that elements fall through.
    notMovable,  ///< An element that stays on its cell.
    Destroy
};
HV_ENUM(TypeCell, none, empty, busy, fly, notMovable, Destroy)

/// The activities of the board; several may run at once.
enum class ActiveState {
    None = 0,
    Match = 1,
    PowerUp = 2,
    Ability = 4,
    PowerUpMatch = 8,
    Fireworks = 16,
    SpaceRocket = 32,
    SpawningElements = 64,
    Shuffling = 128,
    Finalization = 256
};
HV_ENUM(ActiveState, None, Match, PowerUp, Ability, PowerUpMatch, Fireworks, SpaceRocket, SpawningElements, Shuffling,
        Finalization)

constexpr ActiveState operator|(ActiveState a, ActiveState b) {
    return static_cast<ActiveState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ActiveState operator&(ActiveState a, ActiveState b) {
    return static_cast<ActiveState>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ActiveState operator~(ActiveState a) { return static_cast<ActiveState>(~static_cast<int>(a)); }

/// Whether every bit of `flag` is set, so `None` is always present.
constexpr bool HasFlag(ActiveState source, ActiveState flag) { return (source & flag) == flag; }

/// What hit an element; `none` is a tapped group.
enum class TypeCollision { none, LinePowerUp, RadialPowerUp, ColorPowerUp, Ability, SpaceRocket };
HV_ENUM(TypeCollision, none, LinePowerUp, RadialPowerUp, ColorPowerUp, Ability, SpaceRocket)

enum class TypeMatch { Regular, PowerUp, MergePowerUp };
HV_ENUM(TypeMatch, Regular, PowerUp, MergePowerUp)

enum class NameMatch {
    Cube,
    LineBomb,
    RadialBomb,
    TwoLineBomb,
    BigRadialBomb,
    LineAndRadialBomb,
    ColorBomb,
    BigColorBomb,
    ColorAndLineBomb,
    ColorAndRadialBomb
};
HV_ENUM(NameMatch, Cube, LineBomb, RadialBomb, TwoLineBomb, BigRadialBomb, LineAndRadialBomb, ColorBomb, BigColorBomb,
        ColorAndLineBomb, ColorAndRadialBomb)

enum class Orientation { Horizontal, Vertical };
HV_ENUM(Orientation, Horizontal, Vertical)

enum class PowerUp { None, RadialBomb, LinePowerUp, ColorCompass };
HV_ENUM(PowerUp, None, RadialBomb, LinePowerUp, ColorCompass)

/// How a launched firework acts on its target.
enum class InteractionType { None, Default, Collisions, CollisionAnimation, GradationDecrease };
HV_ENUM(InteractionType, None, Default, Collisions, CollisionAnimation, GradationDecrease)

/// How an element came to the board.
enum class ElementCreateType { InitializationField, Match, Wall, Cage, Sand, Barrel, EventOrBuy };
HV_ENUM(ElementCreateType, InitializationField, Match, Wall, Cage, Sand, Barrel, EventOrBuy)

/// The power-up that a group of cubes would make.
enum class PossiblePowerUpTypes { None, Line, Range, Color };
HV_ENUM(PossiblePowerUpTypes, None, Line, Range, Color)

/// The merges of two power-ups, and the two boosters that place power-ups.
enum class Combination {
    BigRadialBomb,
    TwoRocket,
    RadialBombLineRocket,
    ColorCompassLineBomb,
    ColorCompassRadialBomb,
    BigColorCompass,
    CrossFireworksAbility,
    RocketMakerAbility,
    None
};
HV_ENUM(Combination, BigRadialBomb, TwoRocket, RadialBombLineRocket, ColorCompassLineBomb, ColorCompassRadialBomb,
        BigColorCompass, CrossFireworksAbility, RocketMakerAbility, None)

}  // namespace hv::engine
