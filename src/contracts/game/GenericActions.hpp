#pragma once

#include <string>

#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "platform/core/Console.hpp"

namespace hv::game {

/// A step that must never stop its chain: what it throws is logged, and it counts as done.
class AbstractSecurityCriticalAction : public ActionBase {
protected:
    /// As `Do`.
    virtual bool SecureExecute() = 0;

private:
    bool Do() final {
        bool isFinished = true;
        Console::Guard([&] { isFinished = SecureExecute(); });
        return isFinished;
    }
};

/// A label in a chain, for whoever inspects the running actions. It writes nothing.
class LogAction final : public ActionBase {
public:
    explicit LogAction(std::string logText) : LogText(std::move(logText)) {}

    const std::string LogText;
};

class CallbackAction final : public ActionBase {
public:
    explicit CallbackAction(Callback callback) : _callback(std::move(callback)) {}

private:
    bool Do() override {
        if (_callback) _callback();
        return true;
    }

    Callback _callback;
};

class SwitchGameStateAction final : public ActionBase {
public:
    explicit SwitchGameStateAction(const GameState& state) : _state(state) {}

private:
    bool Do() override {
        _gameStateManager->SetCurrent(_state);
        return true;
    }

    Inject<IGameStateManager> _gameStateManager{this};
    const GameState& _state;
};

/// Brings the loading screen in, and waits until it covers the game. A screen that comes without animation covers it at
/// once. Without a loading screen there is nothing to wait for.
class ShowLoadingAction final : public ActionBase {
public:
    explicit ShowLoadingAction(bool isAnimated) : _isAnimated(isAnimated) {}

private:
    bool Do() override {
        if (!_loadingManager) return true;
        if (_isAnimated) _loadingManager->OnShowEvent.Add(this, &ShowLoadingAction::OnShown);
        _loadingManager->Show(nullptr, _isAnimated);
        return !_isAnimated;
    }
    void OnShown() {
        _loadingManager->OnShowEvent.Remove(this, &ShowLoadingAction::OnShown);
        Complete(true);
    }

    bool _isAnimated;
    Inject<ILoadingManager> _loadingManager{this};
};

/// Takes the loading screen away, and waits until it has gone, as ShowLoadingAction does.
class HideLoadingAction final : public ActionBase {
public:
    explicit HideLoadingAction(bool isAnimated) : _isAnimated(isAnimated) {}

private:
    bool Do() override {
        if (!_loadingManager) return true;
        if (_isAnimated) _loadingManager->OnHideEvent.Add(this, &HideLoadingAction::OnHidden);
        _loadingManager->Hide(_isAnimated);
        return !_isAnimated;
    }
    void OnHidden() {
        _loadingManager->OnHideEvent.Remove(this, &HideLoadingAction::OnHidden);
        Complete(true);
    }

    bool _isAnimated;
    Inject<ILoadingManager> _loadingManager{this};
};

}  // namespace hv::game
