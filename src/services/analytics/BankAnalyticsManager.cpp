/*
 * Keeps the player's purchase history and turns store purchases into analytics events.
 * TrackBankLocation records where the bank was opened, and the newest entry becomes the location
 * of the payment and the source of the product movements, so it has to be recorded before them.
 * Price, date and purchase number are changed by the other tracking methods, which raise OnChange.
 * The state is stored in two forms: a full local record, and a shorter server form split between a
 * progress record and the server dictionary.
 */
#include "services/analytics/BankAnalyticsManager.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Store.hpp"

namespace hv::services {
namespace {

using economy::BankTransactionLocations;
using economy::GeneralItemId;
using Source = economy::ProductMovementDTO::TriggerSourceId;
namespace keys = persistence::ServerDictionaryConstants;

// The defaults describe a player who has never paid: no price, the epoch as date and a sequence
// number of 0.
struct BankSaveDTO {
    float BankLastPurchasePrice = 0;
    DateTime BankLastPurchaseDate = DateTime::UnixEpoch();
    bool BankDisableConfirmPurchase = false;
    int PurchaseSequenceNumber = 0;
    /// The latest first.
    std::vector<std::string> BankTransactionLocations;
    float BankMaxPurchasePrice = 0;
};
HV_RECORD(BankSaveDTO, (),
          (BankLastPurchasePrice, BankLastPurchaseDate, BankDisableConfirmPurchase, PurchaseSequenceNumber,
           BankTransactionLocations, BankMaxPurchasePrice))

struct DebugSetting {
    BankDebugType value = BankDebugType::None;
};
PerRun<DebugSetting> debugType;

// Three places exist in both modes, so the flag picks the source: Map gives HCBank in a hill climb
// and Bank otherwise. Running out of lives has a separate location for each mode and needs no
// flag. Places not listed, an empty history included, give None.
Source GetTriggerSourceId(BankTransactionLocations location, bool isHillClimb) {
    using enum BankTransactionLocations;
    switch (location) {
        case Map: return isHillClimb ? Source::HCBank : Source::Bank;
        case BuyBooster: return isHillClimb ? Source::HCBuyBoostersWindow : Source::BuyBoostersWindow;
        case NoMoreMoves: return isHillClimb ? Source::HCExtraMovesWindow : Source::ExtraMovesWindow;
        case NoMoreLives: return Source::LivesRefillWindow;
        case NoMoreLivesHillClimb: return Source::HCLivesRefillWindow;
        case CreateTeam: return Source::CreateTeam;
        case PromoOfferWindow: return Source::PromoOfferWindow;
        case MultiOfferWindow: return Source::MultiOfferWindow;
        case OneTimeOffer: return Source::OneTimeOffer;
        default: return Source::None;
    }
}

}  // namespace

// Returns a reference to the one setting shared by all callers, so it can be assigned through this
// call.
BankDebugType& BankAnalyticsManager::DebugType() { return debugType->value; }

// The newest place is at the back. With no places recorded the answer is None, so callers need no
// test of their own.
BankTransactionLocations BankAnalyticsManager::TopLocation() const {
    return _transactionLocations.empty() ? BankTransactionLocations::None : _transactionLocations.back();
}

void BankAnalyticsManager::TrackBankLocation(BankTransactionLocations location) {
    // Repeats are kept as separate entries; the list is emptied only by Reset.
    _transactionLocations.push_back(location);
}

// A price of 0 stands for no purchase and puts the date back to the epoch. OnChange is raised only
// when the maximum grows: after 4.99, a purchase at 0.99 changes the last price and date but
// leaves the maximum and raises no signal.
void BankAnalyticsManager::TrackLastPurchasePrice(float price) {
    _lastPurchasePrice = price;
    _lastPurchaseDate = price != 0 ? TimeHelper::UtcNow() : DateTime::UnixEpoch();
    if (_maxPurchasePrice < _lastPurchasePrice) {
        _maxPurchasePrice = _lastPurchasePrice;
        OnChange.Invoke();
    }
}

void BankAnalyticsManager::TrackPurchaseSequence() {
    ++_purchaseSequenceNumber;
    OnChange.Invoke();
}

// The purchase is counted before it is reported, because the receiver reads the sequence number
// back and takes 1 as the first deposit. The dollar price is 0 when there is no bank manager.
void BankAnalyticsManager::TrackRealPayment(const StorePurchase& purchase) {
    TrackPurchaseSequence();
    const std::string& productId = purchase.product.id;
    const PaymentInfo payment{
        .paymentId = purchase.transactionId,
        .purchasePrice = purchase.product.localizedPrice,
        .absolutePriceInDollar = _bankManager ? _bankManager->GetProductAbsolutePrice(productId) : 0,
        .purchaseName = productId,
        .currencyISOCode = purchase.product.isoCurrencyCode,
        .location = BankTransactionLocationsToLocation(TopLocation()),
    };
    _analyticManager->RealPayment(payment, purchase);
}

void BankAnalyticsManager::TrackProductMovement(const std::string& productId) {
    const auto product = _bankManager ? _bankManager->GetProduct(productId) : std::nullopt;
    // An unknown product has no lines to report, and products with "wheeloffortune" in their store
    // id are left out on purpose here.
    if (!product || product->GPlayId.find("wheeloffortune") != std::string::npos) return;
    // Worked out once, so all lines of one product carry the same source.
    const Source source = GetTriggerSourceId(TopLocation(), _hillClimbManager->IsHillClimbGame());
    for (const auto& line : product->StuffList) {
        const GeneralItemId item = economy::BankHelper::StuffTypeToGeneralItemId(line.Type);
        // Unlimited lives produce no movement; the remaining lines of the product are still
        // reported.
        if (item == GeneralItemId::InfinityLives) continue;
        // One event goes out per line. Paid spins are booked as coins with the quantity unchanged,
        // so a line of 3 spins gives an amount of 3 under Coin.
        _analyticManager->ProductMovement({.amount = line.Quantity,
                                           .action = economy::ProductMovementDTO::Action::Transaction,
                                           .productType = item == GeneralItemId::PaidSpin ? GeneralItemId::Coin : item,
                                           .triggerSourceId = source,
                                           .triggerId = product->GPlayId});
    }
}

void BankAnalyticsManager::TrackRewardCollect(const std::vector<persistence::RewardItem>& rewards,
                                              const std::string& productId) {
    // The rewards are tied to the product id alone: no location and no ad placement are given.
    _analyticManager->RewardCollect(rewards, Locations::None, productId, economy::AdsPlacementId::None, 0);
}

void BankAnalyticsManager::UpdatePurchaseDataCheat() {
    if (DebugType() == BankDebugType::NonPayed) {
        DebugLogger::Log("Purchase data has been cleared.", LogTags::Default, LogColor::ForestGreen);
        Reset();
    } else if (DebugType() == BankDebugType::Payed) {
        DebugLogger::Log("Fake purchase have been added.", LogTags::Default, LogColor::ForestGreen);
        // The fake purchase is added only to an empty history, so repeated calls do not raise the
        // number and a real history is not altered.
        if (_purchaseSequenceNumber == 0) {
            // Set directly rather than through TrackPurchaseSequence, so OnChange can come only
            // from the price call, when 0.99 exceeds the stored maximum.
            _purchaseSequenceNumber = 1;
            TrackLastPurchasePrice(0.99f);
        }
    }
}

// Raises no OnChange. ApplySaveDTO relies on it to clear the old state, the list of places
// included, before loading.
void BankAnalyticsManager::Reset() {
    _maxPurchasePrice = _lastPurchasePrice = 0;
    _lastPurchaseDate = DateTime::UnixEpoch();
    _purchaseSequenceNumber = 0;
    _transactionLocations.clear();
}

persistence::SaveRecord BankAnalyticsManager::GetSaveDTO() {
    BankSaveDTO record{.BankLastPurchasePrice = _lastPurchasePrice,
                       .BankLastPurchaseDate = _lastPurchaseDate,
                       .PurchaseSequenceNumber = _purchaseSequenceNumber,
                       .BankMaxPurchasePrice = _maxPurchasePrice};
    // Walks from the back to write the latest first: Map followed by BuyBooster in memory is saved
    // as "BuyBooster", "Map". Places are saved by name, so a renamed enumerator no longer matches
    // older saves.
    for (auto it = _transactionLocations.rbegin(); it != _transactionLocations.rend(); ++it)
        record.BankTransactionLocations.emplace_back(EnumName(*it));
    return record;
}

void BankAnalyticsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    Reset();
    const auto* record = save.As<BankSaveDTO>();
    // A save of another kind leaves the freshly cleared state, not the values held before the
    // call.
    if (!record) return;
    _maxPurchasePrice = record->BankMaxPurchasePrice;
    _lastPurchasePrice = record->BankLastPurchasePrice;
    _lastPurchaseDate = record->BankLastPurchaseDate;
    _purchaseSequenceNumber = record->PurchaseSequenceNumber;
    // Reversing once more puts the latest place at the back, where TopLocation looks for it. Names
    // that no longer parse are skipped and the others keep their order.
    for (auto it = record->BankTransactionLocations.rbegin(); it != record->BankTransactionLocations.rend(); ++it) {
        if (const auto location = ParseEnum<BankTransactionLocations>(*it)) _transactionLocations.push_back(*location);
    }
}

