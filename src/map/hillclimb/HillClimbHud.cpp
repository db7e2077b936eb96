/*
 * Runs the Hill Climb's HUD: its view places panels and shows texts, and its mediator fills it
 * from the game's managers. Mediate requests each panel's template; as one arrives, Load puts it
 * into the HUD and starts a mediator for it, kept in a member of the HUD's mediator. Clicks and
 * the escape key open windows or lead back to the main state, mostly held back while the game is
 * busy. UnMediate removes the subscriptions and takes down whichever panels arrived.
 */
#include "map/hillclimb/HillClimbHud.hpp"

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Console.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {

HV_COMPONENT(HillClimbHUDView);
HV_MEDIATOR(HillClimbHUDMediator);

// Paired with OnDisable, so that enabling the HUD again does not leave a button with two handlers.
void HillClimbHUDView::OnEnable() {
    if (_infoButton) _infoButton->onClick.Add(this, &HillClimbHUDView::OnInfo);
    if (_backButton) _backButton->onClick.Add(this, &HillClimbHUDView::OnBack);
}

void HillClimbHUDView::OnDisable() {
    if (_infoButton) _infoButton->onClick.Remove(this, &HillClimbHUDView::OnInfo);
    if (_backButton) _backButton->onClick.Remove(this, &HillClimbHUDView::OnBack);
}

void HillClimbHUDView::SetBackText(const std::string& text) {
    if (_backButtonLabel) _backButtonLabel->SetText(text);
}

void HillClimbHUDView::SetTimerText(const std::string& text) {
    if (_backButtonTimer) _backButtonTimer->SetText(text);
}

const std::string& HillClimbHUDView::TimerText() const {
    // The method returns a reference, so the empty text for a HUD without a timer must outlive the
    // call.
    static const std::string None;
    return _backButtonTimer ? _backButtonTimer->GetText() : None;
}

void HillClimbHUDView::SetIphoneX(bool on) {
    if (_iphoneX) _iphoneX->SetActive(on);
}

void HillClimbHUDView::Show() {
    for (const Handle<Animator>& animator : {_topPanelAnimator, _bottomPanelAnimator}) {
        // An animator whose object is inactive, itself or through a parent, is passed over.
        if (animator && animator->Object().ActiveInHierarchy()) animator->Play(ShowAnimation);
    }
}

void HillClimbHUDView::Put(SceneObject& element, const Handle<SceneObject>& place) {
    // Without a place of its own the element goes directly under the HUD. Keep::Local holds on to
    // the placement that its template gave it.
    element.SetParent(place ? &*place : &Object(), Keep::Local);
    // The count is taken after the move and so includes the element: as the third child it gets
    // index 2, the last.
    element.SetSiblingIndex(element.Parent()->ChildCount() - 1);
}

// The place is chosen at compile time by the view's class. A class without a line here compiles to
// nothing and leaves its element where it was, so a new kind of panel needs its own line.
template <class T>
void HillClimbHUDView::AddPanel(SceneObject& element) {
    if constexpr (std::is_same_v<T, HillClimbLivesPanelView>) Put(element, _livesPanelParent);
    if constexpr (std::is_same_v<T, SettingsPanelView>) Put(element, _settingButtonParent);
    if constexpr (std::is_same_v<T, CoinsPanelView>) Put(element, _coinsPanelParent);
    if constexpr (std::is_same_v<T, PlayPanelView>) Put(element, _playButtonParent);
}

void HillClimbHUDView::Describe(Fields<HillClimbHUDView>& f) {
    f("iphoneX", &HillClimbHUDView::_iphoneX);
    f("livesPanelParent", &HillClimbHUDView::_livesPanelParent).Required();
    f("settingButtonParent", &HillClimbHUDView::_settingButtonParent).Required();
    f("coinsPanelParent", &HillClimbHUDView::_coinsPanelParent).Required();
    f("playButtonParent", &HillClimbHUDView::_playButtonParent).Required();
    f("infoButton", &HillClimbHUDView::_infoButton).Required();
    f("backButton", &HillClimbHUDView::_backButton).Required();
    f("backButtonLabel", &HillClimbHUDView::_backButtonLabel);
    f("backButtonTimer", &HillClimbHUDView::_backButtonTimer);
    f("topPanelAnimator", &HillClimbHUDView::_topPanelAnimator);
    f("bottomPanelAnimator", &HillClimbHUDView::_bottomPanelAnimator);
}

// Play button.

void HillClimbPlayPanelMediator::Mediate() {
    HudMediator::Mediate();
    const Handle<PlayPanelView> view = Target();
    if (!view) return;
    view->_clickedSignal.Add(this, &HillClimbPlayPanelMediator::OnPlayPanelClick);
    _flowManager->OnStateChangedEvent.Add(this, &HillClimbPlayPanelMediator::OnFlowState);
    // The event reports only later changes, so the first level number is set here.
    UpdateView();
    // Decided once, when the panel starts: later flow states refresh only the level number.
    if (_hillClimbManager->CanTakeReward()) view->Object().SetActive(false);
    _links->Link(ui::UILinkKey::HCHudBottomPanel_Play, *view);
}

void HillClimbPlayPanelMediator::UnMediate() {
    // Only the signal depends on the view, which may be gone by now; the state event and the link
    // are removed either way.
    if (const Handle<PlayPanelView> view = Target()) view->_clickedSignal.RemoveAll(this);
    _flowManager->OnStateChangedEvent.Remove(this, &HillClimbPlayPanelMediator::OnFlowState);
    _links->Unlink(ui::UILinkKey::HCHudBottomPanel_Play);
    HudMediator::UnMediate();
}

void HillClimbPlayPanelMediator::UpdateView() {
    // Levels count from zero, so level 0 is shown as 1.
    if (const Handle<PlayPanelView> view = Target()) view->SetLevelText(std::to_string(_hillClimbManager->Level() + 1));
}

void HillClimbPlayPanelMediator::OnFlowState(events::HillClimbFlowStates state) {
    // In other states the button keeps the number it had; the new one appears once the flow is
    // idle again.
    if (state == events::HillClimbFlowStates::Idle) UpdateView();
}

void HillClimbPlayPanelMediator::OnPlayPanelClick() {
    // Checked before the sound, so a click while the game is busy is silent, unlike the HUD's info
    // and back buttons.
    if (_gameManager->StateIsBusy()) return;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    _windowsManager->Open(ui::WindowId::HILL_CLIMB_LEVEL_START);
}

// The HUD.

template <class TView, class TMediator>
void HillClimbHUDMediator::Load(const std::string& name, std::shared_ptr<TMediator>& mediator) {
    // The answer may come after this call returns, so the name is copied, while the mediator is
    // held by reference: it has to be a member of this object, not a local of the caller.
    _prefabManager->Get(name, false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, name, &mediator](shell::PrefabResult& result) {
                        const Handle<HillClimbHUDView> hud = Target();
                        // The HUD may have gone while the template loaded, or another request may
                        // have filled the slot; nothing is instantiated then.
                        if (!hud || mediator) return;
                        if (!result.Asset<Template>()) {
                            Console::Error("The Hill Climb's HUD has no {}: {}", name, result.Error());
                            return;
                        }
                        SceneObject& object = result.Instantiate();
                        hud->AddPanel<TView>(object);
                        // The view may sit below the template's root or on an inactive object, so
                        // both are searched.
                        TView* view = object.GetComponentInChildren<TView>(Inactive::Include);
                        if (!view) {
                            Console::Error("{} lacks its view", name);
                            return;
                        }
                        mediator = std::make_shared<TMediator>();
                        // The order matters: a panel's Mediate uses its injected managers and its
                        // target, so both are set before it, and Show follows once it is wired.
                        _injector->Inject(*mediator);
                        mediator->SetTarget(Handle<Component>(*view));
                        mediator->Mediate();
                        mediator->Show();
                    }});
}

