/*
 * Turns the callbacks of two advertising networks into the common provider events: watched,
 * closed, availability and clicked. A show stores its placement first and then asks the network;
 * later callbacks are reported with that stored placement, not with the name the network sends.
 * Each provider remembers one placement, so one show has to end before the next begins on it. Init
 * attaches the callbacks and DeInit drops them through the same lifeline, so the two have to
 * alternate.
 */
#include "economy/ads/AdsProviders.hpp"

#include <fmt/format.h>

#include "contracts/backoffice/Zentrova.hpp"
#include "contracts/shell/IApplication.hpp"
#include "framework/log/EngineDebug.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"

namespace hv::economy {

namespace {

std::string NameOf(AdsPlacementId placementId) { return EnumName(placementId); }

}  // namespace

std::string ZentrovaAdsProvider::AppId() { return Settings::Get("ads.zentrovaAppId", "107"); }

// Asks about the plug-in's one fixed placement, so a single loaded video makes the provider
// available for whichever game placement is asked about.
bool ZentrovaAdsProvider::IsAvailable() const { return backoffice::Zentrova::IsReadyVideo(PluginPlacement); }

// The callbacks are attached before the first load is requested, so even an immediate answer finds
// its handler. They capture this and are tied to _handlers, which is what DeInit renews.
void ZentrovaAdsProvider::Init() {
    using backoffice::Zentrova;
    Zentrova::Initialize(AppId());
    Zentrova::VideoWindowDidDisplay().Add(&_handlers, [this](const std::string& name) { OnDisplay(name); });
    Zentrova::VideoWindowDidClose().Add(&_handlers, [this](const std::string& name) { OnClose(name); });
    Zentrova::VideoReceiveReward().Add(&_handlers, [this](const std::string& name) { OnReward(name); });
    Zentrova::VideoPostViewDidClick().Add(&_handlers, [this](const std::string& name) { OnClick(name); });
    Zentrova::VideoDidCache().Add(&_handlers, [this](const std::string& name) { OnCache(name); });
    // The plug-in's error becomes a plain int here, which keeps its types out of the header.
    Zentrova::VideoDidFailToLoad().Add(&_handlers, [this](const std::string& name, backoffice::AdError error) {
        OnFailToLoad(name, static_cast<int>(error));
    });
    ReloadIfEmpty();
    Zentrova::SetLogEnable(!Defines::PRODUCTION);
}

// Drops the callbacks only; the remembered placement and the starting flag keep their values.
void ZentrovaAdsProvider::DeInit() { _handlers.Renew(); }

void ZentrovaAdsProvider::PresentRewardedVideo(AdsPlacementId placementId) {
    // Placement and flag are set before ShowVideo, because a callback may come while that call is
    // still running and would otherwise report the previous placement.
    _placementId = placementId;
    _isStarting = true;
    Log(fmt::format("Zentrova: Start showing video ad for {}", NameOf(placementId)));
    backoffice::Zentrova::ShowVideo(NameOf(placementId));
}

// Runs after Init, a close and a reward, so a used video is replaced whichever of the two comes
// last. A failed load does not lead back here, so a dead connection is not asked in a loop.
void ZentrovaAdsProvider::ReloadIfEmpty() {
    if (!backoffice::Zentrova::IsReadyVideo(PluginPlacement)) backoffice::Zentrova::CacheVideo(PluginPlacement);
}

void ZentrovaAdsProvider::OnDisplay(const std::string& name) {
    // From here on the close callback ends the show. A later load failure concerns another video
    // and must not end the one on screen.
    _isStarting = false;
    Log("Video window did display: " + name);
}

// Serves two cases. While a show is starting, the failure also closes that show; during a
// background reload it only reports that no video is available. The exchange clears the flag as it
// reads it, so a second failure cannot close the same show twice.
void ZentrovaAdsProvider::OnFailToLoad(const std::string& name, int error) {
    Log(fmt::format("Video did fail to load: {} : {}", name, error));
    OnAvailabilityChangedEvent.Invoke(AdsProviderId::Zentrova, false);
    // A video that was to be shown and could not load will close no screen: its show ends here, unwatched.
    if (std::exchange(_isStarting, false)) OnAdsClosedEvent.Invoke(*this, _placementId);
}

void ZentrovaAdsProvider::OnClose(const std::string& name) {
    // Cleared here too, in case no display was reported. Otherwise a failure of the reload below
    // would end the same show a second time.
    _isStarting = false;
    Log("Video window did close: " + name);
    OnAdsClosedEvent.Invoke(*this, _placementId);
    ReloadIfEmpty();
}

// A reward does not end the show; the close is still reported by its own callback, before or after
// this one.
void ZentrovaAdsProvider::OnReward(const std::string& name) {
    Log("Video receive reward: " + name);
    OnNeedToRewardEvent.Invoke(*this, _placementId);
    ReloadIfEmpty();
}

void ZentrovaAdsProvider::OnClick(const std::string& name) {
    Log("Video post view did click: " + name);
    OnAdsClicked.Invoke(AdsProviderId::Zentrova);
}

void ZentrovaAdsProvider::OnCache(const std::string& name) {
    Log("Video did cache: " + name);
    OnAvailabilityChangedEvent.Invoke(AdsProviderId::Zentrova, true);
}

std::string IronSourceAdsProvider::AppKey() { return Settings::Get("ads.appKey", "4c7a9e2f"); }

// Fetched anew for each use and owned by the device services. It can be null, so callers test it
// every time.
IAdvertising* IronSourceAdsProvider::Sdk() { return DeviceServices::Current().advertising.get(); }

void IronSourceAdsProvider::Init() {
    // Each Init attaches afresh, and DeInit lets go of everything, so a reconnection never doubles a callback.
    if (IAdvertising* sdk = Sdk())
        sdk->Happened.Add(&_handlers, [this](const AdEvent& event) {
            // Both IronSource providers listen to the same SDK event. Without this test a closed
            // interstitial would also end a rewarded video.
            if (event.unit == Unit()) OnAdEvent(event);
        });
    _application->PAUSE.Add(&_handlers, [this] { OnPause(); });
    _application->RESUME.Add(&_handlers, [this] { OnResume(); });
    // Comes last, so events raised while the units start already have a listener. Called from Init
    // and not from a constructor, it reaches the derived class's version.
    InitUnits();
}

void IronSourceAdsProvider::DeInit() { _handlers.Renew(); }

void IronSourceAdsProvider::PresentRewardedVideo(AdsPlacementId placementId) {
    Log(fmt::format("IronSource: Start showing video ad for {}", NameOf(placementId)));
    // ShowAd reads this field. Without the network, showing Bank stores Bank, and ShowAd reports
    // Bank as closed before this method returns.
    _placementId = placementId;
    ShowAd();
}

void IronSourceAdsProvider::ShowAd() {
    if (IAdvertising* sdk = Sdk()) {
        sdk->Show(Unit(), NameOf(_placementId));
    } else {
        // Without the network nothing would ever answer; the manager hears of a show that ended at once.
        OnAdsClosedEvent.Invoke(*this, _placementId);
    }
}

void IronSourceAdsProvider::OnPause() {
    if (IAdvertising* sdk = Sdk()) sdk->OnApplicationPause(true);
}

void IronSourceAdsProvider::OnResume() {
    if (IAdvertising* sdk = Sdk()) sdk->OnApplicationPause(false);
}

bool IronSourceRewardedVideoAdsProvider::IsAvailable() const {
    const IAdvertising* sdk = Sdk();
    // A missing SDK counts as no advert, so IsReady is never called through null.
    return sdk && sdk->IsReady(AdUnit::RewardedVideo);
}

AdUnit IronSourceRewardedVideoAdsProvider::Unit() const { return AdUnit::RewardedVideo; }

void IronSourceRewardedVideoAdsProvider::InitUnits() {
    // The banner unit is started here as well, but its events fail the unit test in Init and do
    // not reach OnAdEvent. No Load is requested, unlike for the interstitial.
    if (IAdvertising* sdk = Sdk()) sdk->Init(AppKey(), {AdUnit::RewardedVideo, AdUnit::Banner});
}

void IronSourceRewardedVideoAdsProvider::OnAdEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Closed: OnAdsClosedEvent.Invoke(*this, _placementId); break;
        case AdEventKind::Available:
        case AdEventKind::Unavailable: {
            const bool available = event.kind == AdEventKind::Available;
            Log(fmt::format("IronSource: Video availability changed to: {}", available));
            OnAvailabilityChangedEvent.Invoke(AdsProviderId::IronSource, available);
            break;
        }
        case AdEventKind::Rewarded:
            Log(fmt::format("IronSource: Reward is ready: {}", event.placement));
            // The remembered placement is reported; the one named in the event goes to the log
            // only.
            OnNeedToRewardEvent.Invoke(*this, _placementId);
            break;
        case AdEventKind::ShowFailed:
            Log(fmt::format("Error! IronSource show rewarded video failed! ErrorCode: {}, Description: {}",
                            event.errorCode, event.error));
            // No screen will close after this: the show ends here, and so unwatched.
            OnAdsClosedEvent.Invoke(*this, _placementId);
            break;
        case AdEventKind::Clicked: OnAdsClicked.Invoke(AdsProviderId::IronSource); break;
        // Opened ends up here: a rewarded video earns nothing merely by appearing.
        default: break;
    }
}

