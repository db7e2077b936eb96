/*
 * Shows the wheel of fortune as a card in the bank and as a page of the debug panel. In both, the
 * view passes button taps on as events, and a mediator answers them and writes texts and sprites
 * back into the view. The wheel's manager holds the state, and the mediators read it anew at each
 * refresh and keep no copy. Subscriptions made in Mediate or Show are undone in UnMediate or Hide,
 * so the two calls must stay paired.
 */
#include "rewards/wheel/WheelCards.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

void WheelOfFortuneProductView::OnEnable() {
    if (spinButton) spinButton->onClick.Add(this, &WheelOfFortuneProductView::OnSpin);
}

// Mirrors OnEnable, so switching the view off and on again does not leave two listeners on the
// button.
void WheelOfFortuneProductView::OnDisable() {
    if (spinButton) spinButton->onClick.RemoveAll(this);
}

void WheelOfFortuneProductView::Describe(Fields<WheelOfFortuneProductView>& f) {
    f("titleText", &WheelOfFortuneProductView::titleText);
    f("spinButtonView", &WheelOfFortuneProductView::spinButtonView);
    f("wheelImage", &WheelOfFortuneProductView::wheelImage);
    f("back", &WheelOfFortuneProductView::back);
    f("messageLabel", &WheelOfFortuneProductView::messageLabel);
    f("timerTextLabel", &WheelOfFortuneProductView::timerTextLabel);
    f("timerLabel", &WheelOfFortuneProductView::timerLabel);
    f("spinButton", &WheelOfFortuneProductView::spinButton).Required();
    f("greenButtonSprite", &WheelOfFortuneProductView::greenButtonSprite);
    f("grayButtonSprite", &WheelOfFortuneProductView::grayButtonSprite);
}
HV_COMPONENT(WheelOfFortuneProductView);

void WheelOfFortuneProductMediator::Mediate() {
    // Picks the pictures once, when the card is set up. Later changes go through UpdateView, which
    // touches only the texts and the button. NotAvailable keeps the sprites the view came with.
    switch (_wheelOfFortuneManager->State()) {
        case WheelOfFortuneState::FreeSpinSpent:
        case WheelOfFortuneState::PaidSpinIsAvailable:
            if (Target()->wheelImage)
                Target()->wheelImage->SetAsyncSprite(_spriteManager->GetSprite("ICON_BANK_SET_08"));
            break;
        case WheelOfFortuneState::FreeSpinIsAvailable:
        case WheelOfFortuneState::SpinsAreSpent:
            if (Target()->wheelImage)
                Target()->wheelImage->SetAsyncSprite(_spriteManager->GetSprite("ICON_BANK_SET_07"));
            if (Target()->back) {
                Target()->back->SetAsyncSprite(_spriteManager->GetSprite("SHOP_PLACEHOLDER_GRAY"));
                // Colours the grey placeholder. Channels are fractions of 255, so 99 becomes about
                // 0.39.
                Target()->back->color = Color{16 / 255.0f, 99 / 255.0f, 145 / 255.0f, 1};
            }
            break;
        case WheelOfFortuneState::NotAvailable: break;
    }
    // Fills the card before subscribing, so it is complete without waiting for the manager's first
    // event.
    UpdateView();
    Target()->SpinClicked.Add(this, &WheelOfFortuneProductMediator::OnSpinClick);
    _wheelOfFortuneManager->OnTimerChange.Add(this, &WheelOfFortuneProductMediator::UpdateTimer);
    _wheelOfFortuneManager->OnChange.Add(this, &WheelOfFortuneProductMediator::UpdateView);
}

// The view may already be gone, hence the test. The manager's events must be left in any case, or
// they would go on calling this mediator.
void WheelOfFortuneProductMediator::UnMediate() {
    if (Target()) Target()->SpinClicked.RemoveAll(this);
    _wheelOfFortuneManager->OnTimerChange.RemoveAll(this);
    _wheelOfFortuneManager->OnChange.RemoveAll(this);
}

void WheelOfFortuneProductMediator::UpdateView() {
    if (!Target()) return;
    const auto localize = [this](std::string_view key) {
        return _localization->Localize(key, game::LocalesCategory::UI);
    };
    const bool free = _wheelOfFortuneManager->IsFreeSpinAvailable();
    SetText(Target()->titleText, localize("TXT_DAILY_BONUS"));
    if (Target()->spinButton)
        Target()->spinButton->SetText(
            localize(free && !_wheelOfFortuneManager->IsPaidSpinAvailable() ? "BTN_FREE_SPIN" : "BTN_SPIN"));
    // Both labels are written in either case, so no text of the previous state stays behind when a
    // free spin comes or goes.
    SetText(Target()->timerTextLabel, free ? "" : localize("TXT_FREE_SPIN_IN"));
    SetText(Target()->messageLabel, free ? localize("TXT_TRY_LUCK") : "");
    if (Target()->spinButtonView) {
        const bool spent = _wheelOfFortuneManager->State() == WheelOfFortuneState::SpinsAreSpent;
        // Grey matches OnSpinClick, which does not open the wheel in this state.
        Target()->spinButtonView->SetSprite(spent ? Target()->grayButtonSprite : Target()->greenButtonSprite);
    }
    UpdateTimer();
}

