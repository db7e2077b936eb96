/*
 * Shows the prize wheels and runs the window around them as a state machine. The mediator loads
 * the sector items, enters a state that fits the manager's State, and gives the view's spin click
 * one handler at a time. The manager draws and grants the prize at the click, and the view then
 * spins the wheel and stops it at the sector already chosen. The end of the stop travels from the
 * animation event through the view's SpinningEnd to the mediator, which shows the reward and,
 * after the claim, picks the next state. UnMediate undoes the subscriptions and the lock on going
 * back.
 */
#include "rewards/wheel/WheelOfFortuneWindow.hpp"

#include <fmt/format.h>

#include <numbers>

#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Helper.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

using economy::AdsPlacementId;
using economy::GeneralItemId;
using economy::RewardedVideoShownResult;

namespace {

// One event is shared by all wheels, so it does not tell which wheel stopped. The view therefore
// listens just from Stop to the end of that stop.
PerRun<Event<>> spinEndEvent;

}  // namespace

Event<>& WheelAnimationEvents::OnSpinEndEvent() { return *spinEndEvent; }

void WheelAnimationEvents::OnSpinEnd() { OnSpinEndEvent().Invoke(); }

void WheelAnimationEvents::Describe(Fields<WheelAnimationEvents>& f) {
    // The method is registered by name, so renaming it means renaming it wherever that name is
    // used.
    f.Method("OnSpinEnd", &WheelAnimationEvents::OnSpinEnd);
}
HV_COMPONENT(WheelAnimationEvents);

void WheelOfFortuneSectorItemView::Describe(Fields<WheelOfFortuneSectorItemView>& f) {
    f("rewardAmount", &WheelOfFortuneSectorItemView::rewardAmount).Required();
    f("rewardChance", &WheelOfFortuneSectorItemView::rewardChance).Required();
    f("rewardIcon", &WheelOfFortuneSectorItemView::rewardIcon);
}
HV_COMPONENT(WheelOfFortuneSectorItemView);

// Boosters show a plain count, the Infinity items hold seconds and are shown as hours, and coins
// are shortened. Another type throws, so a new kind of reward needs a case here before a wheel can
// offer it.
std::string WheelOfFortuneSectorItemMediator::AmountText(GeneralItemId type, int amount) {
    switch (type) {
        case GeneralItemId::Eraser:
        case GeneralItemId::ColorMagnet:
        case GeneralItemId::LineBooster:
        case GeneralItemId::BombBooster:
        case GeneralItemId::ColorBombBooster:
        case GeneralItemId::RollingPin:
        case GeneralItemId::BoxOfSoda: return std::to_string(amount);
        case GeneralItemId::InfinityLives:
        case GeneralItemId::InfinityLineBooster:
        case GeneralItemId::InfinityBombBooster:
        case GeneralItemId::InfinityColorBombBooster: return Helper::SecondToHours(amount);
        case GeneralItemId::Coin: return StringExtensions::ToShortCountFormat(amount);
        default: break;
    }
    throw std::invalid_argument(fmt::format("Type {} is not supported!", EnumName(type)));
}

// Does nothing until both data and view are set. The chance appears in debug mode alone and is
// otherwise blanked. The icon is tested for null because Describe does not require it, unlike the
// two labels.
void WheelOfFortuneSectorItemMediator::Mediate() {
    const auto& data = Data();
    if (!data || !Target()) return;
    Target()->rewardChance->SetText(_wheelOfFortuneManager->IsDebugMode() ? fmt::format("{:.3f}%", data->chance) : "");
    Target()->rewardAmount->SetText(AmountText(data->rewardType, data->rewardAmount));
    if (Target()->rewardIcon) Target()->rewardIcon->SetAsyncSprite(_iconService->GetGeneralItemIcon(data->rewardType));
}

void WheelOfFortuneWindowView::PlayOpenAnimation(SpinType windowType) {
    if (_animator) _animator->SetBool("IsPaidView", windowType == SpinType::Paid);
}

// The same sprite goes to both wheels and the reward panel, so the icon is already right when the
// view switches. Icons that are not set are skipped.
void WheelOfFortuneWindowView::SetPrizeIcon(const shell::AsyncSpritePtr& sprite) {
    for (const auto& icon : {_freePrizeIcon, _paidPrizeIcon, _rewardIcon}) {
        if (icon) icon->SetAsyncSprite(sprite);
    }
}

void WheelOfFortuneWindowView::SetIsPaidView(bool isPaid) {
    SetActive(_freeWindowView, !isPaid);
    SetActive(_paidWindowView, isPaid);
}

// The video button and the free button exclude each other, so passing false also shows the free
// button.
void WheelOfFortuneWindowView::SetIsAdsButtonAvailable(bool available) {
    SetActive(_watchAdsButton, available);
    SetActive(_freeSpinButton, !available);
}

