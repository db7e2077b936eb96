/*
 * Sells items for coins. Prices come from the "ShopData" config, kept in _shopItems and read again
 * when an item isn't found there. TryBuyItem picks the path by item; boosters, lives and clan
 * creation pay through TryPay, which finds the row, takes the coins and reports the purchase, and
 * only then are the goods handed over. Extra moves take their price from the extra moves manager
 * instead. A failed payment returns before anything is granted.
 */
#include "economy/CoinsShopManager.hpp"

#include <algorithm>

#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::economy {
namespace {

using persistence::ShopItemVO;
using Action = ProductMovementDTO::Action;
using Source = ProductMovementDTO::TriggerSourceId;

std::optional<ShopItemVO> FindRow(const std::vector<ShopItemVO>& rows, GeneralItemId item) {
    // Rows store the id as a plain int, hence the cast. With duplicate ids the first row wins.
    const auto row = std::ranges::find(rows, static_cast<int>(item), &ShopItemVO::id);
    return row == rows.end() ? std::nullopt : std::optional(*row);
}

}  // namespace

std::vector<ShopItemVO> CoinsShopManager::ReadPrices() {
    return _localData->GetConfigOverridenByCDN<std::vector<ShopItemVO>>("ShopData").value_or(std::vector<ShopItemVO>());
}

const std::vector<ShopItemVO>& CoinsShopManager::ShopItems() {
    // An empty list counts as not loaded, so a missing config is asked for again on each call.
    if (_shopItems.empty()) _shopItems = ReadPrices();
    return _shopItems;
}

std::optional<ShopItemVO> CoinsShopManager::GetShopItem(GeneralItemId item) {
    // A row already held is returned without a new read, so its price stays the same until some
    // missing item causes the list to be replaced.
    if (const auto row = FindRow(ShopItems(), item)) return row;

    // A newer list may have been downloaded since.
    std::vector<ShopItemVO> newer = ReadPrices();
    const auto row = FindRow(newer, item);
    // The held list is replaced only if the newer one has the item. Replacing it invalidates
    // references that ShopItems gave out earlier.
    if (row) _shopItems = std::move(newer);
    return row;
}

// An unlisted item yields the cost of a default ShopItemVO, so the result alone can't tell whether
// the item is on sale; GetShopItem can.
int CoinsShopManager::GetItemPrice(GeneralItemId item) { return GetShopItem(item).value_or(ShopItemVO()).cost; }

bool CoinsShopManager::EnoughtMoney(GeneralItemId item) {
    auto row = GetShopItem(item);
    return row && _inventory->Coins() >= row->cost;
}

bool CoinsShopManager::TryBuyItem(GeneralItemId item) {
    switch (item) {
        case GeneralItemId::ExtraMoves: return TryBuyMoves();
        case GeneralItemId::FillLives:
        case GeneralItemId::HillClimbLives: return TryBuyLives(item);
        case GeneralItemId::CreateClan: return TryPay(item, Source::Teams, "TeamCreate").has_value();
        // Items that are neither listed above nor boosters are refused without touching the coins.
        default: return IsBooster(item) && TryBuyBooster(item);
    }
}

std::optional<ShopItemVO> CoinsShopManager::TryPay(GeneralItemId item, Source source, std::string triggerId) {
    auto row = GetShopItem(item);
    if (!row) DebugLogger::LogError("ShopData has no price for " + EnumName(item), LogTags::Purchasing);
    const ProductMovementDTO movement{.triggerSourceId = source, .triggerId = std::move(triggerId)};
    // The row is tested first, so an unlisted item never reaches the coin spending. Too few coins
    // end here as well, before the purchase is reported.
    if (!row || !_inventory->TrySpendCoins(row->cost, true, movement)) return std::nullopt;
    _analytics->InAppPurchase(item, row->quantity, row->cost);
    return row;
}

bool CoinsShopManager::TryBuyBooster(GeneralItemId item) {
    const Source source = _gameMode.Choose(Source::HCBoosters, Source::RRBoosters, Source::Boosters);
    const auto row = TryPay(item, source, EnumName(item));
    if (!row) return false;
    const ProductMovementDTO movement{
        .action = Action::Transaction, .triggerSourceId = source, .triggerId = _gameMode.LevelNumberText()};
    // The row's quantity is the pack size: one payment for a row with quantity 3 adds 3 boosters.
    _inventory->AddBooster(item, row->quantity, true, movement);
    return true;
}

bool CoinsShopManager::TryBuyLives(GeneralItemId item) {
    const bool isHillClimb = _gameMode.IsHillClimb();
    const auto row = TryPay(item, Source::Lives, isHillClimb ? "HCRefillLives" : "RefillLives");
    if (!row) return false;

    const int maxLives = _localData->Config().maxLives;
    const bool isClimbsLives = item == GeneralItemId::HillClimbLives;
    if (isClimbsLives) {
        // Tops up to the maximum instead of adding a fixed number: with a maximum of 5 and 2 lives
        // left, it adds 3.
        _hillClimbLives->AddLives(maxLives - _hillClimbLives->LivesCount());
    } else {
        _lives->AddLives(maxLives - _lives->LivesCount());
    }
    // Once the lives are in, so that the movement tells the balance that it left.
    _analytics->ProductMovement({row->quantity, Action::Transaction,
                                 isClimbsLives ? GeneralItemId::HillClimbLives : GeneralItemId::SingleLife, Source::Map,
                                 isHillClimb ? "HillClimb" : "MainLevels"});
    return true;
}

bool CoinsShopManager::TryBuyMoves() {
    constexpr GeneralItemId Item = GeneralItemId::ExtraMoves;
    // Read once, before Apply moves the manager on to its next step, so that the payment and both
    // reports use the same price.
    const int price = _extraMoves->Price();
    const ProductMovementDTO payment{
        .triggerSourceId = _gameMode.Choose(Source::HCExtraMoves, Source::RRExtraMoves, Source::ExtraMoves),
        .triggerId = std::to_string(_extraMoves->Items().size())};
    if (!_inventory->TrySpendCoins(price, true, payment)) return false;

    // Raised before use, so the number includes this purchase: the first one counted is reported
    // as 1.
    const int purchases = ++_levelAnalytics->Counters.UsedStep5;
    _levelAnalytics->AddSpentGold(price);
    _analytics->InAppPurchase(Item, 1, price);
    _extraMoves->Apply();

    const Source source = _gameMode.IsHillClimb() ? Source::HillClimb : Source::OutOfMovesWindow;
    _analytics->ProductMovement({1, Action::Transaction, Item, source, std::to_string(purchases)});
    // The moves are reported as received and at once as spent, since they go straight into the
    // level instead of the inventory.
    _analytics->ProductMovement({1, Action::Spend, Item, source, _gameMode.LevelNumberText()});
    return true;
}

}  // namespace hv::economy
