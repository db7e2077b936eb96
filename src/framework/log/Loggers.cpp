#include "framework/log/Loggers.hpp"

#include <algorithm>

#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

/// "12:26:40.5 ": the fraction has up to three digits and no trailing zeros.
std::string TimeOfDayText(DateTime time) {
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.TimeOfDay()).count() % 1000;
    std::string fraction = fmt::format(".{:03}", milliseconds);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return TimeHelper::FormatDate(time, "HH:mm:ss") + fraction + " ";
}

}  // namespace

Logger::Logger(size_t capacity)
    : _logsLimit(capacity), _subscription([this](const ConsoleLine& line) { StoreConsoleLine(line); }) {}

std::vector<LogData> Logger::Entries() const {
    const std::lock_guard lock(_mutex);
    std::vector<LogData> entries = _logs;
    std::ranges::rotate(entries, entries.begin() + static_cast<ptrdiff_t>(_index));
    return entries;
}

void Logger::Store(LogType type, const LogChannel& channel, std::string data) {
    LogData entry{type, channel, Clock::LocalNow(), std::move(data)};
    {
        const std::lock_guard lock(_mutex);
        if (_index == _logs.size()) _logs.emplace_back();
        _logs[_index] = std::move(entry);
        _index = (_index + 1) % _logsLimit;
    }
    if (LOGGED) LOGGED(type);
}

void Logger::EnableChannel(const LogChannel& channel) {
    if (channel.Name.empty()) return;
    const std::lock_guard lock(_mutex);
    _channelsMap.insert(channel.Name);
}

bool Logger::IsChannelContains(std::initializer_list<LogChannel> channels) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(channels, [this](const LogChannel& channel) {
        return !channel.Name.empty() && _channelsMap.contains(channel.Name);
    });
}

void Logger::SetCurrentChannel(LogChannel channel) {
    const std::lock_guard lock(_mutex);
    _currentChannel = std::move(channel);
}

void Logger::StoreConsoleLine(const ConsoleLine& line) {
    std::unique_lock lock(_mutex);
    const LogChannel channel = _currentChannel;
    lock.unlock();
    const bool withStack = line.type == LogType::Error || line.type == LogType::Exception;
    Store(line.type, channel, withStack ? line.text + "\n" + line.stack : line.text);
}

void ThreadLogger::Write(LogType type, const LogChannel& channel, std::string message) {
    Store(type, channel, std::move(message));
}

void ProductionThreadLogger::Write(LogType type, const LogChannel& channel, std::string message) {
    if (type != LogType::Log) ThreadLogger::Write(type, channel, std::move(message));
}

void VantorLogger::Write(LogType type, const LogChannel& channel, std::string message) {
    // A line without a channel of its own is written under the exceptions channel.
    const LogChannel& line = channel.Name.empty() ? _exceptions : channel;
    bool passes = false;
    switch (type) {
        case LogType::Error:
        case LogType::Assert: passes = IsChannelContains({line, _exceptions}); break;
        case LogType::Exception: passes = IsChannelContains({line, _exceptions, _all}); break;
        case LogType::Warning:
        case LogType::Log: passes = IsChannelContains({line, _all}); break;
    }
    if (!passes) return;
    SetCurrentChannel(line);
    Console::Write(type, type == LogType::Exception ? BuildHeader(line, "") + " stacktrace: " + message
                                                    : BuildHeader(line, message));
    SetCurrentChannel(_log);
}

std::string VantorLogger::BuildHeader(const LogChannel& channel, std::string_view text) {
    const Log::Options& options = Log::Settings();
    const std::string time = options.IsUseTimeFormat ? TimeOfDayText(Clock::LocalNow()) : "";
    return fmt::format("{} {}<b>[{}]</b>: {}", options.Header, time, channel.Name, text);
}

}  // namespace hv
