#pragma once

#include "map/hud/ResourcePanels.hpp"
#include "ui/hud/HudPanels.hpp"

namespace hv::game {
class IInitialFlowManager;
}
namespace hv::economy {
class IAdsManager;
}
namespace hv::ui {
class ExitManager;
}

namespace hv::map {

/// The top bar of the map: lives, coins and settings, each placed in its container once its template is there.
class MainHUDTopPanelView final : public ui::HUDPanelBaseView {
public:
    void AddLife(SceneObject& life) { AddToPanel(life, *_lifeContainer, -1); }
    void AddCoins(SceneObject& coins) { AddToPanel(coins, *_coinsContainer, -1); }
    void AddSettings(SceneObject& settings) { AddToPanel(settings, *_settingsContainer, -1); }

    static void Describe(Fields<MainHUDTopPanelView>& f);

private:
    Handle<SceneObject> _settingsContainer;
    Handle<SceneObject> _lifeContainer;
    Handle<SceneObject> _coinsContainer;
};

/// The map's HUD: its panels, and a filler for a screen with a notch.
class MainHUDView final : public ui::BaseHUDContainerView {
public:
    void SetNotchVisible(bool on) {
        if (_iphoneX) _iphoneX->SetActive(on);
    }

    static void Describe(Fields<MainHUDView>& f);

private:
    Handle<SceneObject> _iphoneX;
};

class MainHUDTopPanelMediator final : public ui::HudMediator<MainHUDTopPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

    const std::shared_ptr<LifePanelMediator>& LifePanel() const { return _lifePanelMediator; }
    const std::shared_ptr<CoinsPanelMediator>& CoinsPanel() const { return _coinsPanelMediator; }
    const std::shared_ptr<SettingsPanelMediator>& SettingsPanel() const { return _settingsPanelMediator; }

private:
    /// Builds a panel from its template once that is there; `place` puts it into its container.
    template <class TView, class TMediator>
    void Load(const std::string& name, void (MainHUDTopPanelView::*place)(SceneObject&),
              std::shared_ptr<TMediator>& mediator, ui::UILinkKey key);

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IInjector> _injector{this};
    Inject<ui::UILinkStorageManager> _links{this};

    std::shared_ptr<LifePanelMediator> _lifePanelMediator;
    std::shared_ptr<CoinsPanelMediator> _coinsPanelMediator;
    std::shared_ptr<SettingsPanelMediator> _settingsPanelMediator;
    bool _isShown = false;
};

class MainHUDMediator final : public ui::BaseHUDContainerMediator<MainHUDView> {
public:
    void Mediate() override;
    void UnMediate() override;

protected:
    void MediateSubElements() override;

private:
    void Escape();

    Inject<ui::ExitManager> _exitManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
};

}  // namespace hv::map
