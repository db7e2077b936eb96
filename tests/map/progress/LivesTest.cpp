/*
 * Checks how the lives manager refills, loses and saves lives, with no HUD around it. A test
 * starts it from a save, moves time on and compares the stock, the time to the next life and the
 * changes reported. Time moves in two ways: skipping the clock stands for a pause that
 * `RecalculateLivesCount` must catch up on, while ticks stand for seconds of play. The fixture's
 * limits, five lives at thirty minutes each, are behind the numbers in the tables.
 */
#include <gtest/gtest.h>

#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "map/progress/LivesManager.hpp"
#include "platform/core/Time.hpp"
#include "tests/map/MapWorld.hpp"

namespace hv::map::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

/// The main game's lives, with the changes that would be reported to the server written down instead.
struct ReportedLives final : LivesManager {
    // Notes the change and passes 0 on, so the base class still saves but has no change to report.
    // Calls with 0 are plain saves and are left out of the list.
    void SaveProgress(int changedValueAmount) override {
        if (changedValueAmount != 0) reports.push_back(changedValueAmount);
        LivesManager::SaveProgress(0);
    }
    std::vector<int> reports;
};

struct Lives : testing::Test {
    Lives() {
        data.config.maxLives = 5;
        data.config.singleLifeTimeRegeneration = minutes(30);
        data.config.maxUnlimLivesDurationDays = 7;
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        injector.Map<ITimer>().ToValue(timer);
        injector.Inject(lives);
    }

    /// Starts the manager from a save of that many lives, the next one due after `nextIn`.
    void StartWith(int count, TimeSpan nextIn, TimeSpan unlimited = TimeSpan::zero()) {
        // One reading of the clock serves both dates, so they keep their exact distance. Without
        // unlimited lives the end stays a default date.
        const DateTime now = TimeHelper::UtcNow();
        lives.ApplySaveDTO(
            LivesSaveDTO{.LivesCount = count,
                         .NewLifeReceiveTime = now + nextIn,
                         .UnlimLivesEndTime = unlimited > TimeSpan::zero() ? now + unlimited : DateTime()});
        lives.EarlyInit();
        lives.Init();
    }
    // Raises the timer's event without touching the clock, so whatever changes in between comes
    // from the manager's own counting.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) timer.ONE_SECOND_TICK.Invoke();
    }

    // Declared first, so it is set up before the other members and outlives them.
    hv::test::TestRun run;
    FakeLocalData data;
    ITimer timer;
    Injector injector;
    ReportedLives lives;
};

TEST_F(Lives, ACatchUpAfterAPauseFillsWhatFellDueAndReportsItOnce) {
    // From 3 lives with the next in 10 minutes, lives fall due after 10 and 40 minutes. An absence
    // of 75 covers both and fills the stock, so the countdown rests at a whole interval. One of
    // 10:01 covers the first and leaves 30:00 - 0:01 = 29:59.
    const struct {
        TimeSpan away;
        int lives;
        TimeSpan nextIn;
        std::vector<int> reports;
    } cases[] = {
        {minutes(75), 5, minutes(30), {2}},
        {minutes(10) + seconds(1), 4, minutes(29) + seconds(59), {1}},
        {minutes(40),
         4,
         TimeSpan::zero(),
         {1}},  // Two intervals since the period began: the second life comes a tick later.
    };
    for (const auto& [away, count, nextIn, reports] : cases) {
        lives.reports.clear();
        StartWith(3, minutes(10));
        Clock::Skip(away);
        lives.RecalculateLivesCount();
        EXPECT_EQ(lives.LivesCount(), count) << TotalSeconds(away);
        EXPECT_EQ(lives.ReceiveNewLifeTimeLeft(), nextIn) << TotalSeconds(away);
        EXPECT_EQ(lives.reports, reports) << TotalSeconds(away);
    }
}

TEST_F(Lives, AClockSetBackCostsALifeOnlyForEachWholeIntervalBeyondTheNextLife) {
    // Setting the clock back by 65 minutes leaves 10 + 65 = 75 to wait. Beyond the 30 of the next
    // life lie 45, one whole interval: a life goes and 75 - 30 = 45 remain. With 125 the wait is
    // 135, three intervals go and 135 - 90 = 45 remain. Unlimited lives shorten the wait in the
    // same way but keep the stock.
    const struct {
        int count;
        TimeSpan nextIn;
        TimeSpan back;
        TimeSpan unlimited;
        int lives;
        TimeSpan left;
        std::vector<int> reports;
    } cases[] = {
        // Just refilled, and the clock corrected by 10 minutes: the stock stays full.
        {5, minutes(30), minutes(10), {}, 5, minutes(30), {}},
        {3, minutes(10), minutes(29), {}, 3, minutes(39), {}},
        {3, minutes(10), minutes(65), {}, 2, minutes(45), {-1}},
        {3, minutes(10), minutes(125), {}, 0, minutes(45), {-3}},
        {3, minutes(10), minutes(65), minutes(20), 3, minutes(45), {}},
    };
    for (const auto& [count, nextIn, back, unlimited, expected, left, reports] : cases) {
        SCOPED_TRACE(TotalSeconds(back));
        lives.reports.clear();
        StartWith(count, nextIn + back, unlimited);  // As after the clock went back.
        lives.RecalculateLivesCount();
        EXPECT_EQ(lives.LivesCount(), expected);
        EXPECT_EQ(lives.ReceiveNewLifeTimeLeft(), left);
        EXPECT_EQ(lives.reports, reports);
    }
}

