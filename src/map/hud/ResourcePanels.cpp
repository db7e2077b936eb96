/*
 * Runs five HUD buttons of the map: lives, coins, settings, team and play. Each has a view, which
 * holds the widgets and passes clicks on, and a mediator, which listens to the managers and writes
 * their state into the view. A mediator subscribes in Mediate, draws once by hand because the
 * events only report later changes, and drops its listeners in UnMediate. Event handlers fetch the
 * view again through Target() and do nothing when it is gone. Taps are ignored while the game is
 * busy, and otherwise lead to a window, the bank or the start of a level.
 */
#include "map/hud/ResourcePanels.hpp"

#include <cmath>

#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IconRouters.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Helper.hpp"
#include "platform/core/Console.hpp"
#include "platform/tween/Tweens.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {

using game::AudioNames;
using game::LocalesCategory;

namespace {

/// How long a changed amount takes to count to its new value.
constexpr float CountDuration = 0.5f;

}  // namespace

std::string GroupedNumber(int value) { return Helper::GameMoneyToString(value); }

// The click listener lives only as long as the component is enabled, so OnEnable and OnDisable
// must stay a pair with the same method. The click then travels through _clickedSignal to the
// mediator.
void HudButtonPanelView::OnEnable() {
    if (_button) _button->onClick.Add(this, &HudButtonPanelView::OnButtonClick);
}

void HudButtonPanelView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &HudButtonPanelView::OnButtonClick);
}

// The two images are swapped as a pair, so exactly one of them is on when both are set.
void LifePanelView::SetUnlimIconActive(bool on) {
    if (_unlimImage) _unlimImage->Object().SetActive(on);
    if (_livesImage) _livesImage->Object().SetActive(!on);
}

// The two texts are Required since their setters use them without a check. The images and the plus
// may be left out, and are tested before each use.
void LifePanelView::Describe(Fields<LifePanelView>& f) {
    f("button", &LifePanelView::_button).Required();
    f("unlimImage", &LifePanelView::_unlimImage);
    f("livesImage", &LifePanelView::_livesImage);
    f("lifesCountText", &LifePanelView::_lifesCountText).Required();
    f("timerText", &LifePanelView::_timerText).Required();
    f("plus", &LifePanelView::_plus);
}

// A punch still running is brought to its end first, so that coins landing in quick succession do
// not each start from a half-scaled icon.
void CoinsPanelView::AchieveCoin() {
    Tweens::Complete(*_coinRT);
    Tweens::PunchScale(*_coinRT, _coinPunchDirections, _coinPunchDuration, 10, 1);
}

void CoinsPanelView::ShowCoins(int coins) {
    // Returning before the Kill matters: a repeated update with the same amount lets a running
    // count go on to its end.
    if (_shownCoins == coins) return;
    // The earlier count would otherwise go on writing the same text beside the new one. It is
    // found through the owner set below.
    Tweens::Kill(*this);
    // With nothing shown yet there is no number to count from, and a hidden panel has nobody to
    // watch it count, so the amount is written directly.
    if (!_shownCoins || !Object().ActiveInHierarchy()) {
        _shownCoins = coins;
        SetCoinsText(GroupedNumber(coins));
        return;
    }
    const auto from = static_cast<float>(*_shownCoins);
    // Holds the target from the start, not the number on screen. If 100 to 200 is interrupted by
    // 300, the next count runs from 200 to 300.
    _shownCoins = coins;
    Tweens::Float(from, static_cast<float>(coins), CountDuration,
                  {this, [this](float value) { SetCoinsText(GroupedNumber(static_cast<int>(std::lround(value)))); }})
        .SetOwner(*this);
}

void CoinsPanelView::Describe(Fields<CoinsPanelView>& f) {
    f("button", &CoinsPanelView::_button).Required();
    f("coinsText", &CoinsPanelView::_coinsText).Required();
    f("coinRT", &CoinsPanelView::_coinRT).Required();
    f("freeSpinContainer", &CoinsPanelView::_freeSpinContainer);
    f("paidSpinContainer", &CoinsPanelView::_paidSpinContainer);
    f("bonusTextContainer", &CoinsPanelView::_bonusTextContainer);
    f("coinPunchDirections", &CoinsPanelView::_coinPunchDirections);
    f("coinPunchDuration", &CoinsPanelView::_coinPunchDuration);
}