bool IronSourceInterstitialAdsProvider::IsAvailable() const {
    const IAdvertising* sdk = Sdk();
    return sdk && sdk->IsReady(AdUnit::Interstitial);
}

AdUnit IronSourceInterstitialAdsProvider::Unit() const { return AdUnit::Interstitial; }

void IronSourceInterstitialAdsProvider::InitUnits() {
    if (IAdvertising* sdk = Sdk()) {
        sdk->Init(AppKey(), {AdUnit::Interstitial});
        // An interstitial is requested explicitly: once here, then again after each close or
        // failed show.
        sdk->Load(AdUnit::Interstitial);
    }
}

void IronSourceInterstitialAdsProvider::OnAdEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Closed:
            OnAdsClosedEvent.Invoke(*this, _placementId);
            // The listener handles the close first, so news of the next advert cannot arrive in
            // the middle of it.
            if (IAdvertising* sdk = Sdk()) sdk->Load(AdUnit::Interstitial);
            break;
        case AdEventKind::Available:
            OnAvailabilityChangedEvent.Invoke(AdsProviderId::IronSourceInterstitial, true);
            break;
        // A shown interstitial counts as watched.
        case AdEventKind::Opened: OnNeedToRewardEvent.Invoke(*this, _placementId); break;
        case AdEventKind::ShowFailed:
            Log(fmt::format("Error! IronSourceInterstitial show rewarded video failed! ErrorCode: {}, Description: {}",
                            event.errorCode, event.error));
            OnAdsClosedEvent.Invoke(*this, _placementId);
            if (IAdvertising* sdk = Sdk()) sdk->Load(AdUnit::Interstitial);
            break;
        case AdEventKind::Clicked: OnAdsClicked.Invoke(AdsProviderId::IronSourceInterstitial); break;
        // Only logged. IsAvailable asks the SDK directly, so there is no stored readiness to
        // correct.
        case AdEventKind::LoadFailed:
            Log(fmt::format("Error! IronSourceInterstitial load interstitial failed! ErrorCode: {}, Description: {}",
                            event.errorCode, event.error));
            break;
        default: break;
    }
}

}  // namespace hv::economy
