#pragma once

#include <cmath>

#include <string>
#include <vector>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/Locations.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
struct StorePurchase;
}

namespace hv::services {

/// The payer simulation that testers choose.
enum class BankDebugType { None, Payed, NonPayed, Broad };
HV_ENUM(BankDebugType, None, Payed, NonPayed, Broad)

/// The place that analytics name for where a purchase in the bank began.
inline Locations BankTransactionLocationsToLocation(economy::BankTransactionLocations location) {
    using enum economy::BankTransactionLocations;
    switch (location) {
        case Map: return Locations::Map;
        case BuyBooster: return Locations::BuyBooster;
        case NoMoreMoves: return Locations::NoMoreMoves;
        case NoMoreLives: return Locations::NoMoreLives;
        case NoMoreLivesHillClimb: return Locations::NoMoreHillClimbLives;
        case CreateTeam: return Locations::TeamHelp;
        case PromoOfferWindow: return Locations::PromoPack;
        case MultiOfferWindow: return Locations::MultiOffer;
        default: return Locations::None;
    }
}

/// What the player has paid. It gives a GeneralGroupDTO and is given the whole GetAllProgressResponseDTO.
class IBankAnalyticsManager : public virtual persistence::ISavableManager,
                              public virtual persistence::IServerSavableManager,
                              public virtual game::IEarlyInitializeManager {
public:
    virtual bool IsPayer() const = 0;
    virtual int PurchaseSequenceNumber() const = 0;
    virtual float MaxPurchasePrice() const = 0;
    virtual DateTime LastPurchaseDate() const = 0;
    virtual float LastPurchasePrice() const = 0;
    /// The location of every purchase flow started, the latest last.
    virtual const std::vector<economy::BankTransactionLocations>& TransactionLocations() const = 0;

    /// Before the store is asked.
    virtual void TrackBankLocation(economy::BankTransactionLocations location) = 0;
    virtual void TrackLastPurchasePrice(float price) = 0;
    /// Counts the purchase and reports it to analytics.
    virtual void TrackRealPayment(const StorePurchase& purchase) = 0;
    virtual void TrackRewardCollect(const std::vector<persistence::RewardItem>& rewards,
                                    const std::string& productId) = 0;
    virtual void TrackProductMovement(const std::string& productId) = 0;
    virtual void TrackPurchaseSequence() = 0;
    /// The testers' payer simulation: clears the purchases, or fakes one.
    virtual void UpdatePurchaseDataCheat() = 0;
    /// Which payer the testers' simulation plays.
    virtual void SetDebugType(BankDebugType type) = 0;

    /// As the server dictionary holds it.
    int MaxPurchasePriceInCents() const { return static_cast<int>(std::lround(MaxPurchasePrice() * 100.0)); }
};

}  // namespace hv::services
