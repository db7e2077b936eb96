/*
 * Checks the daily bonus streak: when a new day opens, when the streak breaks, how pending days
 * are paid, and how the server's progress brings a streak back. Time is moved by hand: `StartAt`
 * saves the manager, sets the clock, applies the save and calls `Init`, which is where a new day
 * opens. Grants, analytics and the server dictionary are fakes shared by all managers injected
 * from the same world, so a second manager can pick up what the first one wrote.
 */
#include <gtest/gtest.h>

#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "rewards/bonus/DailyBonusManager.hpp"
#include "tests/rewards/RewardFakes.hpp"

namespace hv::rewards {
namespace {

using namespace std::chrono_literals;
using economy::GeneralItemId;

/// Day d pays d × 10 coins, and a line booster when it comes round again.
std::string SevenDays() {
    // Day 2, for example, pays 20 of item 11 and has one of item 4 as its bonus item; the grants
    // below show these ids as Coin and LineBooster. The test of a broken cycle searches this text
    // for a day, so the spacing matters too.
    std::string days;
    for (int day = 1; day <= 7; ++day) {
        days +=
            (day > 1 ? "," : "") +
            fmt::format(
                R"({{"Day": {}, "Reward": [{{"Id": 11, "Quantity": {}}}], "BonusItem": {{"Id": 4, "Quantity": 1}}}})",
                day, day * 10);
    }
    return R"({"LevelToStart": 3, "DailyBonuses": [)" + days + "]}";
}

DateTime At(int day, int hour) { return DateTime::Of({.year = 2026, .month = 3, .day = day, .hour = hour}); }

struct DailyBonusStreak : testing::Test, test::RewardWorld {
    DailyBonusStreak() {
        localData.files["DailyBonus"] = SevenDays();
        // Before the injection below, so that the manager finds the scheduler and the ids when it
        // is injected.
        uploads.Bind(injector);
        injector.Inject(bonus);
        bonus.EarlyInit();
    }

    /// The first start-up of a device whose save was deleted: the streak at hand is its own, until the server's
    /// progress replaces it.
    void StartWithoutSaveAt(DailyBonusManager& manager, DateTime now) {
        Clock::StartAt(now);
        injector.Inject(manager);
        manager.EarlyInit();
        manager.ApplySaveDTO({});
        manager.Init();
        // The record passed in is empty: the streak comes from the dictionary in the injector.
        // This has to follow `Init`, which has by then started a streak of its own for the
        // server's to replace.
        manager.ApplyServerSaveDTO({}, /*isRestore=*/true);
    }

    /// A start-up at that moment, with the save of the last one.
    void StartAt(DateTime now) {
        // Taken before the clock moves, so the save holds the state of the last start-up and
        // nothing of the new moment.
        const persistence::SaveRecord saved = bonus.GetSaveDTO();
        Clock::StartAt(now);
        bonus.ApplySaveDTO(saved);
        bonus.Init();
    }

