#pragma once

#include <string>
#include <vector>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/rewards/ChangeEpisodeData.hpp"
#include "contracts/rewards/InfoPointWindowData.hpp"
#include "contracts/rewards/Postcards.hpp"
#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::rewards {

using RewardsCallback = Delegate<void(const std::vector<persistence::RewardItem>&)>;

/// What the rewards window shows, and whom it tells that the player has taken them.
struct RewardsWindowData : ui::SequenceWindowData {
    ChestType Type = ChestType::Unknown;
    /// In the order in which they fly out.
    std::vector<persistence::RewardItem> Rewards;
    /// Once the chest is open a video may unlock more; a star chest then grants only its first reward at once.
    bool IsAdsAvailable = false;
    /// The opener grants the rewards and reports them; the window only shows them.
    bool IgnoreRewardDispatch = false;
    /// With what was granted as the chest opened, and again after a watched video.
    RewardsCallback OnRewardReceived;
    /// With the rewards as they stand once the window has gone.
    RewardsCallback OnHideEnd;
    /// Goes with every grant of one opening.
    economy::OptionalMovement ProductMovementDto;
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

/// DAILY_BONUS_EVENT and WELCOME_BACK need only their chain's sequence; any sequence window data opens them.
struct DailyBonusData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};
struct WelcomeBackWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// DAYLY_TASK, with what runs when the player claims a completed task.
struct DailyTaskData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
    DailyTaskData() = default;
    explicit DailyTaskData(Callback claimClick) : ClaimCLick(std::move(claimClick)) {}

    Callback ClaimCLick;
};

/// The treasure chest of the live event, on the step of the chain it stands for.
struct TreasureChestWindowData : ui::SequenceWindowData {
    explicit TreasureChestWindowData(int levelToShow) : LevelToShow(levelToShow) {}

    int LevelToShow = 1;
};

/// NEW_POSTCARD: the postcard that was just collected.
struct NewPostcardWindowData : InfoPointWindowData {
    PostcardMeta Meta;
};

/// POSTCARD_DETAILS: the collected postcard to show full size.
struct PostcardDetailsWindowData : ui::WindowData {
    PostcardMeta Meta;
};

}  // namespace hv::rewards
