/*
 * Shows the lives left, the countdown and the ways to get on playing. The view only switches
 * objects, sets texts and passes clicks on as signals; the mediator listens to them, to the lives
 * manager and to a one-second tick, and redraws everything through UpdateView. A refill or a video
 * may hand over to a router, whose end comes back to OnRouterDone. Listeners added in Mediate are
 * removed in UnMediate, and the mascot spawned after ShowStart goes in HideEnd.
 */
#include "economy/windows/MoreLivesWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetActive;
using ui::SetText;

namespace {

// Lets a button be switched like a scene object, through the object it sits on; an empty handle is
// passed over.
void SetActive(const Handle<Button>& button, bool active) {
    if (button) ui::SetActive(Handle<SceneObject>(button->Object()), active);
}

/// Minutes and seconds, with whole hours in front from one hour on.
std::string Clock(TimeSpan span) {
    // A span that has already run out is shown as 0:00 instead of a negative time. For example,
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05", while 65 seconds
    // give "1:05".
    const int64_t total = std::max<int64_t>(0, span / std::chrono::seconds(1));
    const int64_t hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

}  // namespace

HV_COMPONENT(MoreLivesWindowView);
HV_WINDOW(MoreLivesWindowMediator);

void MoreLivesWindowView::Describe(Fields<MoreLivesWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("twoButtonsBack", &MoreLivesWindowView::_twoButtonsBack);
    f("buttonBack", &MoreLivesWindowView::_buttonBack);
    // The four buttons marked Required are used in OnEnable without a check. A button that becomes
    // optional here needs a check there too.
    f("refillAndWatchAdsButtonsContainer", &MoreLivesWindowView::_refillAndWatchAdsButtonsContainer).Required();
    f("refillButton", &MoreLivesWindowView::_refillButton).Required();
    f("refillButton2", &MoreLivesWindowView::_refillButton2).Required();
    f("watchAdsButton", &MoreLivesWindowView::_watchAdsButton).Required();
    f("playOnButton", &MoreLivesWindowView::_playOnButton).Required();
    f("refillButtonsLabel", &MoreLivesWindowView::_refillButtonsLabel);
    f("playButtonLabel", &MoreLivesWindowView::_playButtonLabel);
    f("watchAdsButtonLabel", &MoreLivesWindowView::_watchAdsButtonLabel);
    f("unlimLivesImage", &MoreLivesWindowView::_unlimLivesImage);
    f("livesImage", &MoreLivesWindowView::_livesImage);
    f("fullLabel", &MoreLivesWindowView::_fullLabel);
    f("livesCount", &MoreLivesWindowView::_livesCount);
    f("timerText", &MoreLivesWindowView::_timerText);
    f("nextLifeText", &MoreLivesWindowView::_nextLifeText);
    f("priceText", &MoreLivesWindowView::_priceText);
    f("priceText2", &MoreLivesWindowView::_priceText2);
    f("watchAdsText", &MoreLivesWindowView::_watchAdsText);
    f("characterContainer", &MoreLivesWindowView::_characterContainer);
}

void MoreLivesWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    for (const Handle<Button>& refill : {_refillButton, _refillButton2})
        refill->onClick.Add(this, [this] { RefillClickedSignal.Invoke(); });
    _playOnButton->onClick.Add(this, [this] { PlayClick.Invoke(); });
    _watchAdsButton->onClick.Add(this, [this] { SignalWatchAds.Invoke(); });
}

