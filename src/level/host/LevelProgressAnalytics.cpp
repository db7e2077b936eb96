/*
 * Computes from the goals and moves of a running level the figures that analytics store. One
 * function derives how complete the goals are, the other how many moves went and how much was
 * collected by each quarter of them. Both are meant to be called repeatedly: the first overwrites
 * its figures, while the quarter marks of the second are written once.
 */
#include "level/host/LevelProgressAnalytics.hpp"

#include <cmath>

namespace hv::level {
namespace {

using engine::LevelGoalInfo;
using services::Zirur2AnalyticsDTO;

constexpr int MovesInAPack = 5;
// Marks a quarter that has not been reached yet; zero would not do, as it is a valid number
// collected.
constexpr int NotRecorded = -1;

// Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// CountGoal is what remains: 5 left of 20 gives 75. A goal with a total of zero counts as done,
// which also avoids dividing by zero.
int PercentDone(const LevelGoalInfo& goal) {
    if (goal.CountGoalTotal == 0) return 100;
    return RoundHalfToEven(static_cast<float>(goal.CountGoalTotal - goal.CountGoal) * 100 /
                           static_cast<float>(goal.CountGoalTotal));
}

}  // namespace

void UpdateGoalAnalytics(services::IZirur2AnalyticsManager& analytics, const engine::LevelGoalInfos& goals) {
    float sum = 0;
    for (const auto& goal : goals) sum += static_cast<float>(PercentDone(*goal));
    // Averages percentages that are already rounded: 75 and 100 give 87.5, stored as 88. A level
    // without goals counts as fully done.
    analytics.Counters.Closeness = goals.empty() ? 100 : RoundHalfToEven(sum / static_cast<float>(goals.size()));

    backoffice::LevelAttemptInfo& attempt = analytics.LevelAttemptInfoMediator();
    for (size_t i = 0; i < attempt.Goals.size(); ++i) {
        // Places without a goal are set to zero, so no figures from an earlier level remain.
        attempt.Goals[i] = i < goals.size() ? goals[i]->CountGoalTotal : 0;
        attempt.TilesRec[i] = i < goals.size() ? goals[i]->CountGoalTotal - goals[i]->CountGoal : 0;
    }
}

void UpdatedMovesAnalytics(Zirur2AnalyticsDTO& counters, const engine::LevelGoalInfos& goals, int start, int left) {
    // Bought packs raise the moves available: 20 at the start, one pack and 3 left make 22 used.
    counters.UsedMoves = start + counters.UsedStep5 * MovesInAPack - left;
    // Guards the division below; UsedMoves has been written by then.
    if (start < 1) return;

    const int collected = SumOfGoals(goals, &LevelGoalInfo::TargetGoal) - SumOfGoals(goals, &LevelGoalInfo::CountGoal);
    // Whole-number percentage of the starting moves: 8 of 30 gives 26.
    const int spent = (start - left) * 100 / start;
    for (const auto& [percent, tiles] : {std::pair(25, &counters.SumTiles25), std::pair(50, &counters.SumTiles50),
                                         std::pair(75, &counters.SumTiles75), std::pair(100, &counters.SumTiles100)}) {
        // A jump may pass several marks at once: at 60 percent both the 25 and the 50 mark are
        // filled if still open.
        if (spent >= percent && *tiles == NotRecorded) *tiles = collected;
    }
}

int SumOfGoals(const engine::LevelGoalInfos& goals, int LevelGoalInfo::* count) {
    int sum = 0;
    for (const auto& goal : goals) sum += *goal.*count;
    return sum;
}

}  // namespace hv::level