void WheelOfFortuneWindowView::SetIsWatchAdsTextAvailable(bool available) {
    if (watchAdsTextLabel) SetActive(Handle<SceneObject>(watchAdsTextLabel->Object()), available);
}

void WheelOfFortuneWindowView::SetCloseButtonActive(bool active) {
    if (CloseButton()) SetActive(Handle<SceneObject>(CloseButton()->Object()), active);
}

// Changes the sprites and nothing else: a greyed button still sends clicks. What a click does
// depends on the handler set by the mediator.
void WheelOfFortuneWindowView::SetSpinButtonEnabled(bool enabled) {
    const Sprite& spin = enabled ? _activeButtonSprite : _disabledButtonSprite;
    if (_freeSpinButtonImage) _freeSpinButtonImage->SetSprite(spin);
    if (_paidSpinButtonImage) _paidSpinButtonImage->SetSprite(spin);
    if (_watchAdsButtonImage) _watchAdsButtonImage->SetSprite(enabled ? _watchAdsButtonSprite : _disabledButtonSprite);
}

// Covers the free and paid buttons but not the video button. Showing the free button this way must
// come before SetIsAdsButtonAvailable, which then hides it again if a video is on offer.
void WheelOfFortuneWindowView::SetSpinButtonActive(bool active) {
    SetActive(_freeSpinButton, active);
    if (paidSpinButton) SetActive(Handle<SceneObject>(paidSpinButton->Object()), active);
}

void WheelOfFortuneWindowView::SetRewardWindowActive(bool active) { SetActive(_rewardWindow, active); }

// The wheel is recognised by its address: the paid container gets the paid pointer, and another
// object gets the free one.
void WheelOfFortuneWindowView::SetSpinningTrigger(const SceneObject& wheel) {
    const Handle<Animator>& pointer = &wheel == _paidWheelContainer.Get() ? _paidPointerAnimator : _freePointerAnimator;
    if (pointer) pointer->SetTrigger("IsSpinning");
}

void WheelOfFortuneWindowView::PlaySwitching() {
    if (_animator) _animator->Play("ChangeViewToGolden");
}

void WheelOfFortuneWindowView::Spin(SceneObject& wheel, Animator& wheelAnimator) {
    // The previous Stop left the wheel turned to its winning angle, so it goes back to 0 before
    // the clip starts.
    wheel.SetLocalRotation(0);
    wheelAnimator.Play("Spin");
}

void WheelOfFortuneWindowView::Stop(SceneObject& wheel, Animator& wheelAnimator, float angle) {
    // Listening starts before the trigger is set, so the end of the stop cannot be missed.
    WheelAnimationEvents::OnSpinEndEvent().Add(this, &WheelOfFortuneWindowView::OnSpinEnd);
    // The stop clip turns the disc inside the wheel back to rest, so the wheel ends at this angle.
    wheel.SetLocalRotation(angle);
    wheelAnimator.SetTrigger("OnStop");
}

// Unsubscribes before passing the event on, so one Stop gives one SpinningEnd and a listener may
// start another spin.
void WheelOfFortuneWindowView::OnSpinEnd() {
    WheelAnimationEvents::OnSpinEndEvent().Remove(this, &WheelOfFortuneWindowView::OnSpinEnd);
    SpinningEnd.Invoke();
}

void WheelOfFortuneWindowView::EndSwitchingView() { SwitchingViewEnd.Invoke(); }

// Places an item on the rim, with 45 degrees to a sector and so eight sectors to a full circle.
// Index 0 sits at the top; index 2 is at 90 degrees, where sine is 1 and cosine 0, so it lands at
// the right, one radius from the centre. OnSpinDelayEnd uses the same 45 degrees, and the two must
// change together.
void WheelOfFortuneWindowView::AddToContainer(SpinType wheelType, SceneObject& item, int index) {
    const float degrees = static_cast<float>(index) * 45;
    const float a = degrees * std::numbers::pi_v<float> / 180;
    SceneObject* parent = wheelType == SpinType::Paid ? _paidItemsContainer.Get() : _freeItemsContainer.Get();
    item.SetParent(parent, Keep::Local);
    item.SetLocalPosition(Vec3(std::sin(a) * _itemsCircleRadius, std::cos(a) * _itemsCircleRadius, 0));
    // Sectors run clockwise from the top; each item reads from the rim towards the hub.
    item.SetLocalRotation(-degrees);
}

// These accessors dereference without a check and rely on the fields that Describe marks as
// required.
SceneObject& WheelOfFortuneWindowView::FreeWheel() const { return *_freeWheelContainer; }
SceneObject& WheelOfFortuneWindowView::PaidWheel() const { return *_paidWheelContainer; }
Animator& WheelOfFortuneWindowView::FreeWheelAnimator() const { return *_freeWheelAnimator; }
Animator& WheelOfFortuneWindowView::PaidWheelAnimator() const { return *_paidWheelAnimator; }

