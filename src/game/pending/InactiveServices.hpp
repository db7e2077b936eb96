/*
 * Takes in the game's analytics calls and does nothing with them, so callers can report without
 * asking whether a service is connected. Only the bank manager is also asked for facts in return,
 * and it describes a player who has never paid. Nothing that is tracked feeds back into those
 * facts. The other classes are plain sinks, save for one that is asked for a campaign name.
 */
#pragma once

#include "contracts/services/IAFAnalyticManager.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IFBAnalyticsManager.hpp"
#include "contracts/services/IFireBaseAnalyticManager.hpp"
#include "contracts/services/IZentrovaAnalyticManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No account is connected and nothing has been paid.
namespace hv::services {

// The answers fit together: not a payer, purchase number 0, highest and last price 0. Tracking
// does not move them: after TrackLastPurchasePrice(5), LastPurchasePrice() still gives 0. Whoever
// changes one answer should keep the others in step, since callers may combine them.
class InactiveBankAnalyticsManager final : public IBankAnalyticsManager,
                                           public game::NoSave,
                                           public game::NoServerSave,
                                           public game::NoEarlyInit {
public:
    bool IsPayer() const override { return false; }
    int PurchaseSequenceNumber() const override { return 0; }
    float MaxPurchasePrice() const override { return 0; }
    // A default-built date that stands for no purchase; read it only together with IsPayer or the
    // purchase number.
    DateTime LastPurchaseDate() const override { return {}; }
    float LastPurchasePrice() const override { return 0; }
    // The interface wants a reference, so the list has to be a member: a reference to a temporary
    // would dangle as soon as the call returned. It stays valid as long as this manager lives.
    const std::vector<economy::BankTransactionLocations>& TransactionLocations() const override { return _none; }
    void TrackBankLocation(economy::BankTransactionLocations location) override {}
    void TrackLastPurchasePrice(float price) override {}
    void TrackRealPayment(const StorePurchase& purchase) override {}
    void TrackRewardCollect(const std::vector<persistence::RewardItem>& rewards,
                            const std::string& productId) override {}
    void TrackProductMovement(const std::string& productId) override {}
    void TrackPurchaseSequence() override {}
    // The debugging calls are ignored as well, so a payer cannot be simulated through this class.
    void UpdatePurchaseDataCheat() override {}
    void SetDebugType(BankDebugType) override {}

private:
    // Stays empty; it exists only to give TransactionLocations something to refer to.
    std::vector<economy::BankTransactionLocations> _none;
};

// Every method returns at once and keeps none of its arguments, so the order of the calls does not
// matter, not even that of Init and the reports.
class InactiveBOAnalyticManager final : public IBOAnalyticManager {
public:
    void Init() override {}
    void SetCampaign(const std::string& campaign) override {}
    void SetPushToken(const std::string& token) override {}
    void AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                 bool needUpdate) override {}
    void ShowFAQ() override {}
    void CreateTicket() override {}
    void WindowOpen(const std::string& location, const std::string& second) override {}
    void IconTap(const std::string& iconName, int timeLeft) override {}
    void RealPayment(const PaymentInfo& payment) override {}
    void InAppPurchase(const std::string& purchaseId, int purchaseAmount, int purchasePrice) override {}
    void LevelStart() override {}
    void LevelEnd(LevelEndResult result) override {}
    void LevelAttempts() override {}
    void LevelUp() override {}
    void OutOfMovesPopUpOpen() override {}
    void RoyalRushLevelStart() override {}
    void RoyalRushLevelEnd(LevelEndResult result) override {}
    void RoyalRushOutOfMovesWindowOpen() override {}
};

// The time stamps and amounts are not checked here, so a wrong value passed in goes unnoticed
// while this class is bound.
class InactiveAFAnalyticManager final : public IAFAnalyticManager {
public:
    void Init() override {}
    void SetInstallUID(const std::string& uid) override {}
    void TrackAppLaunch() override {}
    void RetentionDay(int64_t installTimeStamp) override {}
    void Payment(const std::string& currency, float revenue, const std::string& quantity,
                 const std::string& idPayment) override {}
    void Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber) override {}
    void FirstDeposit(int64_t installTimeStamp) override {}
    void ReachedLevel(int level) override {}
    void CompleteTutorial(int level) override {}
    void IconBankClicked() override {}
    void LevelPass() override {}
    void StartSession() override {}
    void EndSession() override {}
};

// It has no Init of its own, unlike the other services here that only take reports.
class InactiveFBAnalyticsManager final : public IFBAnalyticsManager {
public:
    void RetentionDay(int64_t installTimeStamp) override {}
    void ReachedLevel(int numLevel) override {}
    void CompleteTutorial(int level) override {}
    void Payment(const std::string& purchasesName, const std::string& currency, float revenue,
                 const std::string& quantity, const std::string& idPayment) override {}
    void Deposit(const std::string& purchasesName, const std::string& idPayment, const std::string& currency,
                 float revenue, const std::string& quantity, int purchaseSequenceNumber) override {}
};

// The purchase is neither stored nor passed on to another service.
class InactiveZentrovaAnalyticManager final : public IZentrovaAnalyticManager {
public:
    void Init() override {}
    void Purchase(const StorePurchase& eventArgs) override {}
};

// The only service here besides the bank manager that is asked for a value.
class InactiveFireBaseAnalyticManager final : public IFireBaseAnalyticManager {
public:
    void Init() override {}
    // A default-built text: no campaign is known, whether or not Init has been called.
    std::string UtmCampaign() const override { return {}; }
};

}  // namespace hv::services
