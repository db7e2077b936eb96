#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/Initialization.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"

namespace hv::persistence {
struct Promo;
}

namespace hv::economy {

/// The place from which a bank purchase flow starts.
enum class BankTransactionLocations {
    None,
    Map,
    BuyBooster,
    NoMoreMoves,
    NoMoreLives,
    NoMoreLivesHillClimb,
    CreateTeam,
    PromoOfferWindow,
    MultiOfferWindow,
    OneTimeOffer
};
HV_ENUM(BankTransactionLocations, None, Map, BuyBooster, NoMoreMoves, NoMoreLives, NoMoreLivesHillClimb, CreateTeam,
        PromoOfferWindow, MultiOfferWindow, OneTimeOffer)

using BankProductPtr = std::shared_ptr<BankProductItem>;

/// A manager whose changes must reach the save at once.
class ICriticallySavableManager : public virtual Injectable {
public:
    Event<> OnCriticalChangedEvent;
};

/// The bank: the one place through which real-money products are sold.
class IKestruneBankManager : public virtual game::IEarlyInitializeManager, public virtual ICriticallySavableManager {
public:
    /// (success, product id, description): the answer to every BuyProduct, at once for a refusal, else later.
    Event<bool, const std::string&, const std::string&> OnBuyEvent;

    // The lists are new each call and hold the bank's own products, in catalogue order.
    virtual std::vector<BankProductPtr> Products() const = 0;
    /// Coin packs, bundles and paid spins.
    virtual std::vector<BankProductPtr> Packs() const = 0;
    /// Starter, promo and hidden packs.
    virtual std::vector<BankProductPtr> PromoPacks() const = 0;
    virtual std::vector<BankProductPtr> MultiOfferPacks() const = 0;
    virtual std::vector<BankProductPtr> OneTimeOfferPacks() const = 0;

    virtual const persistence::Promo& Promo() const = 0;
    virtual void SetPromo(const persistence::Promo& promo) = 0;

    /// The current starter, promo or hidden pack.
    virtual std::optional<BankProductItem> ActivePromoPack() const = 0;
    /// The paid spin of the wheel of fortune.
    virtual std::optional<BankProductItem> ActiveDailyBonusPack() const = 0;

    virtual void BuyProduct(const std::string& productId) = 0;
    /// The catalogue price in US dollars; 0 for an unknown product.
    virtual double GetProductAbsolutePrice(const std::string& productId) const = 0;
    /// A copy, without expiry.
    virtual std::optional<BankProductItem> GetProduct(const std::string& productId) const = 0;
};

struct BankHelper {
    static GeneralItemId StuffTypeToGeneralItemId(EStuffType type) {
        using enum EStuffType;
        switch (type) {
            case Coins: return GeneralItemId::Coin;
            case Rocket: return GeneralItemId::LineBooster;
            case Bomb: return GeneralItemId::BombBooster;
            case Compass: return GeneralItemId::ColorBombBooster;
            case Hammer: return GeneralItemId::Eraser;
            case ColorMagnet: return GeneralItemId::ColorMagnet;
            case CrossFireworks: return GeneralItemId::RollingPin;
            case RocketMaker: return GeneralItemId::BoxOfSoda;
            case EndlessLife: return GeneralItemId::InfinityLives;
            case PaidSpin: return GeneralItemId::PaidSpin;
        }
        return GeneralItemId::None;
    }

    // What the bank window lists. Bundles and coin packs come in catalogue order.

    /// The paid spin and the special pack when there are any, bundles at least as dear as `lastPrice` (or the last
    /// bundle), up to `maxVisibleCount` products; then that many coin packs.
    static std::vector<BankProductPtr> GenerateShortProductsListNonSolvent(const IKestruneBankManager& bank,
                                                                           int maxVisibleCount, float lastPrice);
    /// The special pack and the bundles from the cheapest, the coin packs, and the paid spin first.
    static std::vector<BankProductPtr> GenerateFullProductsListNonSolvent(const IKestruneBankManager& bank);
    /// The same with the special pack and the bundles from the dearest.
    static std::vector<BankProductPtr> GenerateFullProductsListSolvent(const IKestruneBankManager& bank);
};

}  // namespace hv::economy