// The three spin buttons share one handler, because the mediator decides what a spin click means
// in the current state.
void WheelOfFortuneWindowView::OnEnable() {
    GameWindowView::OnEnable();
    for (const auto& button : {freeSpinButtonLabel, watchAdsButtonLabel, paidSpinButton}) {
        if (button) button->onClick.Add(this, &WheelOfFortuneWindowView::OnSpin);
    }
    if (claimButton) claimButton->onClick.Add(this, &WheelOfFortuneWindowView::OnClaim);
}

void WheelOfFortuneWindowView::OnDisable() {
    for (const auto& button : {freeSpinButtonLabel, watchAdsButtonLabel, paidSpinButton, claimButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
    // The spin event outlives the view, so a view disabled in the middle of a stop has to leave it
    // here.
    WheelAnimationEvents::OnSpinEndEvent().RemoveAll(this);
    GameWindowView::OnDisable();
}

// Fields without Required may be unset. For the prize icons the null checks in SetPrizeIcon cover
// that.
void WheelOfFortuneWindowView::Describe(Fields<WheelOfFortuneWindowView>& f) {
    f.Base<GameWindowView>();
    f("animator", &WheelOfFortuneWindowView::_animator).Required();
    f("rewardWindow", &WheelOfFortuneWindowView::_rewardWindow).Required();
    f("rewardIcon", &WheelOfFortuneWindowView::_rewardIcon).Required();
    f("rewardText", &WheelOfFortuneWindowView::rewardText).Required();
    f("levelCountText", &WheelOfFortuneWindowView::levelCountText).Required();
    f("claimButton", &WheelOfFortuneWindowView::claimButton).Required();
    f("activeButtonSprite", &WheelOfFortuneWindowView::_activeButtonSprite);
    f("watchAdsButtonSprite", &WheelOfFortuneWindowView::_watchAdsButtonSprite);
    f("disabledButtonSprite", &WheelOfFortuneWindowView::_disabledButtonSprite);
    f("itemsCircleRadius", &WheelOfFortuneWindowView::_itemsCircleRadius);
    f("freeWheelAnimator", &WheelOfFortuneWindowView::_freeWheelAnimator).Required();
    f("freePointerAnimator", &WheelOfFortuneWindowView::_freePointerAnimator).Required();
    f("freeWindowView", &WheelOfFortuneWindowView::_freeWindowView).Required();
    f("freeSpinButton", &WheelOfFortuneWindowView::_freeSpinButton).Required();
    f("watchAdsButton", &WheelOfFortuneWindowView::_watchAdsButton).Required();
    f("freePrizeIcon", &WheelOfFortuneWindowView::_freePrizeIcon);
    f("freeSpinButtonImage", &WheelOfFortuneWindowView::_freeSpinButtonImage).Required();
    f("watchAdsButtonImage", &WheelOfFortuneWindowView::_watchAdsButtonImage).Required();
    f("freeSpinButtonLabel", &WheelOfFortuneWindowView::freeSpinButtonLabel).Required();
    f("watchAdsButtonLabel", &WheelOfFortuneWindowView::watchAdsButtonLabel).Required();
    f("watchAdsTextLabel", &WheelOfFortuneWindowView::watchAdsTextLabel).Required();
    f("freeWheelContainer", &WheelOfFortuneWindowView::_freeWheelContainer).Required();
    f("freeItemsContainer", &WheelOfFortuneWindowView::_freeItemsContainer).Required();
    f("paidWheelAnimator", &WheelOfFortuneWindowView::_paidWheelAnimator).Required();
    f("paidPointerAnimator", &WheelOfFortuneWindowView::_paidPointerAnimator).Required();
    f("paidWindowView", &WheelOfFortuneWindowView::_paidWindowView).Required();
    f("paidPrizeIcon", &WheelOfFortuneWindowView::_paidPrizeIcon);
    f("paidSpinButtonImage", &WheelOfFortuneWindowView::_paidSpinButtonImage).Required();
    f("paidSpinButton", &WheelOfFortuneWindowView::paidSpinButton).Required();
    f("paidWheelContainer", &WheelOfFortuneWindowView::_paidWheelContainer).Required();
    f("paidItemsContainer", &WheelOfFortuneWindowView::_paidItemsContainer).Required();
    f("bonusIncreasePercentText", &WheelOfFortuneWindowView::bonusIncreasePercentText).Required();
    f("spinCooldownText", &WheelOfFortuneWindowView::spinCooldownText).Required();
    f("spinCooldownTimeText", &WheelOfFortuneWindowView::spinCooldownTimeText).Required();
    // EndSwitchingView is reached through this name. If it is not called after PlaySwitching, the
    // mediator stays in SwitchingView with no spin handler.
    f.Method("EndSwitchingView", &WheelOfFortuneWindowView::EndSwitchingView);
}
HV_COMPONENT(WheelOfFortuneWindowView);

// The session number is raised to 2 and not lowered, because State reports NotAvailable below that
// and Initialize would dispose of the window at once.
ui::WindowDataPtr WheelOfFortuneWindowMediator::SampleData(IInjector& injector) {
    // The wheel comes from the second session on; without a router the window closes itself.
    auto& player = injector.Require<services::IPlayerManager>();
    player.SessionNumber = std::max(player.SessionNumber, 2);
    return std::make_shared<economy::RoutedWheelOfFortuneWindowData>();
}

// May be null, so callers test it. Without a router the window closes itself where it would
// otherwise hand over the decision.
economy::IWheelOfFortuneRouter* WheelOfFortuneWindowMediator::Router() const {
    const auto data = Data();
    return data ? data->Router : nullptr;
}

// Puts the view into a known look before the first state, since an earlier showing may have left
// the reward panel open or the buttons grey. The subscriptions made here are dropped in UnMediate.
void WheelOfFortuneWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _wheelOfFortuneManager->OnTimerChange.Add(this, &WheelOfFortuneWindowMediator::UpdateTimer);
    _bankManager->OnBuyEvent.Add(this, &WheelOfFortuneWindowMediator::OnBuyEvent);
    Target()->SetRewardWindowActive(false);
    Target()->SetCloseButtonActive(true);
    Target()->SetSpinButtonActive(true);
    Target()->SetSpinButtonEnabled(true);
    SetState(WindowState::LoadView);
}

// Stores the state first and then runs its entry actions, which may call SetState again:
// Initialization goes through Initialize into a ready state. The outer call then finishes with the
// inner state in _state, so the labels are written for the state that was really reached.
void WheelOfFortuneWindowMediator::SetState(WindowState state) {
    _state = state;
    switch (state) {
        case WindowState::Default: break;
        case WindowState::LoadView:
            // The wheel type chosen here decides the opening animation and the prize icon, so it
            // has to come first.
            UpdateConfig();
            Target()->PlayOpenAnimation(_windowType);
            Target()->SetPrizeIcon(_iconService->GetGeneralItemIcon(_config.rewardsType));
            _loadPrefabHelpManager->LoadPrefab("ITEM - WHEEL", {this, &WheelOfFortuneWindowMediator::OnItemLoaded},
                                               shell::PrefabPriority::Normal);
            break;
        case WindowState::Initialization: Initialize(); break;
        case WindowState::FreeSpinReady:
            _wheel = &Target()->FreeWheel();
            _wheelAnimator = &Target()->FreeWheelAnimator();
            Target()->SetIsAdsButtonAvailable(false);
            SetSpinHandler(&WheelOfFortuneWindowMediator::OnFreeSpinClick);
            break;
        case WindowState::AdsSpinReady:
            _wheel = &Target()->FreeWheel();
            _wheelAnimator = &Target()->FreeWheelAnimator();
            Target()->SetIsAdsButtonAvailable(true);
            Target()->SetIsWatchAdsTextAvailable(true);
            SetSpinHandler(&WheelOfFortuneWindowMediator::OnAdsSpinClick);
            // UpdateLocales at the end also refreshes the timer; here the countdown is blanked at
            // once, because a video spin needs no waiting.
            UpdateTimer();
            break;
        case WindowState::Spinning: StartSpinning(); break;
        case WindowState::RewardAchieve:
            // _config is the copy taken before the spin. The manager may already have moved its
            // paid index to another interval, and the copy still holds the amount that was won.
            // The range test covers an empty config.
            if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_config.rewardsValues.size()))
                SetText(Target()->rewardText,
                        StringExtensions::ToShortCountFormat(_config.rewardsValues[_selectedIndex]));
            Target()->SetRewardWindowActive(true);
            Target()->SetCloseButtonActive(false);
            Target()->SetSpinButtonActive(false);
            Target()->SetIsWatchAdsTextAvailable(false);
            // Claiming is the one way on from here: the close button is hidden and going back is
            // locked until OnRewardReceive.
            _windowsManager->BackDisabled = true;
            Target()->ClaimClicked.Add(this, &WheelOfFortuneWindowMediator::OnRewardReceive);
            break;
        case WindowState::SwitchingView:
            // With the free spin used up and no video on offer, this turns _windowType to Paid, so
            // the texts of the golden wheel are right during the switch.
            UpdateConfig();
            Target()->SetSpinButtonEnabled(false);
            Target()->SetIsAdsButtonAvailable(false);
            Target()->SetIsWatchAdsTextAvailable(false);
            Target()->SwitchingViewEnd.Add(this, &WheelOfFortuneWindowMediator::OnSwitchingEnd);
            Target()->PlaySwitching();
            break;
        case WindowState::BuySpinAvailable:
            UpdateConfig();
            // No wheel is chosen in this state, as a click leads to a purchase. PaidSpinReady sets
            // the wheel once the spin is bought.
            SetSpinHandler(&WheelOfFortuneWindowMediator::OnBuyClick);
            break;
        case WindowState::PaidSpinReady:
            UpdateConfig();
            _wheel = &Target()->PaidWheel();
            _wheelAnimator = &Target()->PaidWheelAnimator();
            SetSpinHandler(&WheelOfFortuneWindowMediator::OnPaidSpinClick);
            break;
        case WindowState::ShowBank:
            if (auto* router = Router())
                router->OnShowBankClicked();
            else
                Close(false);
            // Returns early, as the window may have closed and there may be no view left to label.
            return;
        case WindowState::Dispose:
            if (auto* router = Router())
                router->OnCloseClicked();
            else
                Close(false);
            return;
    }
    if (Target()) UpdateLocales();
}

