/*
 * Keeps the ad-removal flag in the server dictionary and announces when either map icon has to be
 * evaluated again. After a successful purchase the flag is set before the event, so listeners that
 * ask IsIconAvailable already get false.
 */
#include "economy/ads/AdsFreeManager.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"

namespace hv::economy {

using persistence::ServerDictionaryConstants::IS_ENABLE_ADSFREE;

// A missing key reads as -1 and counts as not enabled, just like a stored 0.
bool AdsFreeManager::IsEnableAdsFree() const { return _dictionary->Get(IS_ENABLE_ADSFREE, -1) > 0; }

void AdsFreeManager::SetEnableAdsFree(bool enabled) { _dictionary->Set(IS_ENABLE_ADSFREE, enabled ? 1 : 0); }

void AdsFreeManager::OnPurchaseDone(bool success) {
    // Removed on failure too, so one subscription answers for one purchase.
    _buyRouter->OnDoneEvent.Remove(this, &AdsFreeManager::OnPurchaseDone);
    if (!success) return;
    SetEnableAdsFree(true);
    UpdateIcon();
}

void AdsFreeManager::UpdateIcon() { OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IAdsFreeManager>()); }

void AdsMapScreenBoosterManager::UpdateIcon() {
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IAdsMapScreenBoosterManager>());
}

bool AdsMapScreenBoosterManager::IsIconAvailable() const {
    return _ads->IsPlacementAvailable(AdsPlacementId::MapScreenBooster);
}

}  // namespace hv::economy