// Besides returning the record this writes to the server dictionary: the maximum as whole cents,
// the date as an integer timestamp. The last price and the places are not part of the server form.
persistence::SaveRecord BankAnalyticsManager::GetServerSaveDTO() {
    _serverDictionaryManager->Set(keys::BANK_MAX_PURCHASE_PRICE, MaxPurchasePriceInCents());
    _serverDictionaryManager->Set(keys::BANK_LAST_PURCHASE_DATE, DateOptions::ConvertToIntTimestamp(_lastPurchaseDate));
    return persistence::GeneralGroupDTO{.PurchaseSequenceNumber = _purchaseSequenceNumber};
}

// Does not call Reset, so the last price and the places survive. The sequence number changes only
// if the answer holds a general group, while the maximum and the date are replaced in every case.
void BankAnalyticsManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    if (const auto* progress = save.As<persistence::GetAllProgressResponseDTO>()) {
        if (progress->ServerGeneralGroup)
            _purchaseSequenceNumber = progress->ServerGeneralGroup->PurchaseSequenceNumber;
    }
    // Converts cents back: 499 becomes 4.99. A value of -1 becomes -0.01, which lies below every
    // real price, so the next purchase sets the maximum.
    _maxPurchasePrice = static_cast<float>(_serverDictionaryManager->Get(keys::BANK_MAX_PURCHASE_PRICE, -1)) / 100.0f;
    _lastPurchaseDate = DateOptions::ToDateTime(_serverDictionaryManager->Get(keys::BANK_LAST_PURCHASE_DATE, 0));
}

}  // namespace hv::services