// Runs on its own for the manager's timer event, so a tick does not localize and rewrite the whole
// card.
void WheelOfFortuneProductMediator::UpdateTimer() {
    if (!Target()) return;
    SetText(Target()->timerLabel, _wheelOfFortuneManager->IsFreeSpinAvailable()
                                      ? ""
                                      : TimeFormatter::ToTimeString(_wheelOfFortuneManager->FreeSpinCooldown()));
}

void WheelOfFortuneProductMediator::OnSpinClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // The tap sound has played by now, so a tap with all spins spent is heard but opens nothing.
    // In FreeSpinSpent, for example, the event is still sent.
    if (_wheelOfFortuneManager->State() != WheelOfFortuneState::SpinsAreSpent) OnOpenClickedEvent.Invoke();
}
HV_MEDIATOR(WheelOfFortuneProductMediator);

void WheelOfFortuneDebugView::OnEnable() {
    if (_getSpinButton) _getSpinButton->onClick.Add(this, &WheelOfFortuneDebugView::OnGetSpin);
    if (_buyPaidSpinButton) _buyPaidSpinButton->onClick.Add(this, &WheelOfFortuneDebugView::OnBuyPaidSpin);
}

void WheelOfFortuneDebugView::OnDisable() {
    if (_getSpinButton) _getSpinButton->onClick.RemoveAll(this);
    if (_buyPaidSpinButton) _buyPaidSpinButton->onClick.RemoveAll(this);
}

void WheelOfFortuneDebugView::Describe(Fields<WheelOfFortuneDebugView>& f) {
    f("message", &WheelOfFortuneDebugView::message).Required();
    f("getSpinButton", &WheelOfFortuneDebugView::_getSpinButton).Required();
    f("buyPaidSpinButton", &WheelOfFortuneDebugView::_buyPaidSpinButton).Required();
}
HV_COMPONENT(WheelOfFortuneDebugView);

void WheelOfFortuneDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    Target()->OnGetSpinClickedEvent.Add(this, &WheelOfFortuneDebugMediator::OnGetSpin);
    Target()->OnBuyPaidSpinClickedEvent.Add(this, &WheelOfFortuneDebugMediator::OnBuyPaidSpin);
    _timer->ONE_SECOND_TICK.Add(this, &WheelOfFortuneDebugMediator::Refresh);
    // Shows the state at once. Otherwise the message would wait for the next one-second tick.
    Refresh();
}

void WheelOfFortuneDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (Target()) {
        Target()->OnGetSpinClickedEvent.RemoveAll(this);
        Target()->OnBuyPaidSpinClickedEvent.RemoveAll(this);
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    // A purchase may still be under way when the page closes, so its listener is removed here as
    // well.
    _bankManager->OnBuyEvent.RemoveAll(this);
}

void WheelOfFortuneDebugMediator::Refresh() {
    if (Target()) SetText(Target()->message, _wheelOfFortuneManager->ToString());
}

void WheelOfFortuneDebugMediator::OnGetSpin() {
    // Adds a spin to the player's inventory itself, not to a test copy.
    _inventory->Add(economy::GeneralItemId::Spin, 1, false);
    Refresh();
}

void WheelOfFortuneDebugMediator::OnBuyPaidSpin() {
    const std::optional<economy::BankProductItem> pack = _bankManager->ActiveDailyBonusPack();
    // Leaves before subscribing, so no listener waits for a purchase that was never started.
    if (!pack) return DebugLogger::LogError("Purchasing failed!", LogTags::Default, LogColor::Crimson);
    // Subscribed before the purchase starts, so a result that arrives during the call is not
    // missed.
    _bankManager->OnBuyEvent.Add(this, &WheelOfFortuneDebugMediator::OnBuyEvent);
    _bankManager->BuyProduct(pack->Id);
}

void WheelOfFortuneDebugMediator::OnBuyEvent(bool success, const std::string&, const std::string&) {
    // Listens for one result per request. If this stayed subscribed, later purchases made
    // elsewhere would be reported here too.
    _bankManager->OnBuyEvent.RemoveAll(this);
    if (!success) DebugLogger::LogError("Purchasing failed!", LogTags::Default, LogColor::Crimson);
    // Runs after a failure too, so the message shows the state as it now is.
    Refresh();
}
HV_MEDIATOR(WheelOfFortuneDebugMediator);

}  // namespace hv::rewards
