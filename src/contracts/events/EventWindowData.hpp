#pragma once

#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/core/Delegate.hpp"

// What the live events' windows are opened with when they are steps of the map's pop-ups.
namespace hv::events {

/// HILL_CLIMB_RULES: the Hill Climb's introduction.
struct HillClimbRulesData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// FIRST_ATTEMPT: the claim of the chest.
struct FirstAttemptData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    Callback ClaimAction;
};

/// CROWN_RUSH: opened over another window, it does not lead on to a level start.
struct CrownRushWindowData : ui::SequenceWindowData {
    bool IsNeedToOpenLevelStart = true;
};

}  // namespace hv::events
