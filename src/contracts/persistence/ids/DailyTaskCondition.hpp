#pragma once

#include "platform/records/Enum.hpp"

namespace hv::events {

/// What a daily task counts. The board reports the moves that count towards one.
enum class DailyTaskCondition {
    None,
    CreateRocketPU,
    CreateBombPU,
    CreateCompassPU,
    MixCompassCompass,
    FirstLevelAttempt,
    MovesLeft,
    FirstMaxStars
};
HV_ENUM(DailyTaskCondition, None, CreateRocketPU, CreateBombPU, CreateCompassPU, MixCompassCompass, FirstLevelAttempt,
        MovesLeft, FirstMaxStars)

}  // namespace hv::events