void SettingsPanelView::Describe(Fields<SettingsPanelView>& f) { f("button", &SettingsPanelView::_button).Required(); }

HV_COMPONENT(LifePanelView);
HV_COMPONENT(CoinsPanelView);
HV_COMPONENT(SettingsPanelView);
HV_COMPONENT(TeamPanelView);
HV_COMPONENT(PlayPanelView);

// A count of zero or less hides the badge and empties its text as well.
void TeamPanelView::SetWaiting(int count) {
    if (_waiting) _waiting->SetActive(count > 0);
    if (_waitingCount) _waitingCount->SetText(count > 0 ? std::to_string(count) : std::string());
}

void TeamPanelView::Describe(Fields<TeamPanelView>& f) {
    f("button", &TeamPanelView::_button).Required();
    f("waiting", &TeamPanelView::_waiting);
    f("waitingCount", &TeamPanelView::_waitingCount);
}

void PlayPanelView::AchieveReward() {
    const Vec3 scale = Object().LocalScale();
    if (_animator) _animator->SetEnabled(false);
    Tweens::Complete(Object());
    Tweens::PunchScale(Object(), _buttonPunchDirections, _buttonPunchDuration, 10, 1)
        .OnComplete({this, [this, scale] {
                         Object().SetLocalScale(scale);
                         if (_animator) _animator->SetEnabled(true);
                     }});
}

void PlayPanelView::SetBack(const shell::AsyncSpritePtr& sprite) {
    // Without a sprite the button keeps the picture it has.
    if (_back && sprite) _back->SetAsyncSprite(sprite);
}

void PlayPanelView::SetLevelText(const std::string& text) {
    _levelNumber->SetText(text);
    // Acts only when the pin disagrees with the text: it is on while the text is empty, or off
    // while there is text. With "12" and the pin already on, false == false would be needed to
    // skip nothing, so the test compares false with true here: true == false, and SetActive is not
    // called.
    if (_pin && _pin->ActiveSelf() == text.empty()) _pin->SetActive(!text.empty());
}

void PlayPanelView::Describe(Fields<PlayPanelView>& f) {
    f("button", &PlayPanelView::_button).Required();
    f("levelNumeber", &PlayPanelView::_levelNumber).Required();
    f("pin", &PlayPanelView::_pin);
    f("back", &PlayPanelView::_back);
    f("animator", &PlayPanelView::_animator);
    f("buttonPunchDirections", &PlayPanelView::_buttonPunchDirections);
    f("buttonPunchDuration", &PlayPanelView::_buttonPunchDuration);
}

void LifePanelMediator::Mediate() {
    HudMediator::Mediate();
    Target()->_clickedSignal.Add(this, &LifePanelMediator::OnClick);
    Target()->SetPlusActive(_windowsManager->IsAvailable(ui::WindowId::CLANS));
    _localization->OnChange.Add(this, &LifePanelMediator::UpdateView);
    _livesManager->OnChange.Add(this, &LifePanelMediator::UpdateView);
    _timer->ONE_SECOND_TICK.Add(this, &LifePanelMediator::OnSecondTick);
    UpdateView();
}

