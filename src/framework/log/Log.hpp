#pragma once

#include <exception>
#include <initializer_list>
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
        /// The board's channels that a developer chose, kept and cleared by the board's host; no logger reads them
        /// (the console logger has channels of its own, `Logger::EnableChannel`).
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
    /// Whether the current logger lets any of the named channels through.
    static bool IsChannelContains(std::initializer_list<LogChannel> channels);

    /// Replaces the logger with an empty one of that kind. `ProductionThread` changes nothing.
    static void SetLoggerDebugType(LoggerDebugType type);
    static std::shared_ptr<Logger> Current();
};

}  // namespace hv
