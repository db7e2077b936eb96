/*
 * Names the channels of log lines and registers them through HV_ENUM, whose list repeats the
 * enumerators in order, so a new channel goes into both.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::engine {

/// The channels of the engine's log lines.
enum class Channel {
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
HV_ENUM(Channel, Log, Error, Warning, Exceptions, Prefab, Sprite, Sound, Info, PowerUpSystem, InputSystem,
        MechanicsSystem, InputMatch, Zirur2Services, Score)

}  // namespace hv::engine
