/*
 * Keeps one daily-task and one quick-battle event hub for a run and hands them out by reference.
 */
#include "engine/base/FeatureEvents.hpp"

#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<Zirur2DailyTasksEvents> dailyTasks;
PerRun<Zirur2QuickBattleEvents> quickBattle;

}  // namespace

Zirur2DailyTasksEvents& Zirur2DailyTasksEvents::Instance() { return *dailyTasks; }

Zirur2QuickBattleEvents& Zirur2QuickBattleEvents::Instance() { return *quickBattle; }

}  // namespace hv::engine
