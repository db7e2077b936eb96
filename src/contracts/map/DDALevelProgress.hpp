#pragma once

#include "platform/records/Fields.hpp"

namespace hv::map {

/// What dynamic difficulty remembers of one level. An index of -1 is none.
struct DDALevelProgress {
    bool isWin = false;
    int steps = 0;
    int realAttempts = 0;
    int plannedAttempts = 0;
    int activeColorOptionIndex = -1;
    int activeConfigColorIndex = -1;
    int activeConditionsColorIndex = -1;
    float failRate = 0;
};
HV_RECORD(DDALevelProgress, (),
          (isWin, steps, realAttempts, plannedAttempts, activeColorOptionIndex, activeConfigColorIndex,
           activeConditionsColorIndex, failRate))

}  // namespace hv::map
