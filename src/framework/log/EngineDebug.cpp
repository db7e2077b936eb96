/*
 * Forwards diagnostics to one replaceable logger and drops them while there is none.
 */
#include "framework/log/EngineDebug.hpp"

#include <fmt/format.h>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"

namespace hv {
namespace {

PerRun<std::shared_ptr<ILogger>> currentLogger;

}  // namespace

// Passing null switches the diagnostics off again.
void EngineDebug::SetLogger(std::shared_ptr<ILogger> logger) { *currentLogger = std::move(logger); }

bool EngineDebug::IsEnabled() { return *currentLogger != nullptr; }

void EngineDebug::LogDebug(std::string_view message) {
    if (IsEnabled()) (*currentLogger)->LogDebug(message);
}

void EngineDebug::LogError(std::string_view message) {
    if (IsEnabled()) (*currentLogger)->LogError(message);
}

void EngineDebug::LogError(const std::exception& exception) {
    // typeid on the reference gives the exception's dynamic class, not std::exception. The check
    // here spares the formatting when nobody listens.
    if (IsEnabled()) LogError(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

}  // namespace hv
