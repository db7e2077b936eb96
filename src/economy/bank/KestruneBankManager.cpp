#include "economy/bank/KestruneBankManager.hpp"

#include "contracts/economy/IBankCacheManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/INativeStoreService.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/requests/ReportRequestTasks.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/device/Store.hpp"

namespace hv::economy {
namespace {

void LogMissing(const std::string& prefix, const std::string& productId) {
    DebugLogger::LogError(prefix + productId + " not found", LogTags::Purchasing, LogColor::Crimson);
}

}  // namespace

std::vector<BankProductPtr> KestruneBankManager::Values(const ProductMap& map) {
    std::vector<BankProductPtr> products;
    products.reserve(map.size());
    for (const auto& [id, product] : map) products.push_back(product);
    return products;
}

void KestruneBankManager::EarlyInit() {
    _config = _localDataManager->GetConfigOverridenByCDN<persistence::BankProductConfig>("BankProductConfig")
                  .value_or(persistence::BankProductConfig());
    if (_config.BankProductList.empty())
        DebugLogger::LogError("BankProductConfig holds no products", LogTags::Purchasing, LogColor::Crimson);
    LoadProducts();
    // Early initialisation may run again after a download; the store knows its products from the first time.
    if (!_subscribed) {
        for (const auto& [id, product] : _products) {
            if (!product->IsHiddenPack())
                _nativeStoreService->RegisterProduct(id, ProductType::Consumable, product->GPlayId,
                                                     product->AppStoreId);
        }
        _nativeStoreService->OnInitEvent.Add(this, &KestruneBankManager::OnStoreInitialized);
        _nativeStoreService->OnBuyEvent.Add(this, &KestruneBankManager::OnStoreBuy);
        _subscribed = true;
    }
    OnEarlyInitEvent.Invoke(*this);
}

void KestruneBankManager::LoadProducts() {
    for (ProductMap* map : {&_products, &_packs, &_promoPacks, &_multiOfferPacks, &_oneTimeOfferPacks}) map->clear();
    for (const BankProductItemDTO& entry : _config.BankProductList) {
        if (_products.contains(entry.id)) {
            DebugLogger::LogError("BankProductConfig lists " + entry.id + " twice; the first one holds",
                                  LogTags::Purchasing, LogColor::Crimson);
            continue;
        }
        auto product = std::make_shared<BankProductItem>(entry);
        switch (product->Type) {
            case EType::SimplePack:
            case EType::Bundle:
            case EType::WheelOfFortune: _packs[entry.id] = product; break;
            case EType::StarterPack:
            case EType::PromoPack:
            case EType::HiddenPack: _promoPacks[entry.id] = product; break;
            case EType::MultiOffer: _multiOfferPacks[entry.id] = product; break;
            case EType::OneTimeOffer: _oneTimeOfferPacks[entry.id] = product; break;
        }
        if (_bankCacheManager->IsProductPriceCached(entry.id)) {
            const BankProductCachedPrice cached = _bankCacheManager->GetProductPrice(entry.id);
            if (!cached.LocalizePrice.empty()) product->LocalizePrice = cached.LocalizePrice;
            product->LocalizePriceValue = cached.LocalizePriceValue;
            product->Currency = cached.Currency;
        }
        _products[entry.id] = std::move(product);
    }
}

void KestruneBankManager::OnStoreInitialized(bool success, const std::string& description) {
    if (!success) {
        DebugLogger::LogError("Native store init error: " + description, LogTags::Purchasing, LogColor::Crimson);
        return;
    }
    DebugLogger::Log("Native store initialized successful!", LogTags::Purchasing, LogColor::Black);
    UpdatePrices();
}

void KestruneBankManager::UpdatePrices() {
    for (const StoreProduct& offered : _nativeStoreService->GetProducts()) {
        const BankProductPtr* product = _products.Find(offered.id);
        if (!product) {
            LogMissing("Product ", offered.id);
            continue;
        }
        if (!offered.localizedPriceText.empty()) (*product)->LocalizePrice = offered.localizedPriceText;
        (*product)->LocalizePriceValue = Decimal::FromDouble(offered.localizedPrice);
        (*product)->Currency = offered.isoCurrencyCode;
        _bankCacheManager->UpdateProductPrice(
            offered.id, {(*product)->LocalizePrice, (*product)->LocalizePriceValue, (*product)->Currency});
    }
}

std::optional<BankProductItem> KestruneBankManager::ActivePromoPack() const {
    return _promoPackManager ? _promoPackManager->Pack() : std::nullopt;
}

std::optional<BankProductItem> KestruneBankManager::ActiveDailyBonusPack() const {
    return _wheelOfFortuneManager ? _wheelOfFortuneManager->Pack() : std::nullopt;
}

std::optional<BankProductItem> KestruneBankManager::GetProduct(const std::string& productId) const {
    if (const BankProductPtr* product = _products.Find(productId)) return (*product)->CatalogueCopy();
    LogMissing("Product ", productId);
    return std::nullopt;
}

double KestruneBankManager::GetProductAbsolutePrice(const std::string& productId) const {
    if (const BankProductPtr* product = _products.Find(productId)) return (*product)->Price;
    LogMissing("Product with id: ", productId);
    return 0;
}

bool KestruneBankManager::IsSyncVisible(const BankProductItem& product) {
    return product.Type == EType::StarterPack || product.Type == EType::PromoPack || product.Type == EType::MultiOffer;
}

void KestruneBankManager::BuyProduct(const std::string& productId) {
    std::string refusal;
    try {
        _nativeStoreService->BuyProduct(productId);
        return;
    } catch (const NetworkUnavailableException&) {
        refusal = "Network unreachable";
    } catch (const NativeStoreNotReadyException&) {
        refusal = "Native store not initialized";
    } catch (const MissingProductException&) {
        refusal = "Product not found";
    } catch (const ProductUnavailableToPurchaseException&) {
        refusal = "Product unavailable for purchase";
    } catch (const ProductAlreadyInProcessException&) {
        refusal = "Product already in buy process";
    } catch (const std::exception& error) {
        refusal = std::string("Unexpected error ") + error.what() + ". \n ";
    }
    OnBuyEvent.Invoke(false, productId, refusal);
}

void KestruneBankManager::OnStoreBuy(bool success, const std::string& productId, const std::string& description) {
    if (!success) return OnBuyEvent.Invoke(false, productId, description);

    const std::optional<BankProductItem> product = GetProduct(productId);
    if (!product) {
        // The store sells only what was registered, so this is a catalogue changed under a running purchase.
        return OnBuyEvent.Invoke(false, productId, "Product not found");
    }
    std::vector<persistence::RewardItem> rewards;
    for (const BankProductStuff& stuff : product->StuffList) {
        const GeneralItemId item = BankHelper::StuffTypeToGeneralItemId(stuff.Type);
        if (stuff.Type == EStuffType::Coins) {
            _inventoryManager->AddCoins(stuff.Quantity, IsSyncVisible(*product));
        } else if (stuff.Type == EStuffType::EndlessLife) {
            _livesManager->AddUnlimLives(stuff.Quantity);
        } else {
            _inventoryManager->Add(item, stuff.Quantity, false);
        }
        rewards.emplace_back(item, stuff.Quantity);
    }

    _bankAnalyticsManager->TrackLastPurchasePrice(product->Price);
    if (rewards.size() != 1 || rewards.front().Id != GeneralItemId::PaidSpin)
        _bankAnalyticsManager->TrackRewardCollect(rewards, product->Id);
    _bankAnalyticsManager->TrackProductMovement(productId);

    OnCriticalChangedEvent.Invoke();
    OnBuyEvent.Invoke(true, productId, description);
    _manageableTaskScheduler->ExecuteImmediately(std::make_shared<persistence::RealPurchaseRequestTask>(*_injector));
}

}  // namespace hv::economy
