#pragma once

#include <string>

#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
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
        _callback();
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

}  // namespace hv::game