void LifePanelMediator::UnMediate() {
    HudMediator::UnMediate();
    if (const Handle<LifePanelView> view = Target()) view->_clickedSignal.RemoveAll(this);
    _localization->OnChange.RemoveAll(this);
    _livesManager->OnChange.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void LifePanelMediator::UpdateView() {
    const Handle<LifePanelView> view = Target();
    if (!view) return;
    // Unlimited lives leave the count text as it was, since the heart with the count gives way to
    // the other image. The count is written again on the first update after they end.
    if (_livesManager->IsUnlimitedLives()) {
        view->SetUnlimIconActive(true);
        view->SetTimerText(TimeFormatter::ToTimeString(_livesManager->UnlimitedLivesTimeLeft()));
        return;
    }
    view->SetTimerText(_livesManager->IsFullLives()
                           ? _localization->Localize("TXT_LIVES_FULL", LocalesCategory::UI)
                           : TimeFormatter::ToTimeString(_livesManager->ReceiveNewLifeTimeLeft()));
    view->SetUnlimIconActive(false);
    view->SetLifesCountText(std::to_string(_livesManager->LivesCount()));
}

void LifePanelMediator::OnSecondTick() {
    const Handle<LifePanelView> view = Target();
    if (!view) return;
    // Full lives have no countdown, so those ticks are skipped. The last condition catches
    // unlimited lives running out while the lives are full: the icon is still on, so one more
    // update swaps it back, and after that the ticks are skipped again.
    if (_livesManager->IsUnlimitedLives() || !_livesManager->IsFullLives() || view->IsUnlimIconActive()) UpdateView();
}

void LifePanelMediator::OnClick() {
    if (_gameManager->StateIsBusy()) return;
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    // The team window opens on asking for lives; a game without teams has nobody to ask.
    if (!_windowsManager->IsAvailable(ui::WindowId::CLANS)) return;
    // Set before the window opens, so that the request is already in place when it comes up.
    _clanManager->SetShowMoreLives(true);
    _windowsManager->Open(ui::WindowId::CLANS, std::make_shared<clans::ClanSystemWindowData>());
}

// Only the wheel is listened to here, so the badges stay current while the panel is hidden. The
// inventory listener belongs to Show and Hide.
void CoinsPanelMediator::Mediate() {
    HudMediator::Mediate();
    Target()->_clickedSignal.Add(this, &CoinsPanelMediator::OnClick);
    _wheelOfFortuneManager->OnChange.Add(this, &CoinsPanelMediator::UpdateBadges);
    UpdateView();
}

void CoinsPanelMediator::UnMediate() {
    _wheelOfFortuneManager->OnChange.RemoveAll(this);
    // Hide drops this listener too, but the panel may be taken down while still shown.
    _inventoryManager->OnChange.RemoveAll(this);
    if (const Handle<CoinsPanelView> view = Target()) view->_clickedSignal.RemoveAll(this);
    HudMediator::UnMediate();
}

void CoinsPanelMediator::Show() {
    if (const Handle<CoinsPanelView> view = Target()) _links->Link(ui::UILinkKey::BaseHudTopPanel_Coins, *view);
    // Show may come twice without a Hide between; removing first keeps a single listener.
    _inventoryManager->OnChange.RemoveAll(this);
    _inventoryManager->OnChange.Add(this, &CoinsPanelMediator::UpdateView);
    // Catches up with changes made while nothing listened to the inventory.
    UpdateView();
}

void CoinsPanelMediator::Hide() { _inventoryManager->OnChange.RemoveAll(this); }

void CoinsPanelMediator::UpdateView() {
    if (const Handle<CoinsPanelView> view = Target()) view->ShowCoins(_inventoryManager->VisibleCoins());
    UpdateBadges();
}

void CoinsPanelMediator::UpdateBadges() {
    const Handle<CoinsPanelView> view = Target();
    if (!view) return;
    const rewards::WheelOfFortuneState state = _wheelOfFortuneManager->State();
    const bool free = state == rewards::WheelOfFortuneState::FreeSpinIsAvailable;
    const bool paid = state == rewards::WheelOfFortuneState::PaidSpinIsAvailable;
    view->FreeSpinIconAvailable(free);
    view->PaidSpinIconAvailable(paid);
    // The bonus text goes with either kind of spin; in other states all three are off.
    view->BonusTextAvailable(free || paid);
}

void CoinsPanelMediator::OnClick() {
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    if (_gameManager->StateIsBusy()) return;
    // The bank router may be missing, unlike the other managers here, which are used without a
    // check.
    if (!_bankRouter) {
        Console::Warning("The game has no bank to open");
        return;
    }
    // A second tap while the bank is already being opened does nothing and is not counted as an
    // icon tap.
    if (_bankRouter->IsRunning()) return;
    // The location must be set before Navigate, so that the router has it when it starts.
    _bankRouter->TransactionLocation = economy::BankTransactionLocations::Map;
    _bankRouter->Navigate();
    _analyticManager->IconTap(std::string(EnumName(services::Locations::Bank)), 0);
}

template <class TView>
void WindowButtonPanelMediator<TView>::Mediate() {
    ui::HudMediator<TView>::Mediate();
    // The base class depends on TView, so its members are found only through this->.
    this->Target()->_clickedSignal.Add(this, &WindowButtonPanelMediator::OnClick);
}

template <class TView>
void WindowButtonPanelMediator<TView>::UnMediate() {
    ui::HudMediator<TView>::UnMediate();
    if (const Handle<TView> view = this->Target()) view->_clickedSignal.RemoveAll(this);
}

template <class TView>
void WindowButtonPanelMediator<TView>::OnClick() {
    if (_gameManager->StateIsBusy()) return;
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    _windowsManager->Open(_window);
}

// The template's methods are defined in this source file, so each view that uses it needs a line
// here; without one, a new panel type would fail to link.
template class WindowButtonPanelMediator<SettingsPanelView>;
template class WindowButtonPanelMediator<TeamPanelView>;

void TeamPanelMediator::Mediate() {
    WindowButtonPanelMediator::Mediate();
    // Without teams in the game the button would lead nowhere.
    Target()->Object().SetActive(_windowsManager->IsAvailable(ui::WindowId::CLANS));
    _clanManager->JoinRequestsChanged.Add(this, &TeamPanelMediator::ShowWaiting);
    _timer->ONE_SECOND_TICK.Add(this, &TeamPanelMediator::OnSecondTick);
    // With zero the very first tick asks for join requests, rather than the one after a full
    // interval.
    _secondsToCheck = 0;
    ShowWaiting();
}

void TeamPanelMediator::UnMediate() {
    WindowButtonPanelMediator::UnMediate();
    _clanManager->JoinRequestsChanged.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void TeamPanelMediator::OnSecondTick() {
    // After a check the counter is 30: the next 29 ticks bring it down to 1 and return, and the
    // 30th reaches 0 and checks again.
    if (--_secondsToCheck > 0) return;
    // Restarted even if the button turns out to be hidden, so a button that comes back waits for
    // the next round.
    _secondsToCheck = JoinRequestCheckSeconds;
    const Handle<TeamPanelView> view = Target();
    if (view && view->Object().ActiveInHierarchy()) _clanManager->CheckJoinRequests();
}

void TeamPanelMediator::ShowWaiting() {
    if (const Handle<TeamPanelView> view = Target()) view->SetWaiting(_clanManager->WaitingJoinRequests());
}

void PlayPanelMediator::Mediate() {
    HudMediator::Mediate();
    Target()->_clickedSignal.Add(this, &PlayPanelMediator::OnClick);
    _playerManager->OnLevelUpEvent.Add(this, &PlayPanelMediator::UpdateView);
    _mapProgressManager->OnPointPassedEvent.Add(this, &PlayPanelMediator::OnPointPassed);
    _royalRushManager->OnChange.Add(this, &PlayPanelMediator::CheckView);
    UpdateView();
    CheckView();
}

void PlayPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    if (const Handle<PlayPanelView> view = Target()) view->_clickedSignal.RemoveAll(this);
    _playerManager->OnLevelUpEvent.RemoveAll(this);
    _mapProgressManager->OnPointPassedEvent.RemoveAll(this);
    _royalRushManager->OnChange.RemoveAll(this);
}

void PlayPanelMediator::UpdateView() {
    const Handle<PlayPanelView> view = Target();
    if (!view) return;
    // During an active royal rush the empty text also hides the pin.
    view->SetLevelText(_royalRushManager->IsActive() ? std::string() : std::to_string(LevelToPlay()));
}

int PlayPanelMediator::LevelToPlay() const {
    // LevelIndex counts from zero, so an open point with index 4 gives level 5.
    if (const auto opened = _mapProgressManager->MaxOpenedPoint()) return opened->LevelIndex + 1;
    const auto passed = _mapProgressManager->MaxPassedPoint();
    if (!passed) return 1;
    // One step turns the index into a number, and another moves on to the next level: a passed
    // index 4 gives 6. At the last level of the game there is no next one, so it stays at 5.
    return passed->LevelIndex + (_mapProgressManager->IsMaxLevelInGame() ? 1 : 2);
}

// Royal rush changes come here because they decide whether the number shows, and the skin is
// fetched again at the same time. Level-ups and passed points only redraw the number.
void PlayPanelMediator::CheckView() {
    if (const Handle<PlayPanelView> view = Target()) view->SetBack(_skinManager->GetSpriteSkin("HUD_BTN_PLAY"));
    UpdateView();
}

void PlayPanelMediator::OnClick() {
    if (_gameManager->StateIsBusy()) return;
    _soundManager->Play(AudioNames::TapButtonSound, 1, false);
    _bridge->OpenMaxLevelStart();
}

}  // namespace hv::map
