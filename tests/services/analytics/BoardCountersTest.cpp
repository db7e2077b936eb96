/*
 * Checks the per-level counters of Zirur2AnalyticsManager: how spent coins are rounded, what Reset
 * clears and what a save restores. The coins are summed unrounded inside the manager, while
 * GoldValue in the attempt's info shows the rounded total, so the two can differ after a reset or
 * a restore.
 */
#include <gtest/gtest.h>

#include "services/analytics/Zirur2AnalyticsManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

TEST(BoardCounters, CoinsSpentRoundHalvesToEvenAndAResetKeepsTheLevelItsFileAndItsAttempt) {
    test::TestRun run;
    Zirur2AnalyticsManager counters;
    counters.AddSpentGold(2.5);
    // Adding nothing leaves the total at 2.5, which rounds to the even 2 and not up to 3.
    counters.AddSpentGold(0);
    EXPECT_EQ(counters.LevelAttemptInfoMediator().GoldValue, 2);

    counters.Counters.SelectedVisibleLevel = 12;
    counters.Counters.FileChangeData = engine::FileChangeData{.Version = 3};
    counters.Counters.UsedMoves = 7;
    counters.Counters.AbilitiesUsed[economy::GeneralItemId::Eraser] = 2;
    counters.LevelAttemptInfoMediator().Goals[0] = 10;
    counters.Reset();

    EXPECT_EQ(counters.Counters.UsedMoves, 0);
    EXPECT_TRUE(counters.Counters.AbilitiesUsed.empty());
    // -1 and not 0 is the cleared value of these two sums, so a reset cannot simply zero all the
    // counters.
    EXPECT_EQ(counters.Counters.SumTiles25, -1);
    EXPECT_EQ(counters.Counters.SumTiles100, -1);
    EXPECT_EQ(counters.Counters.SelectedVisibleLevel, 12);
    EXPECT_EQ(counters.Counters.FileChangeData->Version, 3);
    EXPECT_EQ(counters.LevelAttemptInfoMediator().Goals[0], 10);

    // 3.5 rounds to the even 4. Had the earlier 2.5 survived the reset, the total would be 6.
    counters.AddSpentGold(3.5);
    EXPECT_EQ(counters.LevelAttemptInfoMediator().GoldValue, 4) << "the coins before the reset are forgotten";
}

TEST(BoardCounters, ASaveBringsBackTheCountersButNotTheUnroundedCoins) {
    test::TestRun run;
    Zirur2AnalyticsManager played;
    played.Counters.UsedStep5 = 2;
    played.Counters.LevelEndTime = 95;
    played.Counters.AbilitiesUsed[economy::GeneralItemId::Eraser] = 1;
    // Rounds to 0 in GoldValue, so the saved record has no trace of the 0.4.
    played.AddSpentGold(0.4);
    played.LevelAttemptInfoMediator().BoostsOnLvl = 1;

    Zirur2AnalyticsManager restored;
    restored.ApplySaveDTO(played.GetSaveDTO());
    EXPECT_EQ(restored.Counters.UsedStep5, 2);
    EXPECT_EQ(restored.Counters.LevelEndTime, 95);
    EXPECT_TRUE(restored.Counters.AbilitiesUsed.contains(economy::GeneralItemId::Eraser));
    EXPECT_EQ(restored.LevelAttemptInfoMediator().BoostsOnLvl, 1);
    restored.AddSpentGold(0.4);
    EXPECT_EQ(restored.LevelAttemptInfoMediator().GoldValue, 0) << "0.4 and 0.4 would have made 1";

    // A default record does not hold this manager's data. It must clear the counters restored
    // above and not leave them standing.
    restored.ApplySaveDTO(persistence::SaveRecord());
    EXPECT_EQ(restored.Counters.UsedStep5, 0) << "a record of another kind resets";
}

}  // namespace
}  // namespace hv::services