void MoreLivesWindowView::OnDisable() {
    // Takes off what OnEnable added, so enabling the view again does not make one click fire
    // twice. Unlike OnEnable, it allows for a button that is already gone.
    for (const Handle<Button>& button : {_refillButton, _refillButton2, _playOnButton, _watchAdsButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
    BaseLevelWindowView::OnDisable();
}

// Shows exactly one of three layouts. The second refill button and the watch button are not
// switched one by one: they depend on the container, while the single refill and play buttons have
// their own switch and share _buttonBack.
void MoreLivesWindowView::SetButtons(ActiveButtons buttons) {
    _buttons = buttons;
    const bool two = buttons == ActiveButtons::RefillAndWatchAds;
    SetActive(_refillAndWatchAdsButtonsContainer, two);
    SetActive(_twoButtonsBack, two);
    SetActive(_buttonBack, !two);
    SetActive(_refillButton, buttons == ActiveButtons::Refill);
    SetActive(_playOnButton, buttons == ActiveButtons::PlayOn);
}

void MoreLivesWindowView::SetTimerText(std::string text) { SetText(_timerText, std::move(text)); }
void MoreLivesWindowView::SetIsWatchAdsTextEnabled(bool enabled) {
    if (_watchAdsText) SetActive(Handle<SceneObject>(_watchAdsText->Object()), enabled);
}
// The countdown and the full label exclude each other: enabling one hides the other.
void MoreLivesWindowView::SetTimerEnabled(bool enabled) {
    if (_nextLifeText) SetActive(Handle<SceneObject>(_nextLifeText->Object()), enabled);
    if (_timerText) SetActive(Handle<SceneObject>(_timerText->Object()), enabled);
    if (_fullLabel) SetActive(Handle<SceneObject>(_fullLabel->Object()), !enabled);
}
void MoreLivesWindowView::SetLivesCount(std::string text) { SetText(_livesCount, std::move(text)); }
void MoreLivesWindowView::SetPriceText(std::string text) {
    // Both labels need the text, so the first call gets a copy and only the last one may move it.
    SetText(_priceText, text);
    SetText(_priceText2, std::move(text));
}
void MoreLivesWindowView::SetRefillButtonText(const std::string& text) {
    for (const Handle<Text>& label : _refillButtonsLabel) SetText(label, text);
}
void MoreLivesWindowView::SetNextLifeText(std::string text) { SetText(_nextLifeText, std::move(text)); }
void MoreLivesWindowView::SetFullText(std::string text) { SetText(_fullLabel, std::move(text)); }
void MoreLivesWindowView::SetPlayOnText(std::string text) { SetText(_playButtonLabel, std::move(text)); }
void MoreLivesWindowView::SetWatchAdsButtonText(std::string text) { SetText(_watchAdsButtonLabel, std::move(text)); }
void MoreLivesWindowView::SetWatchAdsText(std::string text) { SetText(_watchAdsText, std::move(text)); }
void MoreLivesWindowView::SetUnlimited(bool unlimited) {
    SetActive(_unlimLivesImage, unlimited);
    SetActive(_livesImage, !unlimited);
}

ui::WindowDataPtr MoreLivesWindowMediator::SampleData(IInjector&) { return std::make_shared<MoreLivesWindowData>(); }

void MoreLivesWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    const Handle<MoreLivesWindowView> view = Target();
    view->RefillClickedSignal.Add(this, &MoreLivesWindowMediator::OnRefill);
    view->PlayClick.Add(this, &MoreLivesWindowMediator::OnPlay);
    view->AskClickedSignal.Add(this, &MoreLivesWindowMediator::OnAsk);
    view->SignalWatchAds.Add(this, &MoreLivesWindowMediator::OnWatch);
    _livesManager->OnChange.Add(this, &MoreLivesWindowMediator::UpdateView);
    _timer->ONE_SECOND_TICK.Add(this, &MoreLivesWindowMediator::OnTick);
    // Draws the first state at once; otherwise the window would wait for a change of lives or the
    // next tick.
    UpdateView();
    // Reported once per mediation and only when the video can really be offered, the same
    // condition under which UpdateView shows the watch button. Putting it in UpdateView would send
    // it again with each tick.
    if (!_livesManager->IsUnlimitedLives() && _livesManager->IsNoLives() &&
        _adsManager->IsPlacementAvailable(AdsPlacementId::NoMoreLives))
        _adsManager->SendAvailabilityAnalytics(AdsPlacementId::NoMoreLives);
}

void MoreLivesWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // A window that another has put aside comes back without a new mediation, and its mascot went with its hiding.
    if (_spawnTask) _spawnTask->Abort();
    // The task is kept so that another ShowStart or UnMediate can abort it before it fires; two
    // pending tasks would spawn the mascot twice.
    _spawnTask = _scheduler->Execute({this, &MoreLivesWindowMediator::SpawnMascot}, 0.2f);
}