void WheelOfFortuneWindowMediator::UpdateConfig() {
    // The golden wheel comes first, and shows too when no spin at all is left.
    const bool freeWheel =
        !_wheelOfFortuneManager->IsPaidSpinAvailable() &&
        (_wheelOfFortuneManager->IsFreeSpinAvailable() || _wheelOfFortuneManager->IsAdsSpinAvailable());
    _windowType = freeWheel ? SpinType::Free : SpinType::Paid;
    // If there is no configuration, an empty one stands in, and its empty reward list makes
    // RewardAchieve skip the amount.
    _config = _wheelOfFortuneManager->GetIntervalConfig(_windowType).value_or(LevelIntervalConfig{});
}

// Loading ends later, when the view may already be gone. A failed load still moves on to
// Initialization, so the window opens with wheels that have no items.
void WheelOfFortuneWindowMediator::OnItemLoaded(shell::PrefabResult& prefab) {
    if (!Target()) return;
    if (!prefab.IsError()) {
        AddItems(prefab, SpinType::Free);
        AddItems(prefab, SpinType::Paid);
    }
    SetState(WindowState::Initialization);
}

// Builds one item per reward for one wheel. The mediators are kept in _itemMediators so that
// UnMediate can end them with the window.
void WheelOfFortuneWindowMediator::AddItems(shell::PrefabResult& prefab, SpinType type) {
    const std::optional<LevelIntervalConfig> interval = _wheelOfFortuneManager->GetIntervalConfig(type);
    if (!interval) return;
    const int done =
        type == SpinType::Free ? _wheelOfFortuneManager->FreeSpinsCount() : _wheelOfFortuneManager->PaidSpinsCount();
    // The manager counts a spin before it draws, so the coming spin uses the next number: after
    // two free spins the chances are those for 3.
    const std::vector<float> chances = _wheelOfFortuneManager->GetAppropriateProbabilities(*interval, done + 1);
    for (int i = 0; i < static_cast<int>(interval->rewardsValues.size()); ++i) {
        auto data = std::make_shared<WheelOfFortuneSectorItemData>();
        data->rewardType = interval->rewardsType;
        data->rewardAmount = interval->rewardsValues[i];
        // The chance list may be shorter than the reward list; sectors beyond its end show 0.
        data->chance = i < static_cast<int>(chances.size()) ? chances[i] : 0;
        SceneObject& item = prefab.Instantiate();
        auto mediator = std::make_shared<WheelOfFortuneSectorItemMediator>();
        // Injection has to come before Mediate, which uses the manager and the icon service.
        _injector->Inject(*mediator);
        mediator->SetTarget(Handle<Component>(item.RequireComponent<WheelOfFortuneSectorItemView>()));
        mediator->SetData(data);
        mediator->Mediate();
        Target()->AddToContainer(type, item, i);
        _itemMediators.push_back(mediator);
    }
}

