#include "map/hud/MainHud.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/core/Console.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::map {

HV_COMPONENT(MainHUDTopPanelView);
HV_COMPONENT(MainHUDView);
HV_MEDIATOR(MainHUDMediator);

void MainHUDTopPanelView::Describe(Fields<MainHUDTopPanelView>& f) {
    f.Base<HUDPanelBaseView>();
    f("settingsContainer", &MainHUDTopPanelView::_settingsContainer).Required();
    f("lifeContainer", &MainHUDTopPanelView::_lifeContainer).Required();
    f("coinsContainer", &MainHUDTopPanelView::_coinsContainer).Required();
}

void MainHUDView::Describe(Fields<MainHUDView>& f) {
    f.Base<BaseHUDContainerView>();
    f("iphoneX", &MainHUDView::_iphoneX);
}

template <class TView, class TMediator>
void MainHUDTopPanelMediator::Load(const std::string& name, void (MainHUDTopPanelView::*place)(SceneObject&),
                                   std::shared_ptr<TMediator>& mediator, ui::UILinkKey key) {
    _prefabManager->Get(name, false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, name, place, &mediator, key](shell::PrefabResult& result) {
                        const Handle<MainHUDTopPanelView> bar = Target();
                        if (!bar || mediator) return;
                        if (!result.Asset<Template>()) {
                            Console::Error("The map's top bar has no {}: {}", name, result.Error());
                            return;
                        }
                        SceneObject& object = result.Instantiate();
                        ((*bar).*place)(object);
                        TView* view = object.GetComponentInChildren<TView>(Inactive::Include);
                        if (!view) {
                            Console::Error("{} lacks its view", name);
                            return;
                        }
                        mediator = std::make_shared<TMediator>();
                        _injector->Inject(*mediator);
                        mediator->SetTarget(Handle<Component>(*view));
                        mediator->Mediate();
                        if (key != ui::UILinkKey::None) _links->Link(key, *view);
                        if (_isShown) mediator->Show();
                    }});
}

void MainHUDTopPanelMediator::Mediate() {
    HudMediator::Mediate();
    Load<LifePanelView>("LIVE - PANEL", &MainHUDTopPanelView::AddLife, _lifePanelMediator,
                        ui::UILinkKey::BaseHudTopPanel_Lives);
    // The coins link themselves when they are shown.
    Load<CoinsPanelView>("COINS - PANEL", &MainHUDTopPanelView::AddCoins, _coinsPanelMediator, ui::UILinkKey::None);
    Load<SettingsPanelView>("BUTTON - SETTINGS", &MainHUDTopPanelView::AddSettings, _settingsPanelMediator,
                            ui::UILinkKey::BaseHudTopPanel_Settings);
}

void MainHUDTopPanelMediator::Show() {
    _isShown = true;
    if (const Handle<MainHUDTopPanelView> view = Target()) view->Show();
    if (_settingsPanelMediator) _settingsPanelMediator->Show();
    if (_coinsPanelMediator) _coinsPanelMediator->Show();
}

void MainHUDTopPanelMediator::Hide() {
    _isShown = false;
    if (const Handle<MainHUDTopPanelView> view = Target()) view->Hide();
    if (_settingsPanelMediator) _settingsPanelMediator->Hide();
    if (_coinsPanelMediator) _coinsPanelMediator->Hide();
}

void MainHUDTopPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    if (_settingsPanelMediator) _settingsPanelMediator->UnMediate();
    if (_coinsPanelMediator) _coinsPanelMediator->UnMediate();
    if (_lifePanelMediator) _lifePanelMediator->UnMediate();
    _settingsPanelMediator.reset();
    _coinsPanelMediator.reset();
    _lifePanelMediator.reset();
}

void MainHUDMediator::MediateSubElements() {
    if (!_initialFlowManager->IsCompletedInitialFlowLevels() && !_initialFlowManager->IsLastLevelOfInitialFlow())
        return;
    BindViewToMediator<MainHUDTopPanelView, MainHUDTopPanelMediator>();
}

void MainHUDMediator::Mediate() {
    BaseHUDContainerMediator::Mediate();
    Target()->SetNotchVisible(_gameManager->HasNotch());
    _exitManager->ESCAPE_PRESSED.Add(this, &MainHUDMediator::Escape);
    _adsManager->ShowBanner(false);
}

void MainHUDMediator::UnMediate() {
    BaseHUDContainerMediator::UnMediate();
    _exitManager->ESCAPE_PRESSED.RemoveAll(this);
}

void MainHUDMediator::Escape() {
    if (_gameManager->StateIsBusy()) return;
    _windowsManager->Open(ui::WindowId::QUIT);
}

}  // namespace hv::map
