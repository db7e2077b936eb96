#pragma once

#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "engine/base/LevelGoalInfo.hpp"

// How far a player has come in a level, as its analytics want to know it.
namespace hv::level {

/// Records the mean share of the goals that is done, and the figures of the first four.
void UpdateGoalAnalytics(services::IZirur2AnalyticsManager& analytics, const engine::LevelGoalInfos& goals);
/// Records the moves used, and what had been collected when each quarter of the moves was gone.
void UpdatedMovesAnalytics(services::Zirur2AnalyticsDTO& counters, const engine::LevelGoalInfos& goals, int start,
                           int left);
int SumOfGoals(const engine::LevelGoalInfos& goals, int engine::LevelGoalInfo::* count);

}  // namespace hv::level