// Turns the manager's state into the first state of the window. If both a video and a held Spin
// are there, the video is offered. Having nothing left to spin or buy leads to Dispose.
void WheelOfFortuneWindowMediator::Initialize() {
    const WheelOfFortuneState state = _wheelOfFortuneManager->State();
    switch (state) {
        case WheelOfFortuneState::PaidSpinIsAvailable:
            SetState(WindowState::PaidSpinReady);
            Target()->SetIsPaidView(true);
            break;
        case WheelOfFortuneState::FreeSpinSpent:
            SetState(WindowState::BuySpinAvailable);
            Target()->SetIsPaidView(true);
            break;
        case WheelOfFortuneState::FreeSpinIsAvailable:
            if (_adsManager->IsPlacementAvailable(AdsPlacementId::WheelOfFortune)) {
                SetState(WindowState::AdsSpinReady);
                _adsManager->SendAvailabilityAnalytics(AdsPlacementId::WheelOfFortune);
            } else {
                SetState(WindowState::FreeSpinReady);
            }
            Target()->SetIsPaidView(false);
            break;
        default:
            DebugLogger::Log(fmt::format("Window can't be initialized with state {}", EnumName(state)),
                             LogTags::Windows);
            SetState(WindowState::Dispose);
            break;
    }
}

