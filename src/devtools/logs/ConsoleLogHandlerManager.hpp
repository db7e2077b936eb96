#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "framework/injection/Inject.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::game {
class InitializationManager;
}

namespace hv::devtools {

/// Keeps the first exception that the engine's log reports before start-up is complete. Nothing installs it, and
/// nothing reads what it keeps; forwarding the log elsewhere is off everywhere. It stops listening when the
/// initialisation manager, if there is one, reports that start-up is complete.
class ConsoleLogHandlerManager final : public virtual Injectable, public Tracked {
public:
    static constexpr LogType ListenType = LogType::Exception;

    ~ConsoleLogHandlerManager() override { Dispose(); }

    void Initialize();
    /// Start-up is complete: the manager listens no more.
    void InitializeHandler();
    void Dispose();
    /// Forwards the log once start-up is complete; it is only listening when `IsNeedSendLogs` is on. It stops at the
    /// first exception and forwards nothing itself.
    void MessageHandler(const ConsoleLine& line);

    bool IsNeedSendLogs() const { return false; }
    bool IsListening() const;
    bool HasError() const;
    std::string Condition() const;
    /// The default: no key is stored.
    static std::string GetKey(const std::string& key, const std::string& defaultValue) { return defaultValue; }

private:
    void MessageBeforeInitHandler(const ConsoleLine& line);
    void StopListeningForInitialization();

    Inject<game::InitializationManager> _initializationManager{this};

    mutable std::mutex _mutex;
    std::unique_ptr<Console::Subscription> _subscription;
    std::unique_ptr<Console::Subscription> _forwarding;
    bool _listening = false;
    bool _forwardingOn = false;
    bool _hasError = false;
    std::string _condition;
    std::string _stacktrace;
    LogType _type = LogType::Log;
};

}  // namespace hv::devtools
