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

/// ACHIEVE_REWARD: what the inventory holds and the HUD does not show yet flies there, and then `Callback` runs.
struct AnimateAchieveRewardWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    Callback Callback;
    /// An icon rises first, while the rewards fly.
    bool ShowStartIcon = false;
    /// What was granted, for windows that tell the player; the flight itself follows the inventory.
    std::vector<persistence::RewardItem> Rewards;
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
