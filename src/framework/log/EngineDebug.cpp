#include "framework/log/EngineDebug.hpp"

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

PerRun<std::shared_ptr<ILogger>> currentLogger;

}  // namespace

void EngineDebug::SetLogger(std::shared_ptr<ILogger> logger) { *currentLogger = std::move(logger); }

bool EngineDebug::IsEnabled() { return *currentLogger != nullptr; }

void EngineDebug::LogDebug(std::string_view message) {
    if (IsEnabled()) (*currentLogger)->LogDebug(message);
}

void EngineDebug::LogError(std::string_view message) {
    if (IsEnabled()) (*currentLogger)->LogError(message);
}

}  // namespace hv
