#pragma once

#include "clans/window/ClanWindowPages.hpp"
#include "contracts/clans/ClanWindowData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv::clans {

class IClanManager;
}  // namespace hv::clans
namespace hv::services {
class IPlayerManager;
}
namespace hv::clans {

/// The team window's view: its root component carries the window.
class ClanSystemWindowView final : public ui::GameWindowView {
public:
    /// The "Back" button is the popup's, which takes a big page back to the tabs; the window has no back button of
    /// its own, or the one tap would also close the window.
    void Awake() override;
    ClanSystemPopup* Popup() const { return _clanSystemPopup.Get(); }
    static void Describe(Fields<ClanSystemWindowView>& f);

private:
    Handle<ClanSystemPopup> _clanSystemPopup;
};

/// Opens the team window on the page that the hub asks for, and hands it the game's services.
class ClanSystemWindowMediator final : public ui::GameWindowMediator<ClanSystemWindowView, ClanSystemWindowData> {
public:
    static std::shared_ptr<ClanSystemWindowData> SampleData(IInjector&);
    void Close(bool byIconClick = false) override;
    /// On a team's page, or another big page with a back button, back returns to the tabs; elsewhere it closes.
    void Back(bool byEscapeClick = false) override;

protected:
    void OnMediate() override;
    void OnUnMediate() override;
    void UpdateLocales() override;

private:
    /// Set from the popup's showing to the window's close; the language is followed only meanwhile.
    bool _isShown = false;
    Inject<IClanManager> _clanManager{this};
    Inject<map::ILivesManager> _lives{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<economy::ICoinsShopManager> _shop{this};
    Inject<economy::IAdsManager> _ads{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<ui::IWindowsManager> _windows{this};
    Inject<game::ISoundManager> _sound{this};
    Inject<economy::IBankBuyLivesRouter> _buyLives{this};
    Inject<services::ISocialServiceConnection> _social{this};
    Inject<system::IConfirmationWindowService> _confirmations{this};
    Inject<tutorials::IHintManager> _hints{this};
    Inject<services::IPlayerManager> _player{this};
};

}  // namespace hv::clans
