/*
 * Tests how the outcome of a level becomes the stored LevelResult: stars and score, first
 * completion, attempts, and the round trip through a save record. A Level plays one tap to give
 * the shared board events a score and a move count, and Report then reads them into the result. A
 * Level must therefore be alive when Report is called.
 */
#include "level/host/LastLevelResultManager.hpp"

#include <gmock/gmock.h>

#include "engine/config/LevelConfig.hpp"
#include "framework/injection/Injector.hpp"
#include "stubs/IFirstAttemptManager.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::level {
namespace {

using map::AttemptMechanics;
using map::MapPointAttemps;

struct FirstAttempt : events::IFirstAttemptManagerStub {
    bool IsEnable() const override { return isEnabled; }
    bool isEnabled = false;
};

/// A level with one tapped group, so that it has a score.
struct Level {
    // The tap clears three reds, which falls short of the goal of nine, so the level is still
    // running when a test reports its end.
    explicit Level(std::vector<int> thresholds = {1, 2, 3})
        : board({"RRR", "GBY"},
                {.goals = "R=9", .edit = [thresholds = std::move(thresholds)](engine::LevelConfig& level) {
                     level.StarsScores = thresholds;
                 }}) {
        board.Tap(0, 0);
    }
    static int Score() { return test::TestBoard::Events().CountStars(); }

    test::TestBoard board;
};

struct Results : testing::Test {
    Results() {
        // The tests change firstAttempt after this, so the manager must see the object itself.
        // Members are destroyed in reverse order, which takes the manager down before the objects
        // it uses.
        injector.Map<events::IFirstAttemptManager>().ToValue(firstAttempt);
        injector.Inject(manager);
    }

    FirstAttempt firstAttempt;
    Injector injector;
    LastLevelResultManager manager;
};

TEST_F(Results, AWinCountsTheStarsItReachesAndKeepsTheBest) {
    // Plays the same board with the same tap once to learn its score, so that the thresholds below
    // can sit exactly on or just above it. The probe is gone before the next board is built.
    const int score = [] {
        const Level probe;
        return Level::Score();
    }();
    ASSERT_GT(score, 0);
    struct Case {
        int bestBefore;
        std::vector<int> thresholds;
        bool isCheat;
        int inThisTry, toAdd, best;
    };
    // In the first case all three thresholds are reached; with a best of 2 before, 3 - 2 = 1 star
    // is added. In the second a worse try adds 0, not a negative number, and the best stays 3. The
    // third reaches no threshold, but a cheated win counts as three stars.
    const Case cases[] = {
        {2, {1, score, score}, false, 3, 1, 3},  // a threshold equal to the score is reached
        {3, {1, score + 1, score + 2}, false, 1, 0, 3},
        {0, {score + 1, score + 2, score + 3}, true, 3, 3, 3},
        {0, {1, 1, 1, 1, 1}, false, 3, 3, 3},  // more thresholds than stars still earn three
    };
    for (const Case& one : cases) {
        const Level level(one.thresholds);
        LevelResult& result = manager.Result();
        // All cases share one manager, so the record is cleared or the best of one case would leak
        // into the next.
        result = {};
        result.Stars = one.bestBefore;
        manager.Report(LevelEndResult::Complete, one.isCheat);
        EXPECT_EQ(result.StarsInThisTry, one.inThisTry) << one.bestBefore;
        EXPECT_EQ(result.StarsToAdd, one.toAdd) << one.bestBefore;
        EXPECT_EQ(result.Stars, one.best) << one.bestBefore;
        EXPECT_EQ(result.Score, score);
        EXPECT_TRUE(result.IsDirty && result.IsHavePendingVictory);
    }
}

TEST_F(Results, TheFirstWinIsRecordedOnceAndALossOnlyStoresTheMovesLeft) {
    const Level level;
    std::vector<int> firstTimes;
    manager.LevelCompletedFirstTime.Add(&manager, [&](int level) { firstTimes.push_back(level); });
    firstAttempt.isEnabled = true;
    LevelResult& result = manager.Result();
    // Level is an index from zero here: 4 is announced as level 5.
    result.Level = 4;
    result.Attempts = 1;
    result.Stars = 2;
    result.Score = 1'000'000;
    manager.Report(LevelEndResult::Fail, false);
    EXPECT_EQ(result.MovesLeft, test::TestBoard::Events().CountMove());
    EXPECT_EQ(result.Stars, 2);
    EXPECT_FALSE(result.IsHavePendingVictory);
    EXPECT_EQ(result.PreviousLevelEndResult, LevelEndResult::Fail);

    manager.Report(LevelEndResult::Complete, false);
    // The repeated win must neither announce the level again nor add a second entry to
    // AttemptsStructure.
    manager.Report(LevelEndResult::Complete, false);
    EXPECT_THAT(firstTimes, testing::ElementsAre(5));
    EXPECT_EQ(result.FirstCompletionAttempts, 1);
    EXPECT_THAT(result.AttemptsStructure, testing::ElementsAre(MapPointAttemps{AttemptMechanics::FA, 1, 1}));
    EXPECT_EQ(result.Score, 1'000'000) << "the best score stays";
}

TEST_F(Results, TheSaveKeepsAPendingResultAndAForeignRecordResets) {
    const Level level;
    LevelResult& result = manager.Result();
    result.Level = 7;
    result.RRAttempts = 2;
    result.GameWasAbandoned = true;
    result.AttemptsStructure = {{AttemptMechanics::DDA, 3, 0}};
    // Reported as a cheat, so the three stars expected after the restore don't depend on the
    // score.
    manager.Report(LevelEndResult::Complete, true);
    const persistence::SaveRecord saved = manager.GetSaveDTO();

    LastLevelResultManager restored;
    injector.Inject(restored);
    restored.ApplySaveDTO(saved);
    EXPECT_TRUE(restored.Result().IsDirty);
    EXPECT_TRUE(restored.Result().GameWasAbandoned);
    EXPECT_EQ(restored.Level(), 7);
    EXPECT_EQ(restored.Stars(), 3);
    EXPECT_EQ(restored.Result().AttemptsStructure, result.AttemptsStructure);

    restored.Reset();
    EXPECT_FALSE(restored.Result().IsDirty);
    EXPECT_EQ(restored.Level(), 0);
    EXPECT_EQ(restored.Result().RRAttempts, 2) << "the royal rush counts on over its levels";
    // The record holds another type than the one GetSaveDTO writes, so it can't be read as a
    // result and the manager falls back to defaults.
    restored.ApplySaveDTO(persistence::SaveRecord(MapPointAttemps{}));
    EXPECT_EQ(restored.Result().LastGameMode, Zirur2GameType::Normal);
}

}  // namespace
}  // namespace hv::level
