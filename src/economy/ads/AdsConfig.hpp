#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "platform/records/Fields.hpp"

namespace hv::economy {

/// What a watched video earns.
enum class AdsRewardKind {
    WheelOfFortuneFreeSpin = 0,
    StarChestRewards = 1,
    Coins = 2,
    Live = 3,
    ExtraMoves = 4,
    ExtraMovesAndBoosters = 5,
    LeastPowerUp = 6,
    TrioCycle = 7,
    ColorBombPU = 8,
};
HV_ENUM(AdsRewardKind, WheelOfFortuneFreeSpin, StarChestRewards, Coins, Live, ExtraMoves, ExtraMovesAndBoosters,
        LeastPowerUp, TrioCycle, ColorBombPU)

struct AdsProviderConfig {
    AdsProviderId id = AdsProviderId::Zentrova;
    /// Lower is tried first.
    int priority = 0;
    /// Showings of this provider per placement and day window.
    int viewsLimit = 0;
};
HV_RECORD(AdsProviderConfig, (), (id, priority, viewsLimit))

/// The rules of one placement for one category of player. Absent limits are 0: never available.
struct AdsPlacementConfig {
    AdsPlacementId id = AdsPlacementId::None;
    PlayerCategory playerCategory = PlayerCategory::NonPayed;
    int startLevel = 0;
    int presentCooldownInSeconds = 0;
    int presentsForDayLimit = 0;
    int presentsForSessionLimit = 0;
    int presentsForLevelLimit = 0;
    std::vector<AdsProviderConfig> providers;
    /// Absent, it is the first kind: a free spin of the wheel.
    AdsRewardKind rewardKind = AdsRewardKind::WheelOfFortuneFreeSpin;
    int rewardAmount = 0;
    AdsType adsType = AdsType::RewardedVideo;
};
HV_RECORD(AdsPlacementConfig, (),
          (id, playerCategory, startLevel, presentCooldownInSeconds, presentsForDayLimit, presentsForSessionLimit,
           presentsForLevelLimit, providers, rewardKind, rewardAmount, adsType))

/// Read, but no rule waits for these yet.
struct InterstitialAdsPlacementConfig : AdsPlacementConfig {
    int TimeSinceLastRewardedVideo = 0;
    int CumulativeExtraMoves = 0;
};
HV_RECORD(InterstitialAdsPlacementConfig, (AdsPlacementConfig), (TimeSinceLastRewardedVideo, CumulativeExtraMoves))

/// The file "AdsConfig".
struct AdsConfig {
    std::optional<std::vector<AdsPlacementConfig>> placementsConfigs;
    /// Days after installation during which a player outside the broad segment counts as paying.
    int ignorePaymentStatusDaysCount = 0;
    std::optional<std::vector<InterstitialAdsPlacementConfig>> interstitialPlacementsConfigs;
    std::optional<std::vector<GeneralItemId>> trioCycleRewards;
};
HV_RECORD(AdsConfig, (),
          (placementsConfigs, ignorePaymentStatusDaysCount, interstitialPlacementsConfigs, trioCycleRewards))

/// The state of one placement for one category of player.
struct AdsPlacement {
    AdsPlacementId Id = AdsPlacementId::None;
    PlayerCategory PlayerCategory = PlayerCategory::NonPayed;
    /// Unix seconds: the earliest moment of the next showing.
    int64_t TimeToPresent = 0;
    int PresentsCountForLevel = 0;
    int PresentsCountForSession = 0;
    int PresentsCountForDay = 0;
    /// Unix seconds; 0 while no day window runs.
    int64_t PlacementDayFinishTimeStamp = 0;
    std::vector<persistence::ProvidersViewCount> ViewsCount = persistence::NoProviderViews();
    /// The stored ad lives, on LivesInBox only.
    int CustomValue = 0;

    std::string ToString() const;
};
HV_RECORD(AdsPlacement, (),
          (Id, PlayerCategory, TimeToPresent, PresentsCountForLevel, PresentsCountForSession, PresentsCountForDay,
           PlacementDayFinishTimeStamp, ViewsCount, CustomValue))

/// The local save of the ads manager.
struct AdsSaveDTO {
    std::vector<AdsPlacement> Placements;
    int64_t LastTimeRewardedVideoWatchedTimestamp = 0;
    int ExtraMovesSkippedCumulative = 0;

    std::string ToString() const;
};
HV_RECORD(AdsSaveDTO, (), (Placements, LastTimeRewardedVideoWatchedTimestamp, ExtraMovesSkippedCumulative))

}  // namespace hv::economy
