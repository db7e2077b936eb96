/*
 * Explains the climb's rules in a window and leads the player from there into the event. The
 * continue button marks the event as introduced, tells the window sequence that this step is
 * complete and then acts on the game state. From the main state it raises the loading screen and
 * switches to the climb once that stands; inside the climb it closes and opens the level start
 * window. Closing by the icon also marks the event as introduced but aborts the sequence.
 */
#include "events/hillclimb/HillClimbRulesWindow.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::events {

HV_COMPONENT(HillClimbRulesWindowView);

void HillClimbRulesWindowView::OnEnable() {
    // The base view runs its own set-up and tear-down, so both overrides have to call it.
    GameWindowView::OnEnable();
    if (_continueButton) _continueButton->onClick.Add(this, &HillClimbRulesWindowView::OnContinue);
}

void HillClimbRulesWindowView::OnDisable() {
    GameWindowView::OnDisable();
    if (_continueButton) _continueButton->onClick.Remove(this, &HillClimbRulesWindowView::OnContinue);
}

void HillClimbRulesWindowView::SetDescription(const std::string& text) {
    if (_description) _description->SetText(text);
}

void HillClimbRulesWindowView::SetContinueLabel(const std::string& text) {
    if (_continueLabel) _continueLabel->SetText(text);
}

void HillClimbRulesWindowView::Describe(Fields<HillClimbRulesWindowView>& f) {
    f.Base<GameWindowView>();
    f("description", &HillClimbRulesWindowView::_description).Required();
    f("continueButton", &HillClimbRulesWindowView::_continueButton).Required();
    f("continueLabel", &HillClimbRulesWindowView::_continueLabel);
    f("characterContainer", &HillClimbRulesWindowView::_characterContainer);
    f("decorContainer", &HillClimbRulesWindowView::_decorContainer);
}

void HillClimbRulesWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    const Handle<HillClimbRulesWindowView> view = Target();
    if (!view) return;
    // The data is optional: the window also works when it was opened outside a sequence, and each
    // use tests for it.
    if (const auto data = Data()) data->SetWindow(ui::WindowId::HILL_CLIMB_RULES);
    _loadPrefabHelpManager->LoadPrefab(
        _hillClimbSkinManager->GetValidSkin(DecorPrefab),
        {this,
         [this](shell::PrefabResult& result) {
             // The target is fetched again when the prefab arrives, since the window may have
             // closed during the load. A failed load only leaves the window without its
             // decoration.
             const Handle<HillClimbRulesWindowView> target = Target();
             if (!target || !target->DecorContainer() || result.IsError() || !result.Asset<Template>()) return;
             result.Instantiate().SetParent(&*target->DecorContainer(), Keep::Local);
         }},
        shell::PrefabPriority::Normal);
    view->ContinueClick().Add(this, &HillClimbRulesWindowMediator::ChangeStateToHillClimb);
    PlaceMascot({view->CharacterContainer(), {0, -380, 0}, 1.0f, level::CharacterAnimationType::Idle});
}

void HillClimbRulesWindowMediator::UpdateLocales() {
    const Handle<HillClimbRulesWindowView> view = Target();
    if (!view) return;
    view->SetDescription(
        _hillClimbSkinManager->GetLocalizationFor("TXT_HC_CHINA_RULES", game::LocalesCategory::GameEvents));
    view->SetTitleLabel(_hillClimbSkinManager->GetLocalizationFor("TITLE_HC_CHINA", game::LocalesCategory::GameEvents));
    view->SetContinueLabel(Localize("BTN_CONTINUE"));
}

void HillClimbRulesWindowMediator::ChangeStateToHillClimb() {
    // Set once the loading screen has been asked for, so a second tap cannot start another loading
    // task and another switch of state.
    if (_isLeaving) return;
    // Told the rules, the player is not told them again at the way in, even when the window goes under the loading
    // screen without closing itself.
    _hillClimbManager->SetEventIntroduced(true);
    _hillClimbManager->RaiseOnChange();
    if (const auto data = Data()) {
        // The pending start is recorded before completion is announced, so whoever reacts to the
        // announcement already finds it in the data.
        data->SetPendingLevelStart(ui::WindowId::HILL_CLIMB_RULES);
        data->RaiseOnSequenceCompleted();
    }
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Only the main state and the climb itself lead anywhere; in any other state the tap ends with
    // the sound and the window stays open.
    if (_gameStateManager->IsCurrent(game::GameState::Main)) {
        _isLeaving = true;
        const TaskPtr loading = std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
        // The window may be gone by the time the loading screen stands, closed under it by another window's chain:
        // the climb is entered all the same, or the loading screen would stay over the map for good.
        loading->Complete.Add([self = Handle<Tracked>(this), this, states = &*_gameStateManager,
                               scheduler = &*_manageableTaskScheduler, injector = &*_injector] {
            // Only Close needs this mediator, so only it depends on the handle. The steps after it
            // use pointers captured beforehand, which do not go through the mediator.
            if (self) Close(false);
            if (!states->IsCurrent(game::GameState::HillClimb)) {
                states->SetCurrent(game::GameState::HillClimb);
            } else {
                // The climb is already the current state, so there is nothing to switch to and the
                // loading screen is taken away directly.
                scheduler->ExecuteImmediately(std::make_shared<shell::HideLoadingAsyncTask>(*injector));
            }
        });
        // Run only after the listener has been added, so a task that completes at once is still
        // heard.
        _manageableTaskScheduler->ExecuteImmediately(loading);
    } else if (_gameStateManager->IsCurrent(game::GameState::HillClimb)) {
        Close(false);
        // Once the reward is received no step is left to play, so the window simply closes.
        if (!_hillClimbManager->IsRewardReceived()) _windowsManager->Open(ui::WindowId::HILL_CLIMB_LEVEL_START);
    }
}

void HillClimbRulesWindowMediator::Close(bool byIconClick) {
    _hillClimbManager->SetEventIntroduced(true);
    _hillClimbManager->RaiseOnChange();
    ui::GameWindowMediatorBase::Close(byIconClick);
    // Close(false) comes from the window's own flow, where the sequence has already been told it
    // is complete; only the player's tap on the icon aborts it.
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
}

void HillClimbRulesWindowMediator::UnMediate() {
    // The listener goes before the base class tears down, while the target can still be reached.
    if (const Handle<HillClimbRulesWindowView> view = Target()) view->ContinueClick().RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(HillClimbRulesWindowMediator);

}  // namespace hv::events
