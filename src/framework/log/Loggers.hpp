#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>

#include "framework/log/Log.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {

struct LogData {
    LogType Type = LogType::Log;
    LogChannel Channel;
    DateTime Time;
    std::string Data;
};

/// A ring of entries that also receives every line of the platform's console.
class Logger {
public:
    explicit Logger(size_t capacity);
    virtual ~Logger() = default;

    virtual void Write(LogType type, const LogChannel& channel, std::string message) = 0;

    /// Oldest first.
    std::vector<LogData> Entries() const;

    /// Lets the console logger print the lines of a channel; a channel without a name is never let through.
    void EnableChannel(const LogChannel& channel);
    /// Whether any of the channels that has a name is enabled.
    bool IsChannelContains(std::initializer_list<LogChannel> channels) const;

    /// Called on the writer's thread after each entry is stored.
    std::function<void(LogType)> LOGGED;

protected:
    void Store(LogType type, const LogChannel& channel, std::string data);
    /// The channel under which console lines are stored.
    void SetCurrentChannel(LogChannel channel);

    // The channels of lines without one of their own, of every line, and of the console's lines between writes.
    // Nothing names them, so they stay empty and no filter lets them through.
    const LogChannel _exceptions;
    const LogChannel _all;
    const LogChannel _log;

private:
    void StoreConsoleLine(const ConsoleLine& line);

    mutable std::mutex _mutex;
    std::set<std::string, std::less<>> _channelsMap;
    size_t _logsLimit;
    std::vector<LogData> _logs;
    size_t _index = 0;
    LogChannel _currentChannel;
    Console::Subscription _subscription;
};

/// Stores every write and prints nothing.
class ThreadLogger : public Logger {
public:
    explicit ThreadLogger(size_t capacity = 10'000) : Logger(capacity) {}

    void Write(LogType type, const LogChannel& channel, std::string message) override;
};

/// As `ThreadLogger`, without the informational lines.
class ProductionThreadLogger final : public ThreadLogger {
public:
    ProductionThreadLogger() : ThreadLogger(1'000) {}

    void Write(LogType type, const LogChannel& channel, std::string message) override;
};

/// Prints the lines of the enabled channels on the console, from where they come back into the ring.
class VantorLogger final : public Logger {
public:
    VantorLogger() : Logger(10'000) {}

    void Write(LogType type, const LogChannel& channel, std::string message) override;

private:
    static std::string BuildHeader(const LogChannel& channel, std::string_view text);
};

}  // namespace hv
