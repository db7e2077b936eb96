#pragma once

#include "map/hud/ResourcePanels.hpp"
#include "ui/hud/HudPanels.hpp"

namespace hv::game {
class IInitialFlowManager;
}
namespace hv::economy {
class IAdsManager;
}
namespace hv::events {
class IFirstAttemptManager;
}
namespace hv::ui {
class ExitManager;
class UIPoolComponent;
}  // namespace hv::ui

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

/// A column of icons, which stand as its own children in the order of their bindings.
class HUDIconsColumnView : public ui::HUDPanelBaseView {
public:
    void AddIcon(SceneObject& icon, int order);
    void RemoveIcon(SceneObject& icon) { RemoveFromPanel(icon); }
};

/// The events and collections on the left of the map.
class MainHUDLeftPanelView final : public HUDIconsColumnView {
public:
    static void Describe(Fields<MainHUDLeftPanelView>& f);
};

/// The chests and offers on the right of the map.
class MainHUDRightPanelView final : public HUDIconsColumnView {
public:
    static void Describe(Fields<MainHUDRightPanelView>& f);
};

/// The event icons inside a level's window.
class WindowHUDRightPanelView final : public HUDIconsColumnView {
public:
    static void Describe(Fields<WindowHUDRightPanelView>& f);
};

/// The bottom bar: the team, the play button, and the first-attempt event while it runs.
class MainHUDBottomPanelView final : public ui::HUDPanelBaseView {
public:
    void AddTeam(SceneObject& team) { AddToPanel(team, *_teamContainer, -1); }
    void AddPlay(SceneObject& play) { AddToPanel(play, *_playContainer, -1); }
    /// Only where the bar has room for it.
    void AddFirstAttempt(SceneObject& firstAttempt);
    void RemoveFirstAttempt();
    bool HasFirstAttemptContainer() const { return static_cast<bool>(_firstAttemptContainer); }

    static void Describe(Fields<MainHUDBottomPanelView>& f);

private:
    Handle<SceneObject> _teamContainer;
    Handle<SceneObject> _playContainer;
    Handle<SceneObject> _firstAttemptContainer;
    Handle<SceneObject> _firstAttemptGO;
};

void ParkInPool(ui::UIPoolComponent& pool, SceneObject& object);

/// A column's icons come and go with their managers; removed ones are parked in the pool.
template <class TView, class TData = ui::BaseHudData>
class HUDIconsColumnMediator : public ui::BaseHUDIconsPanelMedator<TView, TData> {
protected:
    void AddSubPanel(SceneObject& panel, int order) override {
        if (const Handle<TView> view = this->Target()) view->AddIcon(panel, order);
    }
    void RemoveSubPanel(SceneObject& panel) override {
        if (const Handle<TView> view = this->Target()) view->RemoveIcon(panel);
        ParkInPool(*_uiPool, panel);
    }

    Inject<ui::UIPoolComponent> _uiPool{this};
};

class MainHUDLeftPanelMediator final : public HUDIconsColumnMediator<MainHUDLeftPanelView> {
public:
    void Mediate() override;
};

class MainHUDRightPanelMediator final : public HUDIconsColumnMediator<MainHUDRightPanelView> {
public:
    void Mediate() override;
};

/// Bound by a level window to its body, with the window's own data so that a tap can bring it back.
class WindowHUDRightPanelMediator final : public HUDIconsColumnMediator<WindowHUDRightPanelView, ui::BasePanelData> {
public:
    void Mediate() override;
};

class MainHUDBottomPanelMediator final : public ui::HudMediator<MainHUDBottomPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

private:
    void OnIconStatusChange();
    void TryShowFirstAttemptIcon();
    void TryHideFirstAttemptIcon();
    void LoadFirstAttempt();

    template <class TView, class TMediator>
    void Load(const std::string& name, void (MainHUDBottomPanelView::*place)(SceneObject&),
              std::shared_ptr<TMediator>& mediator, ui::UILinkKey key);

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IInjector> _injector{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};

    std::shared_ptr<TeamPanelMediator> _teamPanelMediator;
    std::shared_ptr<PlayPanelMediator> _playPanelMediator;
    std::shared_ptr<ui::BaseHudMediator> _firstAttemptPanelMediator;
    bool _isFirstAttemptLoading = false;
    bool _isShown = false;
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
