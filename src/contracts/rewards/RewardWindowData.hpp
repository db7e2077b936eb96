#pragma once

#include <string>
#include <vector>
#include "contracts/rewards/Postcards.hpp"

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/rewards/ChestType.hpp"
#include "contracts/rewards/Postcards.hpp"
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

/// DAILY_BONUS_EVENT as a step of the launch pop-ups.
struct DailyBonusData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// WELCOME_BACK as a step of the launch pop-ups.
struct WelcomeBackWindowData : ui::SequenceWindowData {
    using SequenceWindowData::SequenceWindowData;
};

/// CHANGE_EPISODE: the cities offered, and the one the player took.
struct ChangeEpisodeData : ui::SequenceWindowData {
    std::vector<std::string> EpisodeIds;
    bool IsNewEpisodeSelected = false;
    std::string SelectedEpisodeId;
};

/// NEW_POSTCARD: the postcard that was just collected.
struct NewPostcardWindowData : ui::WindowData {
    PostcardMeta Meta;
};

}  // namespace hv::rewards
