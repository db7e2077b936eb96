/*
 * Offers one coin pack from the bank, chosen by matching the player's highest purchase price
 * against ranges read from configuration in EarlyInit. Until a configuration has been loaded,
 * IsActive is false and Item returns nothing. A successful Item call also records the id that
 * ActivePackId returns, so Item has to run first.
 */
#include "economy/offers/OneTimeOfferManager.hpp"

#include <algorithm>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::economy {

void OneTimeOfferPack::Describe(Fields<OneTimeOfferPack>& f) {
    f("ID", &OneTimeOfferPack::Id);
    f("Min", &OneTimeOfferPack::MinPaymentRangeValue);
    f("Max", &OneTimeOfferPack::MaxPaymentRangeValue);
}

void OneTimeOfferConfig::Describe(Fields<OneTimeOfferConfig>& f) {
    f("Enabled", &OneTimeOfferConfig::Enabled);
    f("Level", &OneTimeOfferConfig::StartLevel);
    f("Offers", &OneTimeOfferConfig::Offers);
}

bool OneTimeOfferManager::IsActive() const {
    return _config && _config->Enabled && _player->Level() >= _config->StartLevel;
}

std::optional<OneTimeOfferEntity> OneTimeOfferManager::Item() {
    if (!_config) return std::nullopt;
    // A negative highest price is raised to 0, so such a player still matches a range that starts
    // at 0.
    const float price = std::max(0.0f, _bankAnalytics->MaxPurchasePrice());
    std::string id;
    for (const OneTimeOfferPack& offer : _config->Offers) {
        // The first match wins, so order matters where ranges touch: with 0 to 5 before 5 to 10, a
        // price of 5 takes the first.
        if (offer.MinPaymentRangeValue <= price && price <= offer.MaxPaymentRangeValue) {
            id = offer.Id;
            break;
        }
    }
    const std::vector<BankProductPtr> products = _bank->OneTimeOfferPacks();
    const auto product = std::ranges::find_if(products, [&](const BankProductPtr& item) { return item->Id == id; });
    // This exit leaves _activePackId untouched, so ActivePackId keeps naming the pack of the last
    // successful call.
    if (product == products.end()) {
        DebugLogger::Log("OneTimeOffer pack with id " + id + " not found", LogTags::Purchasing);
        return std::nullopt;
    }
    _activePackId = id;
    DebugLogger::Log("OneTimeOffer ActivePackId " + id + ", pack localize price: " + (*product)->LocalizePrice,
                     LogTags::Purchasing);
    return OneTimeOfferEntity{(*product)->LocalizePrice, (*product)->QuantityToString(EStuffType::Coins)};
}

void OneTimeOfferManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<OneTimeOfferConfig>(persistence::LocalPathConstants::ONE_TIME_OFFER);
    OnEarlyInitEvent.Invoke(*this);
}

}  // namespace hv::economy
