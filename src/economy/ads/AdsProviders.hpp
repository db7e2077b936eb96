#pragma once

#include <string>

#include "contracts/persistence/ids/AdsIds.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv {
class IAdvertising;
struct AdEvent;
enum class AdUnit;
}  // namespace hv
namespace hv::shell {
class IApplication;
}

namespace hv::economy {

/// One advertising network as the ads manager sees it: it knows nothing of limits, counters or rewards.
class IAdsProvider : public virtual Injectable, public Tracked {
public:
    virtual AdsProviderId Id() const = 0;
    /// An advert is ready now.
    virtual bool IsAvailable() const = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual void PresentRewardedVideo(AdsPlacementId placementId) = 0;

    /// The advert counts as watched.
    OneListener<IAdsProvider&, AdsPlacementId> OnNeedToRewardEvent;
    OneListener<AdsProviderId, bool> OnAvailabilityChangedEvent;
    OneListener<AdsProviderId> OnAdsClicked;
    /// The advert's screen is gone. A show that failed ends so too.
    OneListener<IAdsProvider&, AdsPlacementId> OnAdsClosedEvent;

protected:
    /// The place for a debugger to listen; nothing is written.
    virtual void Log(const std::string& message) {}

    AdsPlacementId _placementId = AdsPlacementId::None;
};

/// Videos of the maker's own traffic plug-in.
class ZentrovaAdsProvider final : public IAdsProvider {
public:
    /// The placement of the plug-in that every video is loaded for.
    static constexpr const char* PluginPlacement = "rewardedVideo";
    /// The game's application id in the traffic network, unless the setting "ads.zentrovaAppId" says otherwise. The
    /// traffic analytics start the same plug-in with the same id, and each start replaces the one before.
    static std::string AppId();

    AdsProviderId Id() const override { return AdsProviderId::Zentrova; }
    bool IsAvailable() const override;
    void Init() override;
    void DeInit() override;
    void PresentRewardedVideo(AdsPlacementId placementId) override;

private:
    void ReloadIfEmpty();
    void OnDisplay(const std::string& name);
    void OnClose(const std::string& name);
    void OnReward(const std::string& name);
    void OnClick(const std::string& name);
    void OnCache(const std::string& name);
    void OnFailToLoad(const std::string& name, int error);

    Lifeline _handlers;
    /// Asked to show, and not yet on screen.
    bool _isStarting = false;
};

/// The mediation network: its rewarded videos and its interstitials are two providers.
class IronSourceAdsProvider : public IAdsProvider {
public:
    /// The game's key in the mediation network, unless the setting "ads.appKey" says otherwise.
    static std::string AppKey();

    void Init() override;
    void DeInit() override;
    void PresentRewardedVideo(AdsPlacementId placementId) override;

protected:
    virtual AdUnit Unit() const = 0;
    virtual void InitUnits() = 0;
    virtual void OnAdEvent(const AdEvent& event) = 0;
    /// Shows the unit's advert for the remembered placement.
    void ShowAd();
    /// Null on a device without the network.
    static IAdvertising* Sdk();

private:
    void OnPause();
    void OnResume();

    Inject<shell::IApplication> _application{this};
    Lifeline _handlers;
};

class IronSourceRewardedVideoAdsProvider final : public IronSourceAdsProvider {
public:
    AdsProviderId Id() const override { return AdsProviderId::IronSource; }
    bool IsAvailable() const override;

protected:
    AdUnit Unit() const override;
    void InitUnits() override;
    void OnAdEvent(const AdEvent& event) override;
};

class IronSourceInterstitialAdsProvider final : public IronSourceAdsProvider {
public:
    AdsProviderId Id() const override { return AdsProviderId::IronSourceInterstitial; }
    bool IsAvailable() const override;

protected:
    AdUnit Unit() const override;
    void InitUnits() override;
    void OnAdEvent(const AdEvent& event) override;
};

}  // namespace hv::economy