void MoreLivesWindowMediator::SpawnMascot() {
    const Handle<MoreLivesWindowView> view = Target();
    // The view may have gone during the delay, and the container is an optional field, so both are
    // checked before the spawn.
    if (!view || !view->CharacterContainer() || !_characterManager) return;
    _characterManager->Spawn({0, -380, 0}, view->CharacterContainer().Get(), 0.95f);
    _characterManager->PlayAnimation(level::CharacterAnimationType::Idle);
}

void MoreLivesWindowMediator::UpdateLocales() {
    const Handle<MoreLivesWindowView> view = Target();
    view->SetTitleLabel(Localize("TITLE_MORE_LIVES"));
    view->SetRefillButtonText(Localize("BTN_NO_MORE_LIVES_REFILL"));
    view->SetNextLifeText(Localize("TXT_FREE_LIVES_IN"));
    view->SetFullText(Localize("TXT_LIVES_FULL"));
    view->SetPlayOnText(Localize("BTN_PLAYON"));
    view->SetWatchAdsButtonText(Localize("BTN_WATCH"));
    view->SetWatchAdsText(Localize("TXT_VIDEO_ADS_LIVE"));
}

// Redraws the whole state from the managers, so it can be called at any moment and in any order.
// Unlimited lives are tested first and win over the count. With lives missing, 0 lives and a video
// ready give RefillAndWatchAds, 0 lives without a video give Refill, and 2 lives give PlayOn with
// the countdown still running.
void MoreLivesWindowMediator::UpdateView() {
    const Handle<MoreLivesWindowView> view = Target();
    if (!view) return;
    using Buttons = MoreLivesWindowView::ActiveButtons;
    const bool unlimited = _livesManager->IsUnlimitedLives();
    view->SetUnlimited(unlimited);
    if (unlimited) {
        view->SetTimerEnabled(true);
        // Here the timer counts down the end of the unlimited lives, not the arrival of the next
        // one.
        view->SetTimerText(Clock(_livesManager->UnlimitedLivesTimeLeft()));
        view->SetIsWatchAdsTextEnabled(false);
        view->SetButtons(Buttons::PlayOn);
    } else if (_livesManager->IsFullLives()) {
        view->SetTimerEnabled(false);
        view->SetIsWatchAdsTextEnabled(false);
        view->SetButtons(Buttons::PlayOn);
    } else {
        view->SetTimerText(Clock(_livesManager->ReceiveNewLifeTimeLeft()));
        view->SetTimerEnabled(true);
        const bool none = _livesManager->IsNoLives();
        // A video is offered only to a player with no life at all, so the availability is not even
        // asked for while one is left.
        const bool video = none && _adsManager->IsPlacementAvailable(AdsPlacementId::NoMoreLives);
        view->SetButtons(video ? Buttons::RefillAndWatchAds : none ? Buttons::Refill : Buttons::PlayOn);
        view->SetIsWatchAdsTextEnabled(video);
    }
    // While lives are unlimited the count keeps its last text, as the picture of unlimited lives
    // is shown instead of the usual one.
    if (!unlimited) view->SetLivesCount(std::to_string(_livesManager->LivesCount()));
    view->SetPriceText(std::to_string(_coinsShopManager->GetItemPrice(GeneralItemId::FillLives)));
}

void MoreLivesWindowMediator::OnTick() {
    // Full lives have no countdown to move on, and a change in them arrives through OnChange. In
    // the other states the tick also asks again for the video, so the watch button can appear or
    // vanish while the window is open.
    if (_livesManager->IsUnlimitedLives() || !_livesManager->IsFullLives()) UpdateView();
}

