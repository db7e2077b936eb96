/*
 * Offers to connect a Corvella ID, lists the reward for it, and closes the window once a login has
 * come through. The mediator turns the manager's connect reward into entities and hands them to
 * the view, and a tap travels back through ConnectClick to open the manager's overlay. The login
 * listener is added at that tap and not before, so a login made without it does not close the
 * window. Leaving by login or by the close icon also signals an abort to the sequence carried by
 * the window data.
 */
#include "system/windows/ConnectCorvellaIDWindow.hpp"

#include "contracts/game/IIconService.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(ConnectCorvellaIDWindowView);
HV_WINDOW(ConnectCorvellaIDWindowMediator);

using ui::WindowId;

void ConnectCorvellaIDWindowView::Describe(Fields<ConnectCorvellaIDWindowView>& f) {
    f.Base<GameWindowView>();
    f("desciption", &ConnectCorvellaIDWindowView::_description);
    f("desciption2", &ConnectCorvellaIDWindowView::_description2);
    f("claimTxt", &ConnectCorvellaIDWindowView::_claimTxt);
    f("buttonConnect", &ConnectCorvellaIDWindowView::_buttonConnect);
    // SetData and Dispose dereference the factory without a test, so it has to be present.
    // OnEnable and OnDisable do test the button.
    f("rewardViewFactory", &ConnectCorvellaIDWindowView::_rewardViewFactory).Required();
}

void ConnectCorvellaIDWindowView::SetDescription(std::string text) { SetText(_description, std::move(text)); }
void ConnectCorvellaIDWindowView::SetDescription2(std::string text) { SetText(_description2, std::move(text)); }
void ConnectCorvellaIDWindowView::SetConnectTxt(std::string text) {
    // A separate label takes the text when the template has one; otherwise it goes onto the button
    // itself.
    if (_claimTxt) return SetText(_claimTxt, std::move(text));
    SetButtonLabel(_buttonConnect, std::move(text));
}

void ConnectCorvellaIDWindowView::SetData(const std::vector<ForceUpdateRewardItemEntity>& entries) {
    ShowRewards(*_rewardViewFactory, entries);
    // With no entries the line about the reward is hidden as well. UpdateLocales sets its text but
    // leaves its visibility alone, so a language change does not bring it back.
    if (_description2) _description2->Object().SetActive(!entries.empty());
}

void ConnectCorvellaIDWindowView::Dispose() { _rewardViewFactory->ReleaseAllInstances(); }

void ConnectCorvellaIDWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_buttonConnect) _buttonConnect->onClick.Add(this, &ConnectCorvellaIDWindowView::OnConnect);
}

void ConnectCorvellaIDWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_buttonConnect) _buttonConnect->onClick.Remove(this, &ConnectCorvellaIDWindowView::OnConnect);
}

std::shared_ptr<ConnectCorvellaIDWindowData> ConnectCorvellaIDWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ConnectCorvellaIDWindowData>();
}

void ConnectCorvellaIDWindowMediator::UpdateLocales() {
    ConnectCorvellaIDWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_CORVELLA_ID_CONNECT"));
    view.SetDescription(Localize("TXT_CORVELLA_ID_CONNECT"));
    view.SetDescription2(Localize("TXT_CORVELLA_ID_REWARD"));
    view.SetConnectTxt(Localize("BTN_CORVELLA_ID"));
}

void ConnectCorvellaIDWindowMediator::OnMediate() {
    std::vector<ForceUpdateRewardItemEntity> entries;
    for (const persistence::RewardItem& item : _corvellaIdManager->ConnectReward())
        entries.push_back(MakeRewardEntity(*_iconService, item));
    Target()->ConnectClick.Add(this, &ConnectCorvellaIDWindowMediator::OnConnectClick);
    Target()->SetData(entries);
}

void ConnectCorvellaIDWindowMediator::OnUnMediate() {
    if (Target()) Target()->ConnectClick.Remove(this, &ConnectCorvellaIDWindowMediator::OnConnectClick);
    // A later login must not reach a window that has gone.
    _corvellaIdManager->OnLoggedIn.Remove(this, &ConnectCorvellaIDWindowMediator::OnLogin);
}

void ConnectCorvellaIDWindowMediator::OnConnectClick() {
    // Repeated taps keep a single listener: the second tap finds it in place and goes straight on
    // to the overlay.
    if (!_corvellaIdManager->OnLoggedIn.Contains({this, &ConnectCorvellaIDWindowMediator::OnLogin}))
        _corvellaIdManager->OnLoggedIn.Add(this, &ConnectCorvellaIDWindowMediator::OnLogin);
    _corvellaIdManager->ShowOverlay(WindowId::CORVELLA_ID_CONNECT);
}

void ConnectCorvellaIDWindowMediator::OnLogin() {
    // Removed before the login is checked, so a call that finds nobody logged in leaves the window
    // open with no listener; the next tap adds it again.
    _corvellaIdManager->OnLoggedIn.Remove(this, &ConnectCorvellaIDWindowMediator::OnLogin);
    if (!_corvellaIdManager->IsLoggedIn()) return;
    const auto data = Data();
    // The member keeps its own reference to the sequence, so ABORTED can still be raised after
    // Close, whatever closing does to the window data.
    _cachedSequence = data ? data->Sequence : nullptr;
    Close(false);
    if (_cachedSequence && _cachedSequence->ABORTED) _cachedSequence->ABORTED();
}

void ConnectCorvellaIDWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

}  // namespace hv::system
