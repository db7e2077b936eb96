/*
 * Keeps two independent states of one banner: requested through Show, and loaded as told by ad
 * events.
 */
#pragma once

#include "economy/ads/AdsManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
struct AdEvent;
}
namespace hv::services {
class IAnalyticManager;
}

namespace hv::economy {

/// The banner of the level screen, over the mediation network's banner.
class AdsManager::AdsBanner final : public Tracked {
public:
    AdsBanner(IAdsManager& manager, services::IAnalyticManager& analytics);

    void Show(bool isShow);
    bool IsVisible() const { return _isVisible; }
    bool IsLoaded() const { return _isLoaded; }

    // Must be set before Show(true) has any effect.
    bool IsEnableShowBanner = false;

private:
    void OnAdEvent(const AdEvent& event);

    // Held by reference, so the manager and the analytics must outlive the banner.
    IAdsManager& _manager;
    services::IAnalyticManager& _analytics;
    bool _isLoaded = false;
    bool _isVisible = false;
};

}  // namespace hv::economy
