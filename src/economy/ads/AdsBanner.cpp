/*
 * Shows and hides the level's banner through the advertising service and reports both to
 * analytics. Show keeps the requested state in _isVisible, while OnAdEvent follows loading on its
 * own path and passes the results on to the manager's events. The two meet in Show, which loads
 * the banner first if it is not loaded.
 */
#include "economy/ads/AdsBanner.hpp"

#include <exception>

#include "contracts/services/IAnalyticManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"

namespace hv::economy {
namespace {

// Can be null, so callers test it before use.
IAdvertising* Sdk() { return DeviceServices::Current().advertising.get(); }

}  // namespace

AdsManager::AdsBanner::AdsBanner(IAdsManager& manager, services::IAnalyticManager& analytics)
    : _manager(manager), _analytics(analytics) {
    if (IAdvertising* sdk = Sdk()) sdk->Happened.Add(this, &AdsBanner::OnAdEvent);
}

void AdsManager::AdsBanner::Show(bool isShow) {
    if (isShow) {
        Console::Info(">>> TRY TO SHOW BANNER");
        // Dropping a repeated request keeps one start report for each completion report. The
        // enable flag blocks showing alone; a visible banner can still be hidden.
        if (_isVisible || !IsEnableShowBanner) return;
        // Set even without an advertising service, so it records the request and not what is on
        // screen.
        _isVisible = true;
        if (IAdvertising* sdk = Sdk()) {
            // Showing a banner that has not loaded yet loads it at the bottom of the screen.
            if (!_isLoaded) sdk->Load(AdUnit::Banner);
            sdk->Show(AdUnit::Banner, "OnLevel");
        }
        Console::Info(">>> analytics send event AdsStarted {}", EnumName(AdsType::Banner));
        _analytics.AdsStarted(AdsProviderId::IronSource, AdsPlacementId::OnLevel, AdsType::Banner, "");
    } else {
        Console::Info(">>> TRY TO HIDE BANNER");
        if (!_isVisible) return;
        _isVisible = false;
        if (IAdvertising* sdk = Sdk()) sdk->HideBanner();
        Console::Info(">>> analytics send event AdsComplete {}", EnumName(AdsType::Banner));
        _analytics.AdsComplete(AdsProviderId::IronSource, AdsPlacementId::OnLevel, AdsType::Banner, "");
    }
}

void AdsManager::AdsBanner::OnAdEvent(const AdEvent& event) {
    // Events of other ad units arrive here too.
    if (event.unit != AdUnit::Banner) return;
    switch (event.kind) {
        case AdEventKind::Available:
            _isLoaded = true;
            Console::Info(">>> BannerAdLoadedEvent");
            try {
                _manager.OnBannerLoadCompleat.Invoke();
            } catch (const std::exception& error) {
                // A failing listener is logged here, so its exception does not travel back into
                // the code that raised the event.
                Console::Info(">>> BannerAdLoadedEvent {}", error.what());
            }
            break;
        case AdEventKind::LoadFailed:
            // Makes the next Show load the banner again.
            _isLoaded = false;
            Console::Info(">>> I got BannerAdLoadFailedEvent, code: {}, description : {}", event.errorCode,
                          event.error);
            _manager.OnBannerLoadFailed.Invoke();
            break;
        case AdEventKind::Clicked:
            _analytics.AdsClick(AdsProviderId::IronSource, AdsPlacementId::None, AdsType::Banner, "");
            break;
        default: break;
    }
}

}  // namespace hv::economy