// Removes the old handler before adding the new one. With two attached, one click could run two
// actions, such as a free spin and a purchase. The member pointer is stored because Remove needs
// the same one.
void WheelOfFortuneWindowMediator::SetSpinHandler(void (WheelOfFortuneWindowMediator::*handler)()) {
    ClearSpinHandler();
    _spinHandler = handler;
    Target()->SpinClicked.Add(this, handler);
}

void WheelOfFortuneWindowMediator::ClearSpinHandler() {
    if (_spinHandler && Target()) Target()->SpinClicked.Remove(this, _spinHandler);
    _spinHandler = nullptr;
}

void WheelOfFortuneWindowMediator::OnFreeSpinClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const int index = _wheelOfFortuneManager->TryMakeSpin(SpinType::Free);
    // A refused spin keeps the state and the handler, so the player can click again.
    if (index < 0) return;
    AfterSpin(index, true);
}

// Common path after a successful draw. The handler goes first, so further clicks during the
// animation start nothing. The router is told for free and video spins, and what it hears depends
// on whether a PaidSpin is held at that moment.
void WheelOfFortuneWindowMediator::AfterSpin(int index, bool tellRouter) {
    _selectedIndex = index;
    ClearSpinHandler();
    if (tellRouter) {
        if (auto* router = Router()) {
            if (_wheelOfFortuneManager->IsPaidSpinAvailable())
                router->OnActivatePaidSpinClicked();
            else
                router->OnActivateFreeSpinClicked();
        }
    }
    SetState(WindowState::Spinning);
}

// Starts a video and waits for two events, the result and the close. FinishVideo makes the spin
// after both have come.
void WheelOfFortuneWindowMediator::OnAdsSpinClick() {
    if (_isPlayingAds) return;
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return;
    }
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    ClearSpinHandler();
    // The flags are reset before the events are subscribed and the video is presented, so an early
    // callback finds clean values.
    _isPlayingAds = true;
    _isAdsClosed = false;
    _cachedResult = RewardedVideoShownResult::None;
    // The player's own music setting is remembered, so that OnAdsClosed restores it and does not
    // switch on music that was off.
    _cachedMusicSettings = _soundManager->IsMusicEnabled();
    _soundManager->SetIsMusicEnabled(false);
    _hintManager->Notify({.type = tutorials::HintType::Processing, .showTime = 15});
    _adsManager->OnRewardedWindowShownEvent.Add(this, &WheelOfFortuneWindowMediator::OnRewardedVideoShown);
    _adsManager->OnAdsClosedCompletely.Add(this, &WheelOfFortuneWindowMediator::OnAdsClosed);
    _adsManager->PresentRewardedVideoForPlacement(AdsPlacementId::WheelOfFortune);
}

// If the result comes first, it is stored and OnAdsClosed finishes. If the close came first, this
// call does.
void WheelOfFortuneWindowMediator::OnRewardedVideoShown(RewardedVideoShownResult result) {
    _adsManager->OnRewardedWindowShownEvent.Remove(this, &WheelOfFortuneWindowMediator::OnRewardedVideoShown);
    _cachedResult = result;
    _hintManager->HideNotification();
    if (_isAdsClosed) FinishVideo();
}

void WheelOfFortuneWindowMediator::OnAdsClosed() {
    _adsManager->OnAdsClosedCompletely.Remove(this, &WheelOfFortuneWindowMediator::OnAdsClosed);
    _isAdsClosed = true;
    _soundManager->SetIsMusicEnabled(_cachedMusicSettings);
    // The result may come after the close; the video is judged once both are in.
    if (_cachedResult != RewardedVideoShownResult::None) FinishVideo();
}

// Copies the result and clears the video flags before acting on it, so the states entered from
// here no longer count as playing a video, and Back works again.
void WheelOfFortuneWindowMediator::FinishVideo() {
    const RewardedVideoShownResult result = _cachedResult;
    _cachedResult = RewardedVideoShownResult::None;
    _isPlayingAds = false;
    _isAdsClosed = false;
    if (result == RewardedVideoShownResult::Watched) {
        const int index = _wheelOfFortuneManager->TryMakeSpin(SpinType::Ads);
        if (index >= 0) return AfterSpin(index, true);
        // The click handler was removed when the video began; entering the state again puts it
        // back.
        SetState(WindowState::AdsSpinReady);
    } else if (_adsManager->IsPlacementAvailable(AdsPlacementId::WheelOfFortune)) {
        SetState(WindowState::AdsSpinReady);
    }
}

