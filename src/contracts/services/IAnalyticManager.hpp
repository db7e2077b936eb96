#pragma once

#include "contracts/services/AnalyticEvents.hpp"
#include "framework/injection/Inject.hpp"

namespace hv {
struct StorePurchase;
}

namespace hv::services {

/// A purchase for real money.
struct PaymentInfo {
    std::string paymentId;
    /// In the store's currency.
    double purchasePrice = 0;
    double absolutePriceInDollar = 0;
    std::string purchaseName;
    std::string currencyISOCode;
    Locations location = Locations::None;
};

/// The one door through which the game reports what happens. Until Init it drops everything.
class IAnalyticManager : public virtual Injectable, public AnalyticEvents {
public:
    virtual void Init() = 0;

    virtual void LevelStart(const std::string& eventId) = 0;
    virtual void LevelEnd(int levelId, LevelEndResult result) = 0;
    virtual void LevelAttempt() = 0;
    virtual void LevelUp() = 0;
    virtual void LevelReached(int level) = 0;
    virtual void CompleteTutorial(int level) = 0;
    virtual void OutOfMovesPopUpOpen() = 0;

    virtual void RealPayment(const PaymentInfo& payment, const StorePurchase& eventArgs) = 0;
    /// A purchase for coins.
    virtual void InAppPurchase(economy::GeneralItemId purchaseId, int purchaseAmount, int purchasePrice) = 0;
    virtual void IconTap(const std::string& iconName, int timeLeft) = 0;
    virtual void ClanSystemWindowOpen(const std::string& windowTitle) = 0;

    /// No service asks for these two.
    virtual void GoldBalance() {}
    virtual void PowerUpUpdate(economy::GeneralItemId itemId) {}

    /// A reward that came with no purchase, video or daily bonus.
    void PlainRewardCollect(const std::vector<persistence::RewardItem>& reward, Locations location) {
        RewardCollect(reward, location, "", economy::AdsPlacementId::None, 0);
    }
};

}  // namespace hv::services