void MoreLivesWindowMediator::OnRefill() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    // Coins are tried first. Only when the purchase does not go through does the lives router take
    // over.
    if (_coinsShopManager->TryBuyItem(GeneralItemId::FillLives)) return UpdateView();
    // A second tap during the flow stops here, before OnRouterDone could be added again.
    if (_livesRouter->IsRunning()) return;
    _livesRouter->OnDoneEvent.Add(this, &MoreLivesWindowMediator::OnRouterDone);
    // The router gets this window and its data as its root, and all settings must be in place
    // before Navigate starts the flow.
    _livesRouter->SetRootWindow(ui::WindowId::MORE_LIVES, Data());
    _livesRouter->LivesItemId = GeneralItemId::FillLives;
    _livesRouter->Navigate();
}

void MoreLivesWindowMediator::OnWatch() {
    if (_adsRouter->IsRunning()) return;
    _adsRouter->OnDoneEvent.Add(this, &MoreLivesWindowMediator::OnRouterDone);
    // On the map the life flies to the HUD in a window of its own, which takes this one's place: it comes back
    // after, to play on. In a level it stays.
    if (!IsInLevel()) _adsRouter->SetRootWindow(ui::WindowId::MORE_LIVES, Data());
    _adsRouter->Placement = AdsPlacementId::NoMoreLives;
    _adsRouter->IsShowOffer = false;
    _adsRouter->Navigate();
}

// Serves both routers, so it detaches from both; each new flow adds the listener again. The redraw
// is needed whether or not a life was gained, and UpdateView returns at once if the view is gone.
void MoreLivesWindowMediator::OnRouterDone() {
    _livesRouter->OnDoneEvent.RemoveAll(this);
    _adsRouter->OnDoneEvent.RemoveAll(this);
    UpdateView();
}

void MoreLivesWindowMediator::OnAsk() { _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false); }

bool MoreLivesWindowMediator::IsInLevel() const {
    // No current state counts as not being in a level.
    const game::GameState* state = _gameStateManager->Current();
    return state && state->Is(game::GameState::Game);
}

void MoreLivesWindowMediator::OnPlay() {
    // Taken before Close, because the level-start window opened afterwards is still built from it.
    const auto data = Data();
    Close(false);
    // In a level the player returns to the window that led here; elsewhere the level-start window
    // opens.
    if (IsInLevel()) return ShowCallerWindow();
    _windowsManager->Open(ui::WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>(data.get()));
}

void MoreLivesWindowMediator::CloseByIconClick() {
    // In a level the window that sent the player here is where the level goes on or is left. On the map it is the
    // level-start window, whose Play, still without a life, would only lead back here: the player has turned the
    // level away and stays on the map.
    if (IsInLevel()) {
        ShowCallerWindow();
    } else if (const auto data = Data()) {
        data->RaiseOnSequenceAborted();
    }
    Close(true);
}

void MoreLivesWindowMediator::ShowCallerWindow() {
    const auto data = Data();
    // Without data, or with the caller left UNDEFINED, nothing is opened. The caller gets back the
    // data it was recorded with.
    if (data && data->CallerWindowId != ui::WindowId::UNDEFINED)
        _windowsManager->Open(data->CallerWindowId, data->CallerWindowData);
}

// The managers, timer and routers can outlive this window, so their listeners are removed whether
// or not the view still exists. A router flow that ends later no longer reaches this mediator.
void MoreLivesWindowMediator::UnMediate() {
    if (_spawnTask) _spawnTask->Abort();
    _livesManager->OnChange.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    _livesRouter->OnDoneEvent.RemoveAll(this);
    _adsRouter->OnDoneEvent.RemoveAll(this);
    if (const Handle<MoreLivesWindowView> view = Target()) {
        view->RefillClickedSignal.RemoveAll(this);
        view->PlayClick.RemoveAll(this);
        view->AskClickedSignal.RemoveAll(this);
        view->SignalWatchAds.RemoveAll(this);
    }
    ui::GameWindowMediatorBase::UnMediate();
}

void MoreLivesWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // Every hiding removes the mascot, also when the window is only put aside, which is why
    // ShowStart schedules it anew.
    if (_characterManager) _characterManager->Despawn();
}

}  // namespace hv::economy
