/*
 * Holds the player's purchase record in memory: the count, the highest and latest price, the
 * latest date and the locations of purchase flows. The getters answer straight from these fields,
 * the tracking calls are the way in for new purchases, and two pairs of save methods exchange
 * state as records, one pair for the server's save. The testers' payer type lives apart from this
 * state, in a static that all instances share.
 */
#pragma once

#include "contracts/services/IBankAnalyticsManager.hpp"

namespace hv::events {
class IHillClimbManager;
class IServerDictionaryManager;
}  // namespace hv::events

namespace hv::services {

class IAnalyticManager;

/// What the game knows of the player as a payer.
class BankAnalyticsManager final : public IBankAnalyticsManager {
public:
    /// The testers' payer simulation; the build configuration sets it at start-up.
    static BankDebugType& DebugType();

    // Derived from the count alone: a count of 1 makes the player a payer even while both prices
    // are 0.
    bool IsPayer() const override { return _purchaseSequenceNumber > 0; }
    int PurchaseSequenceNumber() const override { return _purchaseSequenceNumber; }
    float MaxPurchasePrice() const override { return _maxPurchasePrice; }
    float LastPurchasePrice() const override { return _lastPurchasePrice; }
    DateTime LastPurchaseDate() const override { return _lastPurchaseDate; }
    // Returns the member itself, not a copy, so a caller that keeps the reference sees later
    // changes, and its iterators may not survive a push.
    const std::vector<economy::BankTransactionLocations>& TransactionLocations() const override {
        return _transactionLocations;
    }

    void TrackBankLocation(economy::BankTransactionLocations location) override;
    void TrackLastPurchasePrice(float price) override;
    void TrackRealPayment(const StorePurchase& purchase) override;
    void TrackRewardCollect(const std::vector<persistence::RewardItem>& rewards, const std::string& productId) override;
    void TrackProductMovement(const std::string& productId) override;
    void TrackPurchaseSequence() override;
    void UpdatePurchaseDataCheat() override;
    // Writes through the static, so the choice holds for each instance and outlives this object.
    void SetDebugType(BankDebugType type) override { DebugType() = type; }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;
    void EarlyInit() override {}

private:
    /// The latest purchase flow's location; None before any.
    economy::BankTransactionLocations TopLocation() const;

    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<IAnalyticManager> _analyticManager{this};
    Inject<events::IServerDictionaryManager> _serverDictionaryManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};

    float _maxPurchasePrice = 0;
    float _lastPurchasePrice = 0;
    DateTime _lastPurchaseDate = DateTime::UnixEpoch();
    int _purchaseSequenceNumber = 0;
    std::vector<economy::BankTransactionLocations> _transactionLocations;
};

}  // namespace hv::services
