#pragma once

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IAdsMapScreenBoosterManager.hpp"
#include "contracts/economy/IBankCacheManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IOneTimeOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/IRateUsManager.hpp"
#include "game/pending/InactiveParts.hpp"

// Nothing is on offer and no advertising is shown.
namespace hv::economy {

class InactiveAdsManager final : public IAdsManager,
                                 public game::NoSave,
                                 public game::NoServerSave,
                                 public game::NoEarlyInit,
                                 public game::NoInit,
                                 public game::NoIcon {
public:
    bool IsPlacementAvailable(AdsPlacementId placementId) const override { return false; }
    void SendAvailabilityAnalytics(AdsPlacementId placementId) override {}
    int WatchedPlacementsOnLevel(AdsPlacementId placementId) const override { return 0; }
    std::vector<persistence::RewardItem> GetPendingRewards(AdsPlacementId placementId) const override { return {}; }
    void ExtraMovesSkipped() override {}
    void ShowBanner(bool isShow) override {}
    /// No video is ever offered; one asked for all the same is skipped at once, so that no caller waits for it.
    void PresentRewardedVideoForPlacement(AdsPlacementId placementId) override {
        OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Skipped);
        OnAdsClosedCompletely.Invoke();
    }
    void AchieveReward(AdsPlacementId placementId) override {}
    int PlayerDepositorCategoryOnlyForAnalytics() const override { return 0; }
    int HoursSinceLastRewardedVideoWatched() const override { return 0; }
    int ExtraMovesSkippedCumulative() const override { return 0; }
    std::string GetPlacementForAnalytics(AdsPlacementId placementId) const override {
        if (placementId == AdsPlacementId::Bank) return "Bank Exit";
        if (placementId == AdsPlacementId::NoMoreLives) return "Extra Lives";
        return std::string(EnumName(placementId));
    }
};

class InactiveAdsFreeManager final : public IAdsFreeManager, public game::NoIcon {
public:
    bool IsEnableAdsFree() const override { return false; }
};

class InactiveAdsMapScreenBoosterManager final : public IAdsMapScreenBoosterManager, public game::NoIcon {
public:
    void UpdateIcon() override {}
};

class InactivePromoPackManager final : public IPromoPackManager,
                                       public game::NoSave,
                                       public game::NoInit,
                                       public game::NoIcon {
public:
    bool IsEnableShowUI() const override { return false; }
    bool IsNeedToIntroduce() const override { return false; }
    std::optional<BankProductItem> Pack() const override { return {}; }
    void ReportPromoPackPresented() override {}
    void ReportGameLose() override {}
};

class InactiveMultiOfferManager final : public IKestruneMultiOfferManager,
                                        public game::NoSave,
                                        public game::NoServerSave,
                                        public game::NoEarlyInit,
                                        public game::NoInit,
                                        public game::NoIcon {
public:
    bool IsActive() const override { return false; }
    bool IsFreeAvailable() const override { return false; }
    int PackId() const override { return 0; }
    int64_t ExpireTimeStamp() const override { return 0; }
    int MaxDiscount() const override { return 0; }
    void RequestActivity() override {}
    void ReportGameLose() override {}
};

class InactiveOneTimeOfferManager final : public IOneTimeOfferManager, public game::NoEarlyInit {
public:
    bool IsActive() const override { return false; }
    std::optional<OneTimeOfferEntity> Item() override { return {}; }
    std::string ActivePackId() const override { return {}; }
};

class InactiveBankCacheManager final : public IBankCacheManager, public game::NoSave {};

class InactiveRateUsManager final : public IRateUsManager, public game::NoInit {
public:
    void CheckRateUsWindow() override {}
    void SaveRateUsOpenTime() override {}
    void SaveRateUsLike() override {}
    void SaveRateUsDizlike() override {}
};

}  // namespace hv::economy