void HillClimbHUDMediator::Mediate() {
    HudMediator::Mediate();
    const Handle<HillClimbHUDView> view = Target();
    if (!view) return;
    view->SetIphoneX(_gameManager->HasNotch());
    // Once the reward is received no play button is requested; its slot stays empty, which
    // UnMediate allows for.
    if (!_hillClimbManager->IsRewardReceived()) Load<PlayPanelView>("BUTTON - PLAY", _playPanelMediator);
    Load<HillClimbLivesPanelView>("HILLCLIMBLIVES - PANEL", _livesPanelMediator);
    Load<SettingsPanelView>("BUTTON - SETTINGS", _settingsPanelMediator);
    Load<CoinsPanelView>("COINS - PANEL", _coinsPanelMediator);
    view->InfoButtonClicked().Add(this, &HillClimbHUDMediator::OpenInfoWindow);
    view->BackButtonClicked().Add(this, &HillClimbHUDMediator::OnBackButtonClick);
    _localization->OnChange.Add(this, &HillClimbHUDMediator::UpdateText);
    _livesManager->OnTimerChange.Add(this, &HillClimbHUDMediator::UpdateTime);
    _exitManager->ESCAPE_PRESSED.Add(this, &HillClimbHUDMediator::OnEscape);
    UpdateText();
    UpdateTime();
}

