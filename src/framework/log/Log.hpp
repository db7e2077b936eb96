#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/records/Enum.hpp"

namespace hv {

class Logger;

/// What a line of the channel log is about: a value of any named enumeration, compared by its name.
struct LogChannel {
    LogChannel() = default;
    explicit LogChannel(std::string name) : Name(std::move(name)) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    LogChannel(Enum value) : Name(EnumName(value)) {}

    bool operator==(const LogChannel&) const = default;

    std::string Name;
};

enum class LoggerDebugType { Vantor, SandboxThread, ProductionThread };

/// The log of the board and the task schedulers; any thread may write. Unless another logger is chosen it prints
/// nothing: it keeps the last thousand warnings, errors and console lines in memory.
class Log {
public:
    struct Options {
        /// Stands before every console line.
        std::string Header;
        bool IsUseTimeFormat = false;
        /// For tools and tests: errors go to the console, and from there to the logger.
        bool PrintsErrors = false;
        /// The channels that the console logger lets through.
        std::vector<LogChannel> Channels;
    };

    static void Info(const LogChannel& channel, std::string message);
    static void Warning(const LogChannel& channel, std::string message);
    static void Error(const LogChannel& channel, std::string message);
    static void Error(std::string message) { Error({}, std::move(message)); }
    static void Exception(const LogChannel& channel, const std::exception& exception);
    static void Exception(const std::exception& exception) { Exception({}, exception); }

    /// To be changed from the main thread only.
    static Options& Settings();
    static bool IsChannelContains(const LogChannel& channel);

    /// Replaces the logger with an empty one of that kind. `ProductionThread` changes nothing.
    static void SetLoggerDebugType(LoggerDebugType type);
    static std::shared_ptr<Logger> Current();
};

}  // namespace hv
