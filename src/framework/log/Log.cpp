/*
 * Passes channel messages to the current logger, which starts as the production one and can be
 * exchanged at run time. One mutex guards access to the shared state, and it is released before
 * the logger is called, so a slow write does not hold up other threads here.
 */
#include "framework/log/Log.hpp"

#include <algorithm>

#include "framework/log/Loggers.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct ChannelLog {
    Log::Options options;
    std::shared_ptr<Logger> logger = std::make_shared<ProductionThreadLogger>();
};

std::mutex channelLogMutex;
PerRun<ChannelLog> channelLog;

}  // namespace

void Log::Info(const LogChannel& channel, std::string message) {
    Current()->Write(LogType::Log, channel, std::move(message));
}

void Log::Warning(const LogChannel& channel, std::string message) {
    Current()->Write(LogType::Warning, channel, std::move(message));
}

void Log::Error(const LogChannel& channel, std::string message) {
    // Returns without calling the logger, as a console line finds its own way there.
    if (Settings().PrintsErrors) return Console::Write(LogType::Error, std::move(message));
    Current()->Write(LogType::Error, channel, std::move(message));
}

void Log::Exception(const LogChannel& channel, const std::exception& exception) {
    if (Settings().PrintsErrors) return Console::Write(LogType::Exception, exception.what());
    Current()->Write(LogType::Exception, channel, exception.what());
}

Log::Options& Log::Settings() {
    const std::lock_guard lock(channelLogMutex);
    // The lock covers only this lookup; the caller uses the reference after it is released.
    return channelLog->options;
}

bool Log::IsChannelContains(std::initializer_list<LogChannel> channels) {
    return Current()->IsChannelContains(channels);
}

void Log::SetLoggerDebugType(LoggerDebugType type) {
    std::shared_ptr<Logger> logger;
    switch (type) {
        case LoggerDebugType::Vantor: logger = std::make_shared<VantorLogger>(); break;
        case LoggerDebugType::SandboxThread: logger = std::make_shared<ThreadLogger>(); break;
        case LoggerDebugType::ProductionThread: return;
    }
    const std::lock_guard lock(channelLogMutex);
    // The swap leaves the old logger in the local, which was declared before the lock and so is
    // released after the mutex is unlocked.
    channelLog->logger.swap(logger);
}

std::shared_ptr<Logger> Log::Current() {
    const std::lock_guard lock(channelLogMutex);
    // The returned copy keeps a logger alive for a thread still writing to it while another
    // replaces it.
    return channelLog->logger;
}

}  // namespace hv