    test::HeldUploads uploads;
    DailyBonusManager bonus;
};

TEST_F(DailyBonusStreak, LessThanTwoDaysAfterTheLastOpensTheNextDayAndMoreStartsAgain) {
    StartAt(At(2, 8));
    EXPECT_EQ(bonus.CurrentDay(), 1);
    bonus.ReceiveRewards();
    StartAt(At(3, 12));
    StartAt(At(5, 7));  // 43 hours after the last day opened.
    EXPECT_EQ(bonus.CurrentDay(), 3);
    // Day 1 was claimed before, so only the two days opened since are pending.
    EXPECT_EQ(bonus.PendingRewardsIdList(), (std::vector{2, 3}));
    StartAt(At(5, 20));
    EXPECT_EQ(bonus.CurrentDay(), 3) << "one day a date";
    StartAt(At(7, 8));  // 48 hours and more.
    EXPECT_EQ(bonus.CurrentDay(), 1);
    EXPECT_EQ(bonus.PendingRewardsIdList(), (std::vector{1})) << "the broken streak's days are gone";
}

TEST_F(DailyBonusStreak, FortySevenHoursKeepTheStreakAndFortyNineBreakIt) {
    for (const auto& [hours, day] : {std::pair{47, 2}, {49, 1}}) {
        // Without this the second pass would go on with the streak of the first one.
        bonus.Reset();
        StartAt(At(10, 8));
        // 47 hours lead to 7:00 on the 12th and 49 hours to 9:00 on the same date, so the hours
        // passed decide here and not the number of dates.
        StartAt(At(10, 8) + std::chrono::hours(hours));
        EXPECT_EQ(bonus.CurrentDay(), day) << hours << " hours";
    }
}

TEST_F(DailyBonusStreak, TheSameDateOfAnotherYearIsAnotherDay) {
    StartAt(DateTime::Of({.year = 2026, .month = 1, .day = 1, .hour = 9}));
    EXPECT_EQ(bonus.CurrentDay(), 1) << "New Year's day starts a streak too";
    // The same day and month a year later: a comparison without the year would take it for the day
    // already opened and leave the pending list as it was for the wrong reason.
    StartAt(DateTime::Of({.year = 2027, .month = 1, .day = 1, .hour = 9}));
    EXPECT_EQ(bonus.CurrentDay(), 1);
    EXPECT_EQ(bonus.PendingRewardsIdList(), (std::vector{1})) << "a year away breaks the streak";
}

TEST_F(DailyBonusStreak, OfflineOrBelowTheStartLevelNothingMoves) {
    network.isOnline = false;
    StartAt(At(2, 8));
    EXPECT_EQ(bonus.CurrentDay(), 0);
    // Back online, so that the level, now below the 3 of the configuration, is all that holds the
    // streak back.
    network.isOnline = true;
    player.level = 1;
    StartAt(At(2, 8));
    EXPECT_EQ(bonus.CurrentDay(), 0);
}

TEST_F(DailyBonusStreak, PendingDaysArePaidTogetherInTheirOrderOnce) {
    StartAt(At(2, 8));
    StartAt(At(3, 8));
    int notices = 0;
    bonus.OnUpdate.Add([&] {
        ++notices;
        EXPECT_TRUE(inventory.grants.empty()) << "the window hears before anything is granted";
    });
    bonus.ReceiveRewards();
    // Nothing is pending any more, so this call adds neither a notice nor a grant.
    bonus.ReceiveRewards();
    EXPECT_EQ(notices, 1);
    // One grant per day, not one sum of 30 coins, so that each collect in the analytics can carry
    // its own day.
    ASSERT_EQ(inventory.grants.size(), 2u);
    EXPECT_EQ(inventory.grants[0], (test::Items{{GeneralItemId::Coin, 10}}));
    EXPECT_EQ(inventory.grants[1], (test::Items{{GeneralItemId::Coin, 20}}));
    ASSERT_EQ(analytics.collects.size(), 2u);
    EXPECT_EQ(analytics.collects[1].location, services::Locations::DailyRewardBonus);
    EXPECT_EQ(analytics.collects[1].day, 2);
}

TEST_F(DailyBonusStreak, ALongStreakShowsEveryDayReachedAndPaysTheBonusItemBeyondTheCycle) {
    StartAt(At(1, 8));
    for (int day = 2; day <= 9; ++day) {
        // Claims days 1 to 8 just before the ninth start-up, which leaves day 9 as the only one
        // pending.
        if (day == 9) bonus.ReceiveRewards();
        StartAt(At(day, 8));
    }
    const std::vector<DailyBonusEntity> entities = bonus.GetDailyBonusEntities();
    // The nine days reached and the one to come. Indexes start at zero, so `entities[8]` is day 9.
    ASSERT_EQ(entities.size(), 10u);
    EXPECT_EQ(entities[7].State, DailyBonusState::Collected);
    EXPECT_EQ(entities[8].State, DailyBonusState::Available);
    EXPECT_EQ(entities[9].State, DailyBonusState::Closed);
    // Day 9 is the second day of the second round: 9 - 7 = 2.
    EXPECT_EQ(entities[8].DailyBonus.value().Day, 2);
    EXPECT_TRUE(entities[8].IsAdditionalAvailable);
    // The last day of a round stays 7 and does not become 0: (14 - 1) % 7 + 1 = 7.
    EXPECT_EQ(bonus.LookUpDay(14).value().Day, 7);
    bonus.ReceiveRewards();
    // The 20 coins of day 2 and its bonus item go out as one grant, because day 9 lies beyond the
    // first seven.
    EXPECT_EQ(inventory.grants.back(), (test::Items{{GeneralItemId::Coin, 20}, {GeneralItemId::LineBooster, 1}}));
}

TEST_F(DailyBonusStreak, AShortStreakShowsTheWholeCycle) {
    StartAt(At(1, 8));
    StartAt(At(2, 8));
    StartAt(At(3, 8));
    const std::vector<DailyBonusEntity> entities = bonus.GetDailyBonusEntities();
    // Three days reached and the next make four, fewer than the cycle, so the list is filled up to
    // seven.
    ASSERT_EQ(entities.size(), 7u);
    EXPECT_EQ(entities[3].State, DailyBonusState::Closed);
}

TEST_F(DailyBonusStreak, ARecordOfAnotherKindStartsAfresh) {
    StartAt(At(1, 8));
    bonus.ApplySaveDTO(persistence::SaveRecord(persistence::RewardItem()));
    EXPECT_EQ(bonus.CurrentDay(), 0);
    EXPECT_TRUE(bonus.PendingRewardsIdList().empty());
}

TEST_F(DailyBonusStreak, TheServersProgressBringsBackTheStreakSoThatNoDayIsPaidTwice) {
    StartAt(At(2, 8));
    bonus.ReceiveRewards();
    EXPECT_EQ(uploads.tasks.size(), 1u) << "a claim goes up at once, with the coins that it paid";
    StartAt(At(3, 8));
    // Called for what it writes to the dictionary, from which the second manager restores day 2;
    // the returned record is not needed.
    bonus.GetServerSaveDTO();  // The upload of the progress as the map starts.

    DailyBonusManager reset;
    // Later on the same date as the last start-up, so the restored streak stays at day 2 and opens
    // no new day.
    StartWithoutSaveAt(reset, At(3, 15));
    EXPECT_EQ(reset.CurrentDay(), 2);
    EXPECT_EQ(reset.PendingRewardsIdList(), (std::vector{2})) << "day 1 was claimed, day 2 was not";
    // Both managers pay into the same inventory; without this the 10 coins of day 1 would still be
    // in the list compared below.
    inventory.grants.clear();
    reset.ReceiveRewards();
    EXPECT_EQ(inventory.grants, (std::vector<test::Items>{{{GeneralItemId::Coin, 20}}}));

    // The restored streak goes on the next day.
    const persistence::SaveRecord saved = reset.GetSaveDTO();
    Clock::StartAt(At(4, 9));
    reset.ApplySaveDTO(saved);
    reset.Init();
    EXPECT_EQ(reset.CurrentDay(), 3);
    EXPECT_EQ(reset.PendingRewardsIdList(), (std::vector{3}));
}

TEST_F(DailyBonusStreak, AServerDictionaryWithoutAStreakLeavesTheOneAtHand) {
    StartAt(At(2, 8));
    DailyBonusManager reset;
    // `GetServerSaveDTO` is not called in this test, so the dictionary has no streak to restore
    // and day 1 from `Init` remains.
    StartWithoutSaveAt(reset, At(2, 9));
    EXPECT_EQ(reset.CurrentDay(), 1);
    EXPECT_EQ(reset.PendingRewardsIdList(), (std::vector{1}));
    EXPECT_FALSE(dictionary.values.contains(persistence::ServerDictionaryConstants::DAILY_BONUS_DAY_IN_A_ROW))
        << "only an upload writes the streak";
}

TEST(DailyBonusConfiguration, AMissingFileSwitchesTheBonusOff) {
    test::RewardWorld world;
    DailyBonusManager bonus;
    world.injector.Inject(bonus);
    bonus.EarlyInit();
    // The world is online and the player at level 10, so the missing file is what keeps `Init`
    // from opening a day.
    bonus.Init();
    EXPECT_FALSE(bonus.IsActive());
    EXPECT_EQ(bonus.CurrentDay(), 0);
}

TEST(DailyBonusConfiguration, ACycleWithoutOneOfItsDaysSwitchesTheBonusOff) {
    // Either value leaves the cycle without day 4: 9 lies outside the seven days, and 1 appears
    // twice.
    for (const std::string_view wrongDay : {R"("Day": 9)", R"("Day": 1)"}) {
        test::RewardWorld world;
        std::string days = SevenDays();
        // If the text were not found, `find` would give npos and `replace` would throw, so a
        // change to the layout in `SevenDays` can't go unnoticed.
        days.replace(days.find(R"("Day": 4)"), std::string_view(R"("Day": 4)").size(), wrongDay);
        world.localData.files["DailyBonus"] = days;
        DailyBonusManager bonus;
        world.injector.Inject(bonus);
        bonus.EarlyInit();
        bonus.Init();
        EXPECT_FALSE(bonus.IsActive()) << wrongDay;
        EXPECT_EQ(bonus.CurrentDay(), 0) << wrongDay;
    }
}

}  // namespace
}  // namespace hv::rewards
