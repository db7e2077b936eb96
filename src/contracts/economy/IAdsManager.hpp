#pragma once

#include <string>
#include <vector>

#include "contracts/economy/AdsIds.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::economy {

enum class RewardedVideoShownResult { Skipped, Watched, None };

/// Decides when advertising is shown. Its server record is a std::vector of AdDTO.
class IAdsManager : public virtual persistence::ISavableManager,
                    public virtual persistence::IServerSavableManager,
                    public virtual game::IEarlyInitializeManager,
                    public virtual game::IInitializeManager,
                    public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsPlacementAvailable(AdsPlacementId placementId) const = 0;
    virtual void SendAvailabilityAnalytics(AdsPlacementId placementId) = 0;
    virtual int WatchedPlacementsOnLevel(AdsPlacementId placementId) const = 0;
    /// What a video of the placement would grant now.
    virtual std::vector<persistence::RewardItem> GetPendingRewards(AdsPlacementId placementId) const = 0;
    /// Counts a video for extra moves that the player passed over.
    virtual void ExtraMovesSkipped() = 0;
    virtual void ShowBanner(bool isShow) = 0;
    /// Plays a rewarded video of the placement. Its result comes through `OnRewardedWindowShownEvent` and then
    /// `OnAdsClosedCompletely`, never inside this call; a video that does not start ends as `Skipped`.
    virtual void PresentRewardedVideoForPlacement(AdsPlacementId placementId) = 0;
    /// Grants what a watched video of the placement promised.
    virtual void AchieveReward(AdsPlacementId placementId) = 0;

    // What analytics report of advertising.
    virtual int PlayerDepositorCategoryOnlyForAnalytics() const = 0;
    virtual int HoursSinceLastRewardedVideoWatched() const = 0;
    virtual int ExtraMovesSkippedCumulative() const = 0;
    /// "Bank Exit" for Bank, "Extra Lives" for NoMoreLives, and otherwise the placement's own name.
    virtual std::string GetPlacementForAnalytics(AdsPlacementId placementId) const = 0;

    bool IsEnableShowBanner = false;
    OneListener<RewardedVideoShownResult> OnRewardedWindowShownEvent;
    /// The video has gone, after its result.
    OneListener<> OnAdsClosedCompletely;
    OneListener<> OnBannerLoadFailed;
    OneListener<> OnBannerLoadCompleat;
};

}  // namespace hv::economy