void HillClimbHUDMediator::UpdateText() {
    if (const Handle<HillClimbHUDView> view = Target()) {
        view->SetBackText(_localization->Localize("BTN_GO_BACK", game::LocalesCategory::UI));
    }
    UpdateTime();
}

void HillClimbHUDMediator::UpdateTime() {
    const Handle<HillClimbHUDView> view = Target();
    if (!view) return;
    // Widened to a signed 64-bit value before subtracting, so an end already past gives a negative
    // number: an end of 100 at time 160 leaves -60, and the default text is shown, as it is at
    // exactly 0.
    const int64_t left = int64_t{_hillClimbManager->EventEndTime()} - TimeHelper::UtcTimestamp();
    // The same countdown as the event's icon on the world map: a clock below three days, whole days from there on.
    view->SetTimerText(left > 0 ? TimeHelper::FormatTimer(static_cast<double>(left), 72) : DefaultTime);
}

void HillClimbHUDMediator::OpenInfoWindow() {
    // The tap is heard even while the game is busy; only the window is held back.
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (!_gameManager->StateIsBusy()) _windowsManager->Open(ui::WindowId::HILL_CLIMB_RULES);
}

void HillClimbHUDMediator::OnBackButtonClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (!_gameManager->StateIsBusy()) LoadMainState();
}

void HillClimbHUDMediator::OnEscape() {
    // With back disabled over an open window, the key must not leave the climb beneath it.
    if (!_gameManager->StateIsBusy() && _windowsManager->TotalOpened() == 0) LoadMainState();
}

void HillClimbHUDMediator::LoadMainState() {
    const TaskPtr loading = std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
    // Added before the task is started, so that its completion cannot be missed. The state changes
    // only after the loading screen's task is done.
    loading->Complete.Add(this, [this] {
        if (!_gameStateManager->IsCurrent(game::GameState::Main)) {
            _gameStateManager->SetCurrent(game::GameState::Main);
        } else {
            // Already in the main state, there is no change to make, so the loading screen just
            // raised is taken down again.
            _taskScheduler->ExecuteImmediately(std::make_shared<shell::HideLoadingAsyncTask>(*_injector));
        }
    });
    _taskScheduler->ExecuteImmediately(loading);
}

void HillClimbHUDMediator::Show() {
    HudMediator::Show();
    _isShown = true;
    if (const Handle<HillClimbHUDView> view = Target()) view->Show();
}

void HillClimbHUDMediator::Hide() {
    HudMediator::Hide();
    _isShown = false;
}

void HillClimbHUDMediator::UnMediate() {
    if (const Handle<HillClimbHUDView> view = Target()) {
        view->InfoButtonClicked().RemoveAll(this);
        view->BackButtonClicked().RemoveAll(this);
    }
    _localization->OnChange.Remove(this, &HillClimbHUDMediator::UpdateText);
    _livesManager->OnTimerChange.Remove(this, &HillClimbHUDMediator::UpdateTime);
    _exitManager->ESCAPE_PRESSED.Remove(this, &HillClimbHUDMediator::OnEscape);
    // A slot is empty when its panel was not requested, failed or has not arrived yet. Resetting
    // it also lets a later Mediate load the panel anew, since Load stops at a filled slot.
    const auto takeDown = [](auto& mediator) {
        if (!mediator) return;
        mediator->Hide();
        mediator->UnMediate();
        mediator.reset();
    };
    takeDown(_livesPanelMediator);
    takeDown(_playPanelMediator);
    takeDown(_settingsPanelMediator);
    takeDown(_coinsPanelMediator);
    // The base class goes last, the reverse of Mediate, where it goes first.
    HudMediator::UnMediate();
}

}  // namespace hv::map
