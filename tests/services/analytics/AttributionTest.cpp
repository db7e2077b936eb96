/*
 * Checks which calls the attribution sender makes to its SDK, and when. The fixture injects the
 * sender and starts the call log but leaves Init to the tests, since a payment made before it must
 * send nothing. After Init a test usually empties the log with CallLog::Take, triggers one kind of
 * event and compares the names. The date tests move the Clock instead of waiting.
 */
#include <gtest/gtest.h>

#include "framework/injection/Injector.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "services/analytics/AFAnalyticManager.hpp"
#include "services/analytics/EventStatistic.hpp"
#include "stubs/IPlayerManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

struct Player : IPlayerManagerStub {};

struct Attribution : testing::Test {
    Attribution() {
        injector.Map<IPlayerManager>().ToValue(player);
        injector.Inject(sink);
        player.DayInstall = 0;
        CallLog::Start();
    }

    /// The events that went to the plug-in since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& call : CallLog::Take()) {
            // Set-up calls such as setDevKey are skipped here, but Take has removed them from the
            // log all the same. A test that wants both must read the log itself.
            if (call.name == "AttributionSdk.sendEvent") names.push_back(call.arguments.at(0).AsString());
        }
        return names;
    }

    test::TestRun run;
    Player player;
    Injector injector;
    AFAnalyticManager sink;
};

TEST_F(Attribution, StartsTheSdkWithTheKeyOfThisBuild) {
    sink.Init();
    std::vector<std::string> methods;
    for (const auto& call : CallLog::Take()) methods.push_back(call.name);
    // The order counts as well as the names: key and app id have to be set before the start.
    EXPECT_EQ(methods, (std::vector<std::string>{"AttributionSdk.setDevKey", "AttributionSdk.setAppId",
                                                 "AttributionSdk.start"}));

    // A separate object that is neither injected nor started through Init; Initialization alone
    // has to make the three calls.
    AFIOS other;
    other.Initialization(0);
    methods.clear();
    for (const auto& call : CallLog::Take()) methods.push_back(call.name);
    EXPECT_EQ(methods, (std::vector<std::string>{"AttributionSdk.setDevKey", "AttributionSdk.setAppId",
                                                 "AttributionSdk.trackAppLaunch"}))
        << "the other platform's sender reports a launch in place of a start";
}

TEST_F(Attribution, OnlyTheFirstTwoPurchasesAreDeposits) {
    sink.Payment("EUR", 4.99f, "1", "T1");
    const auto calls = CallLog::Take();
    EXPECT_TRUE(calls.empty()) << "nothing goes out before Init";

    sink.Init();
    // Drops the set-up calls, so that at(0) further down finds the payment and not the key.
    CallLog::Take();
    // Purchases 1 and 2 each have an event name of their own, and purchase 3 sends nothing.
    for (int purchase = 1; purchase <= 3; ++purchase) sink.Deposit("EUR", 4.99f, purchase);
    EXPECT_EQ(Events(), (std::vector<std::string>{"1_st_deposit", "2_nd deposit"}));

    sink.Payment("EUR", 4.99f, "1", "T1");
    const auto payment = CallLog::Take().at(0);
    // The revenue travels as text. The float 4.99f has to come out as "4.99", without the digits
    // of its inexact binary value.
    EXPECT_EQ(payment.arguments.at(1).Find("af_revenue")->AsString(), "4.99");
}

TEST_F(Attribution, MilestonesAreSentOncePerDevice) {
    sink.Init();
    CallLog::Take();
    // Step 6 sends nothing, the first 7 sends the event and the second 7 is ignored.
    sink.CompleteTutorial(6);
    sink.CompleteTutorial(7);
    sink.CompleteTutorial(7);
    // 51 sends nothing. 200 sends its event and is stored as the level reached, so the lower 50
    // that follows sends nothing and does not bring the stored level down.
    sink.ReachedLevel(51);
    sink.ReachedLevel(200);
    sink.ReachedLevel(50);
    EXPECT_EQ(Events(), (std::vector<std::string>{"complete_tutorial", "reached_level_200"}));
    EXPECT_EQ(EventStatistic::GetReactedLevel(AnalyticsType::AppsFlyer), 200);
}

TEST_F(Attribution, TheFirstSessionIsMeasuredFromInit) {
    sink.Init();
    // Lets three seconds pass after Init. They come back as the text "3" in the session's one
    // event.
    run.RunFor(3);
    CallLog::Take();
    sink.EndSession();
    const auto calls = CallLog::Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(1).Find("af_session_time")->AsString(), "3");
}

TEST_F(Attribution, RetentionCountsCalendarDaysFromTheInstallDate) {
    const int64_t install = DateTime::Of({.year = 2026, .month = 3, .day = 1, .hour = 23}).UnixSeconds();
    sink.Init();
    // Sets the clock, empties the log and asks again, so each result holds just the events of that
    // moment. The sender stays the same throughout, and what it has already sent carries over to
    // the next call.
    const auto retentionAt = [&](DateTime::Parts now) {
        Clock::StartAt(DateTime::Of(now));
        CallLog::Take();
        sink.RetentionDay(install);
        return Events();
    };
    using Names = std::vector<std::string>;
    // Two calendar days after the install date, though only 25 hours and a half after the install.
    EXPECT_EQ(retentionAt({.year = 2026, .month = 3, .day = 3, .minute = 30}), Names{"day_1_retention"});
    EXPECT_EQ(retentionAt({.year = 2026, .month = 3, .day = 3, .hour = 20}), Names{}) << "once a day";
    // Three calendar days after 1 March, and no event. The number in an event's name is one less
    // than the difference in dates: 5 March is four days on and gives day_3, 1 April is 31 days on
    // and gives day_30.
    EXPECT_EQ(retentionAt({.year = 2026, .month = 3, .day = 4, .hour = 9}), Names{});
    EXPECT_EQ(retentionAt({.year = 2026, .month = 3, .day = 5, .hour = 9}), Names{"day_3_retention"});
    EXPECT_EQ(retentionAt({.year = 2026, .month = 4, .day = 1, .hour = 9}), Names{"day_30_retention"});
}

TEST_F(Attribution, ADepositCountsAsEarlyUpTo72WholeHoursAfterTheInstall) {
    const DateTime install = DateTime::Of({.year = 2026, .month = 3, .day = 1, .hour = 23});
    sink.Init();
    const auto depositAfter = [&](TimeSpan since) {
        // Places the present at a chosen distance from the install, so the limit can be tested on
        // both sides.
        Clock::StartAt(install + since);
        CallLog::Take();
        sink.FirstDeposit(install.UnixSeconds());
        return Events();
    };
    using namespace std::chrono_literals;
    // The age is cut to whole hours: 72 h 59 min counts as 72 and is still early, while 73 h is
    // over the limit.
    EXPECT_EQ(depositAfter(72h + 59min), std::vector<std::string>{"1_dep_in_3_days"});
    EXPECT_EQ(depositAfter(73h), std::vector<std::string>{});
}

}  // namespace
}  // namespace hv::services
