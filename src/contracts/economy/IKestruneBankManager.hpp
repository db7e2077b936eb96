#pragma once

#include <optional>
#include <string>

#include "contracts/economy/BankProductItemDTO.hpp"
#include "contracts/economy/GeneralItemId.hpp"
#include "contracts/services/Locations.hpp"
#include "framework/injection/Inject.hpp"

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

/// The bank's real-money catalogue.
class IKestruneBankManager : public virtual Injectable {
public:
    virtual std::optional<BankProductItemDTO> GetProduct(const std::string& productId) const = 0;
    /// The catalogue price in US dollars.
    virtual double GetProductAbsolutePrice(const std::string& productId) const = 0;
};

struct BankHelper {
    static services::Locations BankTransactionLocationsToLocation(BankTransactionLocations location) {
        using enum BankTransactionLocations;
        using L = services::Locations;
        switch (location) {
            case Map: return L::Map;
            case BuyBooster: return L::BuyBooster;
            case NoMoreMoves: return L::NoMoreMoves;
            case NoMoreLives: return L::NoMoreLives;
            case NoMoreLivesHillClimb: return L::NoMoreHillClimbLives;
            case CreateTeam: return L::TeamHelp;
            case PromoOfferWindow: return L::PromoPack;
            case MultiOfferWindow: return L::MultiOffer;
            default: return L::None;
        }
    }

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
};

}  // namespace hv::economy