TEST_F(Lives, ALifeFromAFullStockComesBackAWholeIntervalLater) {
    StartWith(5, minutes(30));
    lives.AddLives(-1);
    EXPECT_EQ(lives.LivesCount(), 4);
    EXPECT_EQ(lives.ReceiveNewLifeTimeLeft(), minutes(30));
    // 30 * 60 = 1800 ticks bring the countdown to zero; the life itself comes with tick 1801.
    Tick(30 * 60);
    EXPECT_EQ(lives.LivesCount(), 4) << "a life arrives one tick after the countdown shows zero";
    Tick();
    EXPECT_EQ(lives.LivesCount(), 5);
    lives.AddLives(+3);
    lives.AddLives(0);
    EXPECT_EQ(lives.reports, (std::vector<int>{-1, 1})) << "nothing beyond the maximum, and nothing for 0";
}

TEST_F(Lives, UnlimitedLivesKeepTheStockAndEndOnTheGameClock) {
    StartWith(2, minutes(30));
    // The grant is in seconds: 89 ticks leave it running and the 90th ends it, with no extra tick
    // as for a life.
    lives.AddUnlimLives(90);
    lives.AddLives(-1);
    EXPECT_EQ(lives.LivesCount(), 2) << "none is taken while lives are unlimited";
    EXPECT_TRUE(lives.IsUnlimitedLives());
    EXPECT_FALSE(lives.IsLoseWarningAvailable());

    Clock::SetUtcNow(Clock::UtcNow() + std::chrono::days(30));  // The device's clock set ahead changes nothing.
    Tick(89);
    EXPECT_TRUE(lives.IsUnlimitedLives());
    Tick();
    EXPECT_FALSE(lives.IsUnlimitedLives());
    EXPECT_EQ(lives.UnlimitedLivesTimeLeft(), TimeSpan::zero());
}

TEST_F(Lives, UnlimitedLivesThatEndInTheBackgroundLeaveNoTimeToUpload) {
    StartWith(2, minutes(30), minutes(5));
    Clock::Skip(minutes(20));
    EXPECT_EQ(lives.UnlimitedLivesTimeLeft(), TimeSpan::zero());
    lives.RecalculateLivesCount();
    lives.AddUnlimLives(60);
    // Had the old five minutes been kept, this would read 300 + 60 = 360 seconds.
    EXPECT_EQ(lives.UnlimitedLivesTimeLeft(), seconds(60)) << "the stale remainder is not added to a new grant";
}

TEST_F(Lives, TheServersFiguresReplaceTheStateWithoutAReport) {
    StartWith(1, minutes(30));
    // The first figure is the seconds until the stock is full: 4000 = 2 * 1800 + 400, so three
    // lives are missing, 5 - 3 = 2 are left and the next comes in 400 seconds. The ten unlimited
    // days are cut to the configured seven.
    lives.UpdateData(4000, 10 * 24 * 3600);
    EXPECT_EQ(lives.LivesCount(), 2);
    EXPECT_EQ(lives.ReceiveNewLifeTimeLeft(), minutes(6) + seconds(40));
    EXPECT_EQ(lives.UnlimitedLivesTimeLeft(), std::chrono::days(7));

    lives.UpdateData(0, 0);
    EXPECT_EQ(lives.LivesCount(), 5) << "full on the server is full here at once";
    EXPECT_TRUE(lives.reports.empty());
}

TEST_F(Lives, AnIntervalOfZeroKeepsTheLivesFull) {
    // Changed before the manager starts. Every way of losing or recounting a life below must end
    // at the maximum, with no interval to count by.
    data.config.singleLifeTimeRegeneration = TimeSpan::zero();
    StartWith(2, minutes(30));
    EXPECT_EQ(lives.LivesCount(), 5);
    lives.AddLives(-1);
    Tick();
    lives.RecalculateLivesCount();
    EXPECT_EQ(lives.LivesCount(), 5);
}

TEST_F(Lives, ASaveOfAnotherKindFillsTheLivesAtInit) {
    lives.ApplySaveDTO({});
    lives.EarlyInit();
    lives.Init();
    EXPECT_EQ(lives.LivesCount(), 5);
    EXPECT_FALSE(lives.IsUnlimitedLives());
}

TEST_F(Lives, TheSaveRecordSurvivesTheCodec) {
    StartWith(2, minutes(12), minutes(3));
    // Goes through text and back, so a field that the codec drops or rounds shows up in the
    // comparison.
    const auto saved = FromValue<LivesSaveDTO>(Value::ParseJson(ToJson(*lives.GetSaveDTO().As<LivesSaveDTO>())));
    ReportedLives restored;
    injector.Inject(restored);
    // The restored manager is not initialised, so the values come straight from the record.
    restored.ApplySaveDTO(saved);
    EXPECT_EQ(restored.LivesCount(), 2);
    EXPECT_EQ(restored.NewLifeReceiveTime(), lives.NewLifeReceiveTime());
    EXPECT_TRUE(restored.IsUnlimitedLives());
}

}  // namespace
}  // namespace hv::map::test
