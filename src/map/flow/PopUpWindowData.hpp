#pragma once

#include <string>
#include <vector>

#include "contracts/rewards/ChangeEpisodeData.hpp"
#include "contracts/ui/SequenceWindowData.hpp"

// What the windows of the map's pop-up chains are opened with, for the windows whose features give no richer record.
namespace hv::map {

/// DAILY_BONUS_EVENT, WELCOME_BACK, HILL_CLIMB_RULES, MULTI_OFFER, STARTER_PACK, PROMO_PACK: the chain's sequence only.
struct ChainWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// DAYLY_TASK and FIRST_ATTEMPT: the claim, when the window offers one.
struct ClaimWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    Callback ClaimAction;
};

/// CHANGE_EPISODE: the window's own record.
using ChangeEpisodeData = rewards::ChangeEpisodeData;

/// CROWN_RUSH opened over another window: it does not lead on to a level start.
struct CrownRushWindowData : ui::SequenceWindowData {
    bool IsNeedToOpenLevelStart = true;
};

}  // namespace hv::map
