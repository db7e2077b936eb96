/*
 * Combines the percentage that callers set with the game's state to decide what the start screen
 * shows and when loading is complete. Each new value and each state change leads to Validate,
 * which updates the screen, drops the subscriptions when they are no longer needed and raises
 * COMPLETE.
 */
#include "system/loading/PreloaderManager.hpp"

#include <algorithm>

#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "ui/scene/PreloaderComponent.hpp"

namespace hv::system {

using game::GameState;

namespace {

// A missing state counts as -1, which spares the comparisons below a null check.
int ValueOf(const GameState* state) { return state ? state->Value() : -1; }

}  // namespace

// Validate calls this as well, to stop listening once the start screen is done with.
void PreloaderManager::Dispose() {
    if (_gameStateManager) _gameStateManager->CHANGE_STATE.Remove(this, &PreloaderManager::OnStateChanged);
    if (_timerManager) _timerManager->ONE_SECOND_TICK.Remove(this, &PreloaderManager::OnSecond);
}

bool PreloaderManager::IsCompleted() const {
    // Both halves are needed: a full bar during initialisation is not complete, nor is a later
    // state at 99 percent.
    return ValueOf(_gameStateManager->Current()) > GameState::Initialization.Value() && _percentValue > 99;
}

void PreloaderManager::Restart() {
    SetValue(START_VALUE);
    // SetValue returns early at 100, without validating; this call brings the screen up to date in
    // that case too.
    Validate();
}

void PreloaderManager::SetValue(int value) {
    if (_percentValue >= 100) return;
    _percentValue = std::clamp(value, 0, 100);
    if (_preloaderComponent) _preloaderComponent->SetValue(_percentValue);
    Validate();
}

void PreloaderManager::Validate() {
    const int current = ValueOf(_gameStateManager->Current());
    const bool initialising = current == GameState::Initialization.Value();
    if (initialising) {
        _gameStateManager->CHANGE_STATE.Add(this, &PreloaderManager::OnStateChanged);
        _timerManager->ONE_SECOND_TICK.Add(this, &PreloaderManager::OnSecond);
    }
    if (_preloaderComponent) {
        _preloaderComponent->View().SetThumbVisible(initialising);
        // The preloader stays visible up to and including the Welcome state.
        const bool wanted = current <= GameState::Welcome.Value();
        if (_preloaderComponent->IsVisible() != wanted) _preloaderComponent->PreloaderVisible(wanted);
    }
    const bool completed = IsCompleted();
    // Completion alone is not enough for the HUD. While the state is still Welcome the state
    // handler stays on, and the change that follows leads back here.
    if (current > GameState::Welcome.Value() && completed) {
        Dispose();
        if (_preloaderComponent) _preloaderComponent->EnableHud();
    }
    // Raised by each Validate that finds loading complete, so a handler has to bear more than one
    // call.
    if (completed) COMPLETE.Invoke();
}

void PreloaderManager::OnSecond() {
    // Localized again at each tick, so a change of language reaches the text within about a
    // second.
    if (_preloaderComponent)
        _preloaderComponent->CustomLoadingText =
            _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI);
    if (IsCompleted()) _timerManager->ONE_SECOND_TICK.Remove(this, &PreloaderManager::OnSecond);
}

void PreloaderManager::SetHintText(const std::string& text) {
    if (!_preloaderComponent) return;
    ui::PreloaderView& view = _preloaderComponent->View();
    if (!view.HintVisible()) view.SetHintVisible(true);
    view.SetHintText(text);
}

}  // namespace hv::system
