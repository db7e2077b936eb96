/*
 * Gathers names and values that the engine's code shares: log channels, sorting layers, animation
 * states and the tints of bursting elements. The constants are static constexpr members, hence
 * implicitly inline, so any number of sources can include them without a separate definition. Only
 * GetDestroyColor needs a body in a source file.
 */
#pragma once

#include "engine/model/ElementTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/records/Enum.hpp"

namespace hv::engine {

/// The channels of the engine's log lines.
enum class Channel {
    // The values follow from the order, from Log as 0 to Score as 13, so a channel inserted in the
    // middle shifts those after it.
    Log,
    Error,
    Warning,
    Exceptions,
    Prefab,
    Sprite,
    Sound,
    Info,
    PowerUpSystem,
    InputSystem,
    MechanicsSystem,
    InputMatch,
    Zirur2Services,
    Score
};
// Repeats the enumerators by hand, so a channel added above has to be added here too, or this list
// lacks it.
HV_ENUM(Channel, Log, Error, Warning, Exceptions, Prefab, Sprite, Sound, Info, PowerUpSystem, InputSystem,
        MechanicsSystem, InputMatch, Zirur2Services, Score)

struct FieldConstants {
    static constexpr int MOVE_TIP_MIN_NEIGHBORS_COUNT = 1;
};

/// The sorting layers of the board's views.
struct LayerConstants {
    static constexpr const char* PowerUp = "PowerUp";
    static constexpr const char* PowerUpEffect = "PowerUpEfect";
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
};

/// The animation states of element views.
struct ItemAnimationsConstants {
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* TO_MERGE = "ToMerge";
    static constexpr const char* MOVE_TIP = "MoveTip";
    static constexpr const char* WRONG_TAP = "WrongTap";
    static constexpr const char* DESTROY = "Destroy";
    static constexpr const char* FORCE_DESTROY = "ForceDestroy";
    static constexpr const char* LANDING = "Landing";
    // The state's name is the string, not the constant: this one ends in Inactive where the
    // constant ends in INACTIVATE, and the same goes for WRONG_TAP_INACTIVATE.
    static constexpr const char* LANDING_INACTIVATE = "LandingInactive";
    static constexpr const char* RESIST = "Resist";
    static constexpr const char* MAGNET_EFFECT = "MagnetEffect";
    static constexpr const char* BORN = "Born";
    static constexpr const char* BORN_ON_START = "BornOnStart";
    static constexpr const char* COLLECT = "Collect";
    static constexpr const char* ACTIVATE = "Activate";
    static constexpr const char* FLY = "Fly";
    static constexpr const char* MERGE_DESTROY = "MergeDestroy";
    static constexpr const char* DEACTIVATE = "Deactivate";
    static constexpr const char* WRONG_TAP_INACTIVATE = "WrongTapInactive";
    static constexpr const char* IDLE_INACTIVE = "IdleInactive";
    static constexpr const char* SHINE = "Shine";
    static constexpr const char* MOVING = "Moving";
    static constexpr const char* WRONG_MATCH = "WrongMatch";
    static constexpr const char* RESTORE = "Restore";
    static constexpr const char* ROTATE = "Rotate";
    static constexpr const char* ROTATE_VERT = "RotateVert";
    static constexpr const char* LANDING_HORIS = "LandingHoris";
    static constexpr const char* CHARGE = "Charge";
    static constexpr const char* LINE_TO_BOMB_DESTROY = "LineToBombDestroy";
    static constexpr const char* PASSAGE = "Passage";
};

/// The animation states of booster views.
struct AbilityAnimationConstants {
    // Fly, Destroy, Charge, Idle and Landing have the same text as their namesakes in
    // ItemAnimationsConstants, but Active differs from ACTIVATE, so the two sets are not
    // interchangeable.
    static constexpr const char* Fly = "Fly";
    static constexpr const char* Active = "Active";
    static constexpr const char* Destroy = "Destroy";
    static constexpr const char* Charge = "Charge";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Landing = "Landing";
    // From here on the prefix is in the constant only; the state's own name goes without it.
    static constexpr const char* RocketMakerActiveLeft = "ActiveLeft";
    static constexpr const char* RocketMakerActiveRight = "ActiveRight";
    static constexpr const char* RocketProjectileHorizontal = "Horizontal";
    static constexpr const char* RocketProjectileVertical = "Vertical";
};

// Packed as 0xRRGGBB: 0x1F7BD2 is red 31, green 123 and blue 210.
struct ColorConstants {
    static constexpr Color BlueDestroyColor = Color::FromRgb(0x1F7BD2);
    static constexpr Color GreenDestroyColor = Color::FromRgb(0x3AAD0A);
    static constexpr Color OrangeDestroyColor = Color::FromRgb(0xFD7F04);
    static constexpr Color PurpleDestroyColor = Color::FromRgb(0xC212CA);
    static constexpr Color RedDestroyColor = Color::FromRgb(0xE90E0D);
    static constexpr Color YellowDestroyColor = Color::FromRgb(0xF9E900);
};

struct DestroyColorUtil {
    /// The tint of the effect with which an element of this colour bursts.
    static Color GetDestroyColor(ElementColors color);
};

}  // namespace hv::engine
