/*
 * Lists the kinds of hint, of which `HintData` takes FloatingMessage by default; HV_ENUM repeats
 * the enumerators in the same order.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::tutorials {

enum class HintType {
    FloatingMessage,
    Message,
    Bubble,
    Processing,
    ProcessingSpinner,
    Dialogue,
    PreLevel,
    GTPreLose,
    DailyTaskPreLose,
    PreLevelFromUnderHUD
};
HV_ENUM(HintType, FloatingMessage, Message, Bubble, Processing, ProcessingSpinner, Dialogue, PreLevel, GTPreLose,
        DailyTaskPreLose, PreLevelFromUnderHUD)

}  // namespace hv::tutorials
