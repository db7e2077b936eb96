/*
 * Keeps the shared events object in a PerRun holder and hands out a reference.
 */
#include "engine/base/Zirur2AnalyticsEvents.hpp"

#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<Zirur2AnalyticsEvents> instance;

}  // namespace

Zirur2AnalyticsEvents& Zirur2AnalyticsEvents::Instance() { return *instance; }

}  // namespace hv::engine
