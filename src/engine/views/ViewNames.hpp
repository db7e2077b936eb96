/*
 * Plain string constants that callers pass to SetLayer and to the views' animation calls instead
 * of literals. There is no state here and no order of calls to keep. A constant's name and its
 * value are independent: renaming a constant touches only code, while changing a value changes
 * which layer or state is asked for at run time, and the compiler cannot notice a mismatch.
 */
#pragma once

// The names by which the board's views are found: their sorting layers and the states of their animators.
namespace hv::engine {

/// The sorting layers of the board's views.
struct LayerConstants {
    static constexpr const char* PowerUp = "PowerUp";
    // The effect pools put a view on this layer whenever they refresh it. SetLayer receives the
    // value, whose spelling differs from the constant's name.
    static constexpr const char* PowerUpEffect = "PowerUpEfect";
    // ViewsPool::Pop puts a view on this layer, and ItemViewsService fades only views that are
    // still on it.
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
    // The value ends in "Inactive" although the name ends in INACTIVATE; WRONG_TAP_INACTIVATE
    // follows the same pattern.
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
    static constexpr const char* Fly = "Fly";
    // Not interchangeable with ItemAnimationsConstants::ACTIVATE, whose value is "Activate".
    static constexpr const char* Active = "Active";
    static constexpr const char* Destroy = "Destroy";
    static constexpr const char* Charge = "Charge";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Landing = "Landing";
    // From here on the prefix is in the constant's name only, so this one yields just
    // "ActiveLeft".
    static constexpr const char* RocketMakerActiveLeft = "ActiveLeft";
    static constexpr const char* RocketMakerActiveRight = "ActiveRight";
    static constexpr const char* RocketProjectileHorizontal = "Horizontal";
    static constexpr const char* RocketProjectileVertical = "Vertical";
};

}  // namespace hv::engine
