#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "framework/injection/Inject.hpp"
#include "platform/core/Console.hpp"

namespace hv::devtools {

/// Keeps the first exception that the engine's log reports before start-up is complete. Nothing installs it, and
/// nothing reads what it keeps; forwarding the log elsewhere is off everywhere.
class ConsoleLogHandlerManager final : public virtual Injectable {
public:
    static constexpr LogType ListenType = LogType::Exception;

    ~ConsoleLogHandlerManager() override { Dispose(); }

    void Initialize();
    /// Start-up is complete: the manager listens no more.
    void InitializeHandler();
    void Dispose();

    bool IsNeedSendLogs() const { return false; }
    bool IsListening() const;
    bool HasError() const;
    std::string Condition() const;
    std::string Stacktrace() const;
    /// The default: no key is stored.
    static std::string GetKey(const std::string& key, const std::string& defaultValue) { return defaultValue; }

private:
    void MessageBeforeInitHandler(const ConsoleLine& line);

    mutable std::mutex _mutex;
    std::unique_ptr<Console::Subscription> _subscription;
    bool _listening = false;
    bool _hasError = false;
    std::string _condition;
    std::string _stacktrace;
    LogType _type = LogType::Log;
};

}  // namespace hv::devtools
