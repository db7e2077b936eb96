#pragma once

#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/rewards/ChestType.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::rewards {

/// What the rewards window shows, and whom it tells that the player has taken them.
struct RewardsWindowData : ui::WindowData {
    ChestType Type = ChestType::Unknown;
    std::vector<persistence::RewardItem> Rewards;
    /// The rewards were granted already; the window only shows them.
    bool IgnoreRewardDispatch = false;
    Callback OnRewardReceived;
};

/// The rewards flying to the HUD.
struct AnimateAchieveRewardWindowData : ui::WindowData {
    Callback OnDone;
};

/// The treasure chest of the live event, on the step of the chain it stands for.
struct TreasureChestWindowData : ui::SequenceWindowData {
    explicit TreasureChestWindowData(int levelToShow) : LevelToShow(levelToShow) {}

    int LevelToShow = 1;
};

/// The daily task's window; `ClaimCLick` runs when the player claims a finished task.
struct DailyTaskData : ui::SequenceWindowData {
    explicit DailyTaskData(Callback claimClick) : ClaimCLick(std::move(claimClick)) {}

    Callback ClaimCLick;
};

}  // namespace hv::rewards