// The router is not told about a paid spin, hence the false.
void WheelOfFortuneWindowMediator::OnPaidSpinClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const int index = _wheelOfFortuneManager->TryMakeSpin(SpinType::Paid);
    if (index < 0) return;
    AfterSpin(index, false);
}

// The router carries out the purchase. Its outcome comes back through OnBuyEvent, and until then
// the state stays as it is.
void WheelOfFortuneWindowMediator::OnBuyClick() {
    if (auto* router = Router()) router->OnBuySpinClicked();
}

// Purchases of other products and those made in other states are ignored. The product id has to
// match the pack now on offer.
void WheelOfFortuneWindowMediator::OnBuyEvent(bool success, const std::string& productId, const std::string&) {
    if (!success || _state != WindowState::BuySpinAvailable) return;
    const std::optional<economy::BankProductItem> pack = _bankManager->ActiveDailyBonusPack();
    if (!pack || pack->Id != productId) return;
    ClearSpinHandler();
    // The index must be current before PaidSpinReady, because UpdateConfig reads the paid wheel
    // through it.
    _wheelOfFortuneManager->UpdateSpinConfigIndex();
    SetState(WindowState::PaidSpinReady);
}

// Locks the window and lets the wheel turn for WheelSpinDuration. The sector is already known, so
// this time is for show and does not affect the draw.
void WheelOfFortuneWindowMediator::StartSpinning() {
    _windowsManager->BackDisabled = true;
    Target()->SetCloseButtonActive(false);
    Target()->SetSpinButtonEnabled(false);
    if (_wheel && _wheelAnimator) {
        Target()->SetSpinningTrigger(*_wheel);
        Target()->Spin(*_wheel, *_wheelAnimator);
    }
    if (_delay) _delay.Complete(true);
    _delay = Tweens::DelayedCall(WheelSpinDuration, {this, &WheelOfFortuneWindowMediator::OnSpinDelayEnd}, true);
}

void WheelOfFortuneWindowMediator::OnSpinDelayEnd() {
    // The finished delay is dropped, so neither the next spin nor UnMediate acts on it.
    _delay = {};
    if (!Target()) return;
    // Subscribes before Stop, as the view reports the end through this event.
    Target()->SpinningEnd.Add(this, &WheelOfFortuneWindowMediator::OnSpinningEnd);
    // Sector 3 gives 135 degrees plus an offset of at most 15 either way, so between 120 and 150.
    // A sector reaches 22.5 degrees to each side of its middle, here 112.5 to 157.5, so the
    // pointer stays inside the drawn one.
    const float angle = static_cast<float>(_selectedIndex * 45 + Random::Range(-15, 15));
    if (_wheel && _wheelAnimator)
        Target()->Stop(*_wheel, *_wheelAnimator, angle);
    else
        OnSpinningEnd();
}

// Lifts the locks of StartSpinning first and enters RewardAchieve last, because that state hides
// the close button and locks going back again.
void WheelOfFortuneWindowMediator::OnSpinningEnd() {
    Target()->SpinningEnd.Remove(this, &WheelOfFortuneWindowMediator::OnSpinningEnd);
    Target()->SetSpinButtonEnabled(true);
    Target()->SetCloseButtonActive(true);
    _windowsManager->BackDisabled = false;
    SetState(WindowState::RewardAchieve);
}

// The view changes to the golden wheel at the end of the animation, and the spin button then
// becomes a buy button through BuySpinAvailable.
void WheelOfFortuneWindowMediator::OnSwitchingEnd() {
    Target()->SwitchingViewEnd.Remove(this, &WheelOfFortuneWindowMediator::OnSwitchingEnd);
    Target()->SetSpinButtonEnabled(true);
    Target()->SetIsPaidView(true);
    SetState(WindowState::BuySpinAvailable);
}

// Closes the reward panel and chooses what comes next from the wheel just used. After the free
// wheel, a video on offer wins, then a held Spin, and otherwise the view switches to the golden
// wheel. After the paid wheel the bank is shown.
void WheelOfFortuneWindowMediator::OnRewardReceive() {
    Target()->ClaimClicked.Remove(this, &WheelOfFortuneWindowMediator::OnRewardReceive);
    // Shows the free button again, so it has to run before the new state decides between that and
    // the video button.
    Target()->SetSpinButtonActive(true);
    Target()->SetCloseButtonActive(true);
    Target()->SetRewardWindowActive(false);
    _windowsManager->BackDisabled = false;
    const bool adsAvailable = _adsManager->IsPlacementAvailable(AdsPlacementId::WheelOfFortune);
    if (adsAvailable && _windowType != SpinType::Paid) {
        SetState(WindowState::AdsSpinReady);
    } else if (!adsAvailable && _windowType == SpinType::Free) {
        SetState(_wheelOfFortuneManager->IsFreeSpinAvailable() ? WindowState::FreeSpinReady
                                                               : WindowState::SwitchingView);
    } else {
        SetState(WindowState::ShowBank);
    }
}

