#include "devtools/logs/ConsoleLogHandlerManager.hpp"

namespace hv::devtools {

void ConsoleLogHandlerManager::Initialize() {
    const std::lock_guard lock(_mutex);
    _listening = true;
    _subscription =
        std::make_unique<Console::Subscription>([this](const ConsoleLine& line) { MessageBeforeInitHandler(line); });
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
    {
        const std::lock_guard lock(_mutex);
        _listening = false;
    }
    _subscription.reset();
    if (!IsNeedSendLogs()) return;
}

void ConsoleLogHandlerManager::Dispose() {
    {
        const std::lock_guard lock(_mutex);
        _listening = false;
    }
    _subscription.reset();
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

std::string ConsoleLogHandlerManager::Stacktrace() const {
    const std::lock_guard lock(_mutex);
    return _stacktrace;
}

}  // namespace hv::devtools
