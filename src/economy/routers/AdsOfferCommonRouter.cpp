/*
 * Runs one rewarded video for a placement and reports whether it was watched. A run may first show
 * an offer window, whose confirm or close button decides whether the video starts. The ads manager
 * then reports the result and the closing as two separate events, and the run is decided only when
 * both are in. A watched video grants its reward, with a flight animation where one fits. The ends
 * of a run meet in RaiseOnDone, which resets the state and the options for the next caller.
 */
#include "economy/routers/AdsOfferCommonRouter.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::economy {

using ui::WindowId;

void AdsOfferCommonRouter::Navigate() {
    AbstractRouter::Navigate();
    if (!_networkManager->IsInternetAvailable() && !DisableInternetWindow) {
        // The run stays open until this window calls back, and the callback checks that it hasn't
        // ended in the meantime.
        _confirmationWindowService->OpenNoInternetConnectionWindow({this, [this] {
                                                                        if (IsRunning()) RaiseOnDone(false);
                                                                    }});
        return;
    }
    // Remembered before Present turns the music off; OnSettled puts this value back.
    _music = _settings->Music();
    if (!IsShowOffer) ShowProcessingHint();
    if (!_adsManager->IsPlacementAvailable(Placement)) return RaiseOnDone(false);
    if (!IsShowOffer) return Present();

    auto data = std::make_shared<AdsOfferWindowData>();
    data->Router = this;
    data->Id = Placement;
    // Set before the window opens, so its buttons find the flag in place.
    _offerShown = true;
    ShowWindow(WindowId::ADS_OFFER, data);
    _adsManager->SendAvailabilityAnalytics(Placement);
}

void AdsOfferCommonRouter::OnCloseClicked() {
    // Taking the flag lets only the first of close and confirm act; a second tap finds it false
    // and does nothing.
    if (!std::exchange(_offerShown, false)) return;
    CloseWindow(WindowId::ADS_OFFER);
    RaiseOnDone(false);
}

void AdsOfferCommonRouter::OnConfirmClicked() {
    if (!std::exchange(_offerShown, false)) return;
    CloseWindow(WindowId::ADS_OFFER);
    // Asked again because the connection may have dropped while the offer stood open.
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow({this, [this] {
                                                                        if (IsRunning()) RaiseOnDone(false);
                                                                    }});
        return;
    }
    ShowProcessingHint();
    Present();
}

void AdsOfferCommonRouter::ShowProcessingHint() {
    _hintManager->Notify({.type = tutorials::HintType::Processing, .messageKey = "TXT_PROCESSING", .showTime = 15});
}

// The flags are cleared and both listeners attached before the video is requested, so an event
// raised during that call is neither missed nor wiped.
void AdsOfferCommonRouter::Present() {
    _presenting = true;
    _settled = false;
    _result = RewardedVideoShownResult::None;
    _settings->SetMusic(false);
    _adsManager->OnRewardedWindowShownEvent.Add(this, &AdsOfferCommonRouter::OnShown);
    _adsManager->OnAdsClosedCompletely.Add(this, &AdsOfferCommonRouter::OnClosed);
    _adsManager->PresentRewardedVideoForPlacement(Placement);
}

void AdsOfferCommonRouter::OnShown(RewardedVideoShownResult result) {
    _adsManager->OnRewardedWindowShownEvent.Remove(this, &AdsOfferCommonRouter::OnShown);
    _result = result;
    _hintManager->HideNotification();
    TryDecide();
}

// Closing doesn't decide at once: the delay of CloseSettleSeconds leaves time for a result that
// comes after it.
void AdsOfferCommonRouter::OnClosed() {
    _adsManager->OnAdsClosedCompletely.Remove(this, &AdsOfferCommonRouter::OnClosed);
    _settleTask = _managedTaskScheduler->Execute({this, &AdsOfferCommonRouter::OnSettled}, CloseSettleSeconds);
}

void AdsOfferCommonRouter::OnSettled() {
    _settled = true;
    _settings->SetMusic(_music);
    TryDecide();
}

// Called after both events, and the later one decides. If the closing settles while the result is
// still None, it returns, and OnShown finishes the run when Watched arrives. With no video being
// presented it does nothing.
void AdsOfferCommonRouter::TryDecide() {
    // A late result would otherwise be lost, or pay for the next video.
    if (!_presenting || !_settled || _result == RewardedVideoShownResult::None) return;
    _presenting = false;
    const RewardedVideoShownResult result = std::exchange(_result, RewardedVideoShownResult::None);
    if (result == RewardedVideoShownResult::Watched) return ApplyReward();
    RaiseOnDone(false);
}

// The pending rewards are read before AchieveReward, which may change them. Quantities of 0 and 5
// count as paying, a lone 0 does not.
void AdsOfferCommonRouter::ApplyReward() {
    // An advert that pays nothing, as the one after a level, has nothing to fly to the HUD: the reward window would
    // show its icon over the map and then add nothing.
    const bool paysSomething =
        std::ranges::any_of(_adsManager->GetPendingRewards(Placement),
                            [](const persistence::RewardItem& item) { return item.Quantity > 0; });
    _adsManager->AchieveReward(Placement);
    const game::GameState* state = _gameStateManager->Current();
    const bool onMap = state && (state->Is(game::GameState::Main) || state->Is(game::GameState::HillClimb));
    // Without a flight the run ends here, syncing the coins first if asked. Otherwise the result
    // waits until the reward window calls back.
    if (!onMap || IsHideAnimateRewards || !paysSomething) {
        if (IsForceSyncCoins) _inventoryManager->ForceSyncCoins();
        return RaiseOnDone(true);
    }
    auto data = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
    data->ShowStartIcon = true;
    data->Callback = {this, &AdsOfferCommonRouter::OnRewardsFlown};
    ShowWindow(WindowId::ACHIEVE_REWARD, data, true);
}

void AdsOfferCommonRouter::OnRewardsFlown() {
    if (IsRunning()) RaiseOnDone(true);
}

// Also serves the early exits, so it clears the flags and detaches the listeners itself. The three
// options return to their defaults before the base reports the result, so a listener that starts a
// new run can set them without losing its values. Placement and IsShowOffer are left as the caller
// set them.
void AdsOfferCommonRouter::RaiseOnDone(bool result) {
    if (!IsShowOffer) _hintManager->HideNotification();
    _presenting = _offerShown = false;
    _adsManager->OnRewardedWindowShownEvent.Remove(this, &AdsOfferCommonRouter::OnShown);
    _adsManager->OnAdsClosedCompletely.Remove(this, &AdsOfferCommonRouter::OnClosed);
    IsHideAnimateRewards = false;
    DisableInternetWindow = false;
    IsForceSyncCoins = true;
    ShowRootWindow();
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
