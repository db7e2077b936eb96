/*
 * Turns the start of the level ability, a change of the level goals and the loading of a level
 * into calls of the analytics handlers, all through one shared object.
 */
#include "engine/host/Zirur2AnalyticsEvents.hpp"

#include "engine/host/ServicesContext.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<Zirur2AnalyticsEvents> instance;

}  // namespace

Zirur2AnalyticsEvents& Zirur2AnalyticsEvents::Instance() { return *instance; }

void Zirur2AnalyticsEvents::Init(ServicesContext& services) {
    services.Get<LevelAbilityService>().LevelAbilityStart.Add(&_relays, [this] { OnLevelAbilityStart(); });
    services.Get<LevelControllerService>().OnUpdateLevelGoals.Add(&_relays, [this] { OnGoalsesChanged(); });
    // This list belongs to Zirur2Events and outlasts the level, unlike a list owned by the
    // services passed in.
    Zirur2Events::Instance().OnZirur2Loaded.Add(&_relays, [this] { OnLevelStart(); });
}

}  // namespace hv::engine
