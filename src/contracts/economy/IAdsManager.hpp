#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::economy {

enum class RewardedVideoShownResult { Skipped, Watched, None };
HV_ENUM(RewardedVideoShownResult, Skipped, Watched, None)

/// Decides when advertising is shown. Its server record is a std::vector of AdDTO.
///
/// A caller asks IsPlacementAvailable, then PresentRewardedVideoForPlacement, and listens to
/// OnRewardedWindowShownEvent (the result) and OnAdsClosedCompletely (the advert's screen is gone). Both always
/// follow a presentation, in a later frame, also when the video could not start.
class IAdsManager : public virtual persistence::ISavableManager,
                    public virtual persistence::IServerSavableManager,
                    public virtual game::IEarlyInitializeManager,
                    public virtual game::IInitializeManager,
                    public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsPlacementAvailable(AdsPlacementId placementId) const = 0;
    virtual void SendAvailabilityAnalytics(AdsPlacementId placementId) = 0;
    virtual int WatchedPlacementsOnLevel(AdsPlacementId placementId) const = 0;
    /// Plays the placement's rewarded video. Its result comes as OnRewardedWindowShownEvent, and its end as
    /// OnAdsClosedCompletely, both in later frames, in either order.
    virtual void PresentRewardedVideoForPlacement(AdsPlacementId placementId) = 0;
    /// Grants what a watched video of the placement earned.
    virtual void AchieveReward(AdsPlacementId placementId) = 0;
    /// What a video of the placement would grant now.
    virtual std::vector<persistence::RewardItem> GetPendingRewards(AdsPlacementId placementId) const = 0;
    /// Counts a video for extra moves that the player passed over.
    virtual void ExtraMovesSkipped() = 0;
    virtual void ShowBanner(bool isShow) = 0;

    /// Lives won by videos on the clan lives page, kept until the player collects them.
    virtual int GetAdLives() const = 0;
    virtual void UseAdsLife() = 0;
    virtual void ReceiveAdsLife() = 0;

    // What analytics report of advertising.
    virtual int PlayerDepositorCategoryOnlyForAnalytics() const = 0;
    virtual int HoursSinceLastRewardedVideoWatched() const = 0;
    virtual int ExtraMovesSkippedCumulative() const = 0;
    /// "Bank Exit" for Bank, "Extra Lives" for NoMoreLives, and otherwise the placement's own name.
    virtual std::string GetPlacementForAnalytics(AdsPlacementId placementId) const = 0;
    /// The status of every placement, for testers.
    virtual std::string ToString() const = 0;

    /// Whether the banner may be shown at all.
    bool IsEnableShowBanner = false;
    OneListener<RewardedVideoShownResult> OnRewardedWindowShownEvent;
    OneListener<> OnAdsClosedCompletely;
    OneListener<> OnBannerLoadFailed;
    OneListener<> OnBannerLoadCompleat;
};

}  // namespace hv::economy
