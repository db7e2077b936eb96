/*
 * Drives a button that connects a Corvella ID and shows the coins offered for doing so. SetData
 * draws the whole state afresh, first in Mediate and then whenever the social manager reports a
 * change. A tap opens a spinner window and starts the social service's process; the spinner comes
 * down on the next SetData or when the application regains focus. Mediate and UnMediate add and
 * remove the same four listeners.
 */
#include "system/windows/FacebookButton.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(FacebookButtonView);

using game::LocalesCategory;
using ui::WindowId;

void FacebookButtonView::Describe(Fields<FacebookButtonView>& f) {
    f("button", &FacebookButtonView::_button).Required();
    f("coins", &FacebookButtonView::_coins);
}

std::string FacebookButtonView::ButtonText() const {
    // The label is looked up beneath the button, and the result is empty when there is no button
    // or no text under it.
    const Text* label = _button ? _button->Object().GetComponentInChildren<Text>() : nullptr;
    return label ? label->GetText() : "";
}

void FacebookButtonView::SetButtonText(std::string text) { SetButtonLabel(_button, std::move(text)); }
std::string FacebookButtonView::Coins() const { return _coins ? _coins->GetText() : ""; }
void FacebookButtonView::SetCoins(std::string text) { SetText(_coins, std::move(text)); }

void FacebookButtonView::SetIsCoinAvailable(bool isAvailable) {
    // The badge is the parent object of the coin text, so hiding it takes everything around the
    // number along. SetActive is called only when the state really changes.
    SceneObject* badge = _coins ? _coins->Object().Parent() : nullptr;
    if (badge && badge->ActiveSelf() != isAvailable) badge->SetActive(isAvailable);
}

void FacebookButtonView::OnEnable() { _button->onClick.Add(this, &FacebookButtonView::OnClick); }
void FacebookButtonView::OnDisable() { _button->onClick.Remove(this, &FacebookButtonView::OnClick); }

void FacebookButtonMediator::Mediate() {
    // Checked before any listener is added, so a wrong view leaves no subscription behind. SetData
    // relies on this when it dereferences the target.
    if (!Target()) throw std::invalid_argument("FacebookButtonMediator: the view is no FacebookButtonView");
    Target()->CLICK.Add(this, &FacebookButtonMediator::OnClick);
    _socialManager->OnChange.Add(this, &FacebookButtonMediator::SetData);
    _application->FOCUS.Add(this, &FacebookButtonMediator::FocusChangedCallback);
    _localizationManager->OnChange.Add(this, &FacebookButtonMediator::UpdateLocales);
    SetData();
}

void FacebookButtonMediator::UpdateLocales() {
    // Tested here because a language change calls this directly, not only through SetData.
    if (Target()) Target()->SetButtonText(_localizationManager->Localize("BTN_CORVELLA_ID", LocalesCategory::UI));
}

void FacebookButtonMediator::UnMediate() {
    if (Target()) Target()->CLICK.Remove(this, &FacebookButtonMediator::OnClick);
    _socialManager->OnChange.Remove(this, &FacebookButtonMediator::SetData);
    _application->FOCUS.Remove(this, &FacebookButtonMediator::FocusChangedCallback);
    _localizationManager->OnChange.Remove(this, &FacebookButtonMediator::UpdateLocales);
}

void FacebookButtonMediator::SetData() {
    // A change reported by the social manager ends the wait that OnClick began, whether or not it
    // brought a login.
    CloseSpinner();
    FacebookButtonView& view = *Target();
    const bool isLoggedIn = _corvellaIdManager->IsLoggedIn();
    UpdateLocales();
    // Only the button's own object is hidden after a login; the coin badge gets its state
    // separately below.
    view.GetButton()->Object().SetActive(!isLoggedIn);
    const std::vector<persistence::RewardItem> reward = _corvellaIdManager->ConnectReward();
    // Only the first reward item counts: a first Quantity of 50 gives "50", whatever follows it.
    // An empty reward clears the text, as front() must not be called on an empty vector.
    view.SetCoins(reward.empty() ? std::string() : std::to_string(reward.front().Quantity));
    // Without a connect reward there are no coins to show.
    view.SetIsCoinAvailable(!reward.empty() && !isLoggedIn &&
                            !_inventoryManager->IsContains(economy::GeneralItemId::CorvellaID));
}

void FacebookButtonMediator::OnClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // The button stands in level windows, which carry their level's flow: offline the notice opens over the window
    // rather than closing it to open it again without its data.
    if (!_networkManager->IsInternetAvailable()) return _confirmationWindowService->OpenNoInternetConnectionWindow();
    // The spinner is opened only past the connection test, so the offline notice never appears
    // with a spinner left waiting.
    _windowsManager->Open(WindowId::SPINNER);
    _socialService->ProcessFBButton(_windowsManager->CurrentPopupId(), {});
}

void FacebookButtonMediator::FocusChangedCallback(bool isFocused) {
    // Returning to the application takes the spinner down even if the process ended without a
    // change being reported. Losing focus leaves it up.
    if (isFocused) CloseSpinner();
}

void FacebookButtonMediator::CloseSpinner() {
    // Close is called only when the spinner is listed, since SetData also runs when none is open.
    // Returning at once ends the loop before it could step through a list that the close may have
    // changed.
    for (const ui::WindowIdData& window : _windowsManager->WindowIdList()) {
        if (window.Id == WindowId::SPINNER) return _windowsManager->Close(WindowId::SPINNER);
    }
}

}  // namespace hv::system
