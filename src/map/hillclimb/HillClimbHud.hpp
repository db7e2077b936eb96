/*
 * Declares the view of the Hill Climb screen and the two mediators that drive it. The view turns
 * its two buttons into signals and gives each loaded panel a place to sit. HillClimbHUDMediator
 * holds the mediators of four panels and has its own handlers for the info window, the back button
 * and escape. HillClimbPlayPanelMediator is one of those four and has a handler that takes the
 * climb's flow state.
 */
#pragma once

#include <memory>
#include <string>

#include "map/hud/HillClimbLivesPanel.hpp"
#include "map/hud/ResourcePanels.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
// Forward declarations are enough for the members below; a source file that calls through one of
// them must include its full header.
class Animator;
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::events {
class IHillClimbManager;
class IHillClimbStateFlowManager;
// This opaque declaration fixes the underlying type at int, so the full definition must not name
// another one.
enum class HillClimbFlowStates;
}  // namespace hv::events
namespace hv::game {
class IGameStateManager;
}
namespace hv::shell {
class IPrefabManager;
class PrefabResult;
}  // namespace hv::shell
namespace hv::ui {
class ExitManager;
}

namespace hv::map {

/// The Hill Climb screen's HUD: the back button with the event's timer, the rules button, and the places of the lives,
/// the Play button, the settings and the coins.
class HillClimbHUDView final : public Component {
public:
    static constexpr char ShowAnimation[] = "Show";

    void OnEnable() override;
    void OnDisable() override;

    OneListener<>& InfoButtonClicked() { return _infoButtonSignal; }
    OneListener<>& BackButtonClicked() { return _backButtonSignal; }
    void SetBackText(const std::string& text);
    void SetTimerText(const std::string& text);
    // The text comes by reference, so a caller that still needs the old text after SetTimerText
    // must copy it first.
    const std::string& TimerText() const;
    void SetIphoneX(bool on);
    void Show();

    /// The panel becomes the last child of the place for its view's class.
    template <class T>
    void AddPanel(SceneObject& element);

    static void Describe(Fields<HillClimbHUDView>& f);

private:
    // The handlers only pass the press on, so what a button does is decided by whoever listens to
    // the signal.
    void OnInfo() { _infoButtonSignal.Invoke(); }
    void OnBack() { _backButtonSignal.Invoke(); }
    void Put(SceneObject& element, const Handle<SceneObject>& place);

    Handle<SceneObject> _iphoneX;
    Handle<SceneObject> _livesPanelParent;
    Handle<SceneObject> _settingButtonParent;
    Handle<SceneObject> _coinsPanelParent;
    Handle<SceneObject> _playButtonParent;
    Handle<Button> _infoButton;
    Handle<Button> _backButton;
    Handle<Text> _backButtonLabel;
    Handle<Text> _backButtonTimer;
    Handle<Animator> _topPanelAnimator;
    Handle<Animator> _bottomPanelAnimator;
    // The signals are part of the view and die with it, so a reference from the getters must not
    // be kept longer than the view.
    OneListener<> _infoButtonSignal;
    OneListener<> _backButtonSignal;
};

/// The Play button of the Hill Climb screen: the number of the next level, and its level start window.
class HillClimbPlayPanelMediator final : public ui::HudMediator<PlayPanelView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateView();
    void OnFlowState(events::HillClimbFlowStates state);
    void OnPlayPanelClick();

    Inject<events::IHillClimbStateFlowManager> _flowManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
};

class HillClimbHUDMediator final : public ui::HudMediator<HillClimbHUDView> {
public:
    static constexpr char DefaultTime[] = "0:00:00";

    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

private:
    // TView cannot be deduced and must be named in the call, while TMediator follows from the
    // pointer passed. The pointer comes by reference so that the caller's member itself can be
    // filled.
    template <class TView, class TMediator>
    void Load(const std::string& name, std::shared_ptr<TMediator>& mediator);
    void UpdateText();
    void UpdateTime();
    void OpenInfoWindow();
    void OnBackButtonClick();
    void OnEscape();
    void LoadMainState();

    std::shared_ptr<HillClimbLivesPanelMediator> _livesPanelMediator;
    std::shared_ptr<HillClimbPlayPanelMediator> _playPanelMediator;
    std::shared_ptr<SettingsPanelMediator> _settingsPanelMediator;
    std::shared_ptr<CoinsPanelMediator> _coinsPanelMediator;
    // Starts false, so a mediator that has not been shown yet counts as hidden.
    bool _isShown = false;

    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<events::IHillClimbLivesManager> _livesManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<ui::ExitManager> _exitManager{this};
    Inject<IInjector> _injector{this};
};

}  // namespace hv::map