// SetState calls this once the view is known to exist. The patterns come from localisation at run
// time, which is why they are wrapped in fmt::runtime.
void WheelOfFortuneWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_WHEEL_OF_FORTUNE", game::LocalesCategory::GameEvents));
    if (Target()->claimButton) Target()->claimButton->SetText(Localize("BTN_CLAIM"));
    SetText(Target()->levelCountText,
            fmt::format(fmt::runtime(Localize("TXT_WF_LEVEL_N")), _playerManager->VisibleLevel()));
    switch (_state) {
        case WindowState::SwitchingView:
        case WindowState::BuySpinAvailable:
        case WindowState::PaidSpinReady: {
            SetText(Target()->bonusIncreasePercentText,
                    fmt::format(fmt::runtime(Localize("TXT_WF_NOW_BETTER")), _config.paidRewardIncreaseRate));
            SetText(Target()->spinCooldownText, Localize("TXT_FREE_SPIN_IN"));
            std::string label = Localize("BTN_SPIN");
            // A spin already bought needs no price. Before that the price is added to the label,
            // or "--" while the pack is unknown.
            if (_state != WindowState::PaidSpinReady) {
                const std::optional<economy::BankProductItem> pack = _bankManager->ActiveDailyBonusPack();
                label += " " + (pack ? pack->LocalizePrice : std::string("--"));
            }
            if (Target()->paidSpinButton) Target()->paidSpinButton->SetText(std::move(label));
            break;
        }
        case WindowState::FreeSpinReady:
            if (Target()->freeSpinButtonLabel) Target()->freeSpinButtonLabel->SetText(Localize("BTN_SPIN"));
            break;
        case WindowState::AdsSpinReady:
            if (Target()->watchAdsButtonLabel) Target()->watchAdsButtonLabel->SetText(Localize("BTN_SPIN"));
            SetText(Target()->watchAdsTextLabel, Localize("BTN_WATCH_TO_SPIN"));
            break;
        default: break;
    }
    // Comes last, since it may blank the cooldown caption that was written above.
    UpdateTimer();
}

// Runs on each timer event and after state changes. It writes both texts first and then clears
// them when a spin is ready, so the caption and the time appear and vanish together.
void WheelOfFortuneWindowMediator::UpdateTimer() {
    if (!Target()) return;
    SetText(Target()->spinCooldownTimeText, TimeFormatter::ToTimeString(_wheelOfFortuneManager->FreeSpinCooldown()));
    // The countdown never stands without its caption.
    SetText(Target()->spinCooldownText, Localize("TXT_FREE_SPIN_IN"));
    // While a video offers the spin, its line is the one message under the wheel.
    if (_wheelOfFortuneManager->IsFreeSpinAvailable() || _state == WindowState::AdsSpinReady) {
        SetText(Target()->spinCooldownText, "");
        SetText(Target()->spinCooldownTimeText, "");
    }
}

// Leaving is refused while a video plays, the wheel turns or a reward waits, whichever way the
// call arrives. BackDisabled alone does not cover the video, because OnAdsSpinClick does not set
// it.
void WheelOfFortuneWindowMediator::Back(bool byEscapeClick) {
    if (_isPlayingAds || _state == WindowState::Spinning || _state == WindowState::RewardAchieve) return;
    ui::GameWindowMediatorBase::Back(byEscapeClick);
}

void WheelOfFortuneWindowMediator::CloseByIconClick() {
    if (auto* router = Router())
        router->OnCloseClicked();
    else
        Close(true);
}

// Unsubscribes first, so that no event reaches the mediator during the rest of the teardown. The
// base call comes last because the steps before it still need the view.
void WheelOfFortuneWindowMediator::UnMediate() {
    _wheelOfFortuneManager->OnTimerChange.RemoveAll(this);
    _bankManager->OnBuyEvent.RemoveAll(this);
    _adsManager->OnRewardedWindowShownEvent.RemoveAll(this);
    _adsManager->OnAdsClosedCompletely.RemoveAll(this);
    if (Target()) {
        Target()->SpinClicked.RemoveAll(this);
        Target()->ClaimClicked.RemoveAll(this);
        Target()->SpinningEnd.RemoveAll(this);
        Target()->SwitchingViewEnd.RemoveAll(this);
    }
    // Stops a pending spin delay, so OnSpinDelayEnd does not run for a closed window.
    if (_delay) _delay.Kill();
    // The lock lives in the shared windows manager and would outlast this window. It is lifted
    // just in the two states that set it, so a lock set elsewhere is left alone.
    if (_state == WindowState::Spinning || _state == WindowState::RewardAchieve) _windowsManager->BackDisabled = false;
    for (const auto& item : _itemMediators) item->UnMediate();
    _itemMediators.clear();
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(WheelOfFortuneWindowMediator);

}  // namespace hv::rewards
