#include "devtools/logs/ConsoleLogHandlerManager.hpp"

#include "contracts/shell/Initialization.hpp"

namespace hv::devtools {

void ConsoleLogHandlerManager::Initialize() {
    {
        const std::lock_guard lock(_mutex);
        _listening = true;
        _subscription = std::make_unique<Console::Subscription>(
            [this](const ConsoleLine& line) { MessageBeforeInitHandler(line); });
    }
    if (game::InitializationManager* initialization = _initializationManager.Get()) {
        initialization->INITIALIZED.Add(this, [this] { InitializeHandler(); });
    }
}

void ConsoleLogHandlerManager::StopListeningForInitialization() {
    if (game::InitializationManager* initialization = _initializationManager.Get()) {
        initialization->INITIALIZED.RemoveAll(this);
    }
}

void ConsoleLogHandlerManager::MessageBeforeInitHandler(const ConsoleLine& line) {
    // The log may be written from any thread, and from inside this call: nothing here writes to it.
    const std::lock_guard lock(_mutex);
    if (!_listening || line.type != ListenType) return;
    _condition = line.text;
    _stacktrace = line.stack;
    _type = line.type;
    _hasError = true;
    _listening = false;  // Only the first exception is kept.
}

void ConsoleLogHandlerManager::InitializeHandler() {
    StopListeningForInitialization();
    {
        const std::lock_guard lock(_mutex);
        _listening = false;
    }
    _subscription.reset();
    // Forwarding the log is off everywhere, so nothing listens after start-up.
    if (!IsNeedSendLogs()) return;
    {
        const std::lock_guard lock(_mutex);
        _forwardingOn = true;
    }
    _forwarding = std::make_unique<Console::Subscription>([this](const ConsoleLine& line) { MessageHandler(line); });
}

void ConsoleLogHandlerManager::MessageHandler(const ConsoleLine& line) {
    // Called from inside the log's own pass: the subscription is dropped only where that is safe.
    const std::lock_guard lock(_mutex);
    if (!_forwardingOn || line.type != ListenType) return;
    _forwardingOn = false;
}

void ConsoleLogHandlerManager::Dispose() {
    StopListeningForInitialization();
    {
        const std::lock_guard lock(_mutex);
        _listening = false;
        _forwardingOn = false;
    }
    _subscription.reset();
    _forwarding.reset();
}

bool ConsoleLogHandlerManager::IsListening() const {
    const std::lock_guard lock(_mutex);
    return _listening;
}

bool ConsoleLogHandlerManager::HasError() const {
    const std::lock_guard lock(_mutex);
    return _hasError;
}

std::string ConsoleLogHandlerManager::Condition() const {
    const std::lock_guard lock(_mutex);
    return _condition;
}

}  // namespace hv::devtools
