#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "platform/records/Enum.hpp"

namespace hv {

/// The kind of build. `SANDBOX` switches on the diagnostics that go through `EngineDebug`.
struct Defines {
    static constexpr bool DEBUG_MODE = false;
    static constexpr bool OFFLINE_MODE = false;
    static constexpr bool SANDBOX = false;
    static constexpr bool PREDPROD = false;
    static constexpr bool PRODUCTION = true;
};

/// What a diagnostic line of the framework or the shell is about.
enum class Channel { Start, Core, Log, Audio, Error };
HV_ENUM(Channel, Start, Core, Log, Audio, Error)

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogDebug(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

/// Diagnostics of the framework and the shell. They go to a logger that can be plugged in, and nowhere without one.
class EngineDebug {
public:
    static void SetLogger(std::shared_ptr<ILogger> logger);
    static bool IsEnabled();

    static void LogDebug(std::string_view message);
    static void LogError(std::string_view message);
    /// The class of the exception and its message.
    static void LogError(const std::exception& exception);

    static void Info(Channel, std::string_view text) { LogDebug(text); }
    static void Warning(Channel, std::string_view text) { LogDebug(text); }
    static void Error(std::string_view text) { LogError(text); }
    static void Error(Channel, std::string_view text) { LogError(text); }
    static void Exception(const std::exception& exception) { LogError(exception); }
};

}  // namespace hv
