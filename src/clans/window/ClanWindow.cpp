/*
 * The mediator ties the popup's life to that of the window. Mediating fills in the popup's
 * services and shows it, and unmediating tells it that the window has closed. Between the two, a
 * flag lets language changes and back presses reach the popup.
 */
#include "clans/window/ClanWindow.hpp"

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::clans {

HV_COMPONENT(ClanSystemWindowView);
HV_WINDOW(ClanSystemWindowMediator);

void ClanSystemWindowView::Describe(Fields<ClanSystemWindowView>& f) {
    f.Base<ui::GameWindowView>();
    f("popup", &ClanSystemWindowView::_clanSystemPopup).Required();
}

void ClanSystemWindowView::Awake() {
    GameWindowView::Awake();
    _backButton = {};
}

std::shared_ptr<ClanSystemWindowData> ClanSystemWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ClanSystemWindowData>();
}

void ClanSystemWindowMediator::OnMediate() {
    ClanSystemPopup* popup = Target()->Popup();
    // Filled in before Show, because showing a tab already reports its name through the analytics
    // service.
    popup->Services = {.lives = _lives.Get(),
                       .inventory = _inventory.Get(),
                       .shop = _shop.Get(),
                       .ads = _ads.Get(),
                       .analytics = _analytics.Get(),
                       .windows = _windows.Get(),
                       .sound = _sound.Get(),
                       .buyLives = _buyLives.Get(),
                       .social = _social.Get(),
                       .confirmations = _confirmations.Get(),
                       .hints = _hints.Get(),
                       .visibleLevel = _player ? _player->VisibleLevel() : 0};
    popup->Show();
    _isShown = true;
}

void ClanSystemWindowMediator::UpdateLocales() {
    // Does nothing before the popup has been shown or once the view is gone.
    if (ClanSystemPopup* popup = _isShown && Target() ? Target()->Popup() : nullptr) popup->OnLanguageChanged();
}

void ClanSystemWindowMediator::OnUnMediate() {
    _isShown = false;
    // The popup's Show looks at this request before any other, so one left set would decide the
    // next opening too.
    _clanManager->SetShowMoreLives(false);
    if (ClanSystemPopup* popup = Target() ? Target()->Popup() : nullptr) popup->Closed();
}

void ClanSystemWindowMediator::Back(bool byEscapeClick) {
    // A press that the popup uses ends here. When GoBack returns false, because no big page with a
    // visible back button is up, the base class handles the press.
    if (ClanSystemPopup* popup = _isShown && Target() ? Target()->Popup() : nullptr; popup && popup->GoBack()) return;
    GameWindowMediatorBase::Back(byEscapeClick);
}

void ClanSystemWindowMediator::Close(bool byIconClick) {
    GameWindowMediatorBase::Close(byIconClick);
    _clanManager->ClearCachedNewClan();
}

}  // namespace hv::clans
