/*
 * Asks for a permission with a single button and reports the player's answer to the router in the
 * window data. ShowStart presumes a denial, a tap on the button turns it into a confirmation and
 * closes the window, and HideStart reports whichever stands. Leaving the window in another way
 * therefore counts as a denial.
 */
#include "system/windows/IdfaPermissionWindow.hpp"

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(IdfaPermissionWindowView);
HV_WINDOW(IdfaPermissionWindowMediator);

void IdfaPermissionWindowView::Describe(Fields<IdfaPermissionWindowView>& f) {
    f.Base<GameWindowView>();
    f("description", &IdfaPermissionWindowView::_description);
    f("okButton", &IdfaPermissionWindowView::_okButton);
}

void IdfaPermissionWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void IdfaPermissionWindowView::SetConfirmButtonText(std::string text) { SetButtonLabel(_okButton, std::move(text)); }

void IdfaPermissionWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_okButton) _okButton->onClick.Add(this, &IdfaPermissionWindowView::OnOk);
}

void IdfaPermissionWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_okButton) _okButton->onClick.Remove(this, &IdfaPermissionWindowView::OnOk);
}

std::shared_ptr<IdfaPermissionWindowData> IdfaPermissionWindowMediator::SampleData(IInjector&) {
    return std::make_shared<IdfaPermissionWindowData>(Callback(), Callback());
}

void IdfaPermissionWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    IdfaPermissionWindowView& view = *Target();
    // Removed again in HideStart, so a tap while the window is hiding can no longer change the
    // answer.
    view.OnConfirmClick.Add(this, &IdfaPermissionWindowMediator::OnOkClick);
    // Set at each show, because HideStart leaves None behind.
    _callback = Outcome::Denied;
}

void IdfaPermissionWindowMediator::UpdateLocales() {
    IdfaPermissionWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_IDFA_CUSTOM_IOS"));
    view.SetDescriptionText(Localize("TXT_IDFA_CUSTOM_IOS"));
    view.SetConfirmButtonText(Localize("BTN_IDFA_ALLOW"));
}

void IdfaPermissionWindowMediator::OnOkClick() {
    // Must come before Close, since hiding reads the outcome.
    _callback = Outcome::Confirm;
    Close(false);
}

void IdfaPermissionWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) Target()->OnConfirmClick.Remove(this, &IdfaPermissionWindowMediator::OnOkClick);
    // Taking the outcome and leaving None makes the report happen once. After a tap the first call
    // finds Confirm and calls OnConfirm; a second call finds None and calls neither handler.
    const Outcome outcome = std::exchange(_callback, Outcome::None);
    const auto data = Data();
    if (!data || !data->Router) return;
    if (outcome == Outcome::Confirm) data->Router->OnConfirm();
    if (outcome == Outcome::Denied) data->Router->OnDenied();
}

}  // namespace hv::system
