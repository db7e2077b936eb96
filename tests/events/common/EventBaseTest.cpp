/*
 * Checks what the events share: the time arithmetic of ManagerHelper, the rule of one request per
 * type in KestruneDAOBase, and the way SemiOnlineEventManager fetches, enters and reports an
 * event. Probes stand in for server requests and end when a test finishes them, so the test
 * decides when an answer comes and what is still in flight. Weekly hands such probes to the
 * manager, and its Arrive plays the data that a fetch would bring. Callbacks are expected after
 * the next Pass, which also moves the clock towards deadlines and planned requests.
 */
#include <gtest/gtest.h>

#include "contracts/events/ManagerHelper.hpp"
#include "events/common/KestruneDAOBase.hpp"
#include "events/common/SemiOnlineEventManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "stubs/IEventManager.hpp"
#include "tests/events/EventWorld.hpp"

namespace hv::events {
namespace {

using namespace fakes;

struct Ends : IEventManagerStub {
    int64_t EventExpireTS() const override { return end; }
    int64_t end = 0;
};

// Hours are rounded down, but a running event shows at least 1: 7199 seconds give 1 and 90000 give
// 25, while a single second also gives 1. Past the end the seconds turn negative and the hours
// stay at 0.
TEST(EventTime, AnEventIsOverFromItsEndSecondAndShowsWholeHoursButOneForTheLastHour) {
    test::TestRun run;
    // The rows are built from one reading of the clock, so the exact seconds match only while the
    // test's clock stands still.
    const int64_t now = ManagerHelper::Now();
    const struct {
        int64_t end;
        bool expired;
        int seconds, hours;
    } cases[] = {
        {now, true, 0, 0},
        {now - 5, true, -5, 0},
        {now + 1, false, 1, 1},
        {now + 7199, false, 7199, 1},
        {now + 7200, false, 7200, 2},
        {now + 90000, false, 90000, 25},
    };
    Ends event;
    for (const auto& [end, expired, seconds, hours] : cases) {
        event.end = end;
        EXPECT_EQ(ManagerHelper::IsExpired(event), expired) << end - now;
        EXPECT_EQ(ManagerHelper::ExpireTimeInTotalSeconds(event), seconds);
        EXPECT_EQ(ManagerHelper::ExpireTimeInHours(event), hours) << end - now;
    }
    // The remaining time is the end minus now, so an end of 0 gives -now and counts as long over.
    event.end = 0;
    EXPECT_TRUE(ManagerHelper::IsExpired(event)) << "no end known";
    EXPECT_EQ(ManagerHelper::ExpireTime(event), -now);
}

TEST(EventTime, AnEmptySpriteNameAsksTheSpritesNothing) {
    // The helper needs no more than a GetSprite of this shape. The list of names shows whether it
    // was called at all, which the returned pointer alone would not.
    struct Sprites {
        std::shared_ptr<int> GetSprite(const std::string& name, const std::string&, bool) {
            asked.push_back(name);
            return std::make_shared<int>(1);
        }
        std::vector<std::string> asked;
    } sprites;
    // Id 0 gives an empty name, which must end in a null sprite without a lookup; id 3 gives
    // League_3.
    const auto name = [](int id) { return id > 0 ? "League_" + std::to_string(id) : std::string(); };
    EXPECT_FALSE(ManagerHelper::GetSprite(sprites, 0, name));
    EXPECT_TRUE(ManagerHelper::GetSprite(sprites, 3, name));
    EXPECT_EQ(sprites.asked, std::vector<std::string>{"League_3"});
}

/// A request that ends when the test says so; it lists itself in `made`, when given.
struct Probe : AsyncTaskBase {
    // The label and the list have defaults, so the task can also be built from the injector alone.
    // The list holds plain pointers that own nothing and are valid only while the task lives.
    explicit Probe(IInjector&, std::string label = "none", std::vector<Probe*>* made = nullptr)
        : label(std::move(label)) {
        if (made) made->push_back(this);
    }
    void Finish() { SetCompleted(); }
    std::string label;
};
// Requests are told apart by their type, so this one needs a type of its own to run beside a
// Probe.
struct OtherProbe : Probe {
    using Probe::Probe;
};

// Makes the two members callable from the tests.
struct Requests : KestruneDAOBase {
    using KestruneDAOBase::HandleTask;
    using KestruneDAOBase::IsIdle;
};

using DataAccess = EventWorld;

// The call labelled b arrives while a is in flight: it builds no task and its callback is dropped,
// not queued. That leaves a at index 0 and c at index 1 of the made probes.
TEST_F(DataAccess, OneRequestOfATypeIsInFlightAndOnlyItsFirstCallerHearsBack) {
    Requests requests;
    Join(requests);
    EXPECT_TRUE(requests.IsIdle<Probe>()) << "idle before the first request";
    std::vector<std::string> answered;
    std::vector<Probe*> made;
    requests.HandleTask<Probe>([&](Probe& task) { answered.push_back("first " + task.label); }, "a", &made);
    requests.HandleTask<Probe>([&](Probe& task) { answered.push_back("second " + task.label); }, "b", &made);
    requests.HandleTask<OtherProbe>([&](OtherProbe& task) { answered.push_back("other " + task.label); }, "c", &made);
    ASSERT_EQ(made.size(), 2u) << "the second call of a busy type makes nothing";
    EXPECT_FALSE(requests.IsIdle<Probe>());
    Pass();
    EXPECT_TRUE(answered.empty());
    // The later request is finished first, so its answer cannot have waited for the other type.
    made[1]->Finish();
    Pass();
    EXPECT_EQ(answered, std::vector<std::string>{"other c"}) << "two types run side by side";
    EXPECT_FALSE(requests.IsIdle<Probe>());
    made[0]->Finish();
    Pass();
    EXPECT_EQ(answered, (std::vector<std::string>{"other c", "first a"}));
    EXPECT_TRUE(requests.IsIdle<Probe>());
    requests.HandleTask<Probe>([&](Probe& task) { answered.push_back("next " + task.label); }, "d", &made);
    EXPECT_EQ(made.size(), 3u) << "a new request once the first has ended";
}

TEST_F(DataAccess, AStalledRequestEndsAsFailedAndFreesItsType) {
    struct Quick : Probe {
        // The task is already complete when its constructor returns, before any callback could be
        // attached to it, and the callback must still be heard.
        explicit Quick(IInjector& injector) : Probe(injector, "quick") { SetCompleted(); }
    };
    Requests requests;
    Join(requests);
    std::vector<std::string> answered;
    requests.HandleTask<Quick>([&](Quick& task) { answered.push_back(task.label); });
    Pass();
    EXPECT_EQ(answered, std::vector<std::string>{"quick"}) << "a task built with the injector alone";

    std::vector<Probe*> made;
    bool ended = false;
    // A request that is given up also calls back, with the task marked as aborted, so the caller
    // can tell it from an answer.
    requests.HandleTask<Probe>([&](Probe& task) { ended = task.IsAborted(); }, "stalled", &made);
    // Stops one second short of the deadline; the two seconds after it go past.
    Pass(KestruneDAOBase::RequestDeadline.count() - 1.0);
    EXPECT_FALSE(ended);
    Pass(2);
    EXPECT_TRUE(ended) << "a request that never comes back is given up";
    EXPECT_TRUE(requests.IsIdle<Probe>());
    // A null callback is allowed. The second probe in the list shows that the type is free again.
    requests.HandleTask<Probe>(nullptr, "after", &made);
    EXPECT_EQ(made.size(), 2u);
}

/// A weekly event whose requests are probes; it runs from level 10.
struct Weekly : SemiOnlineEventManager {
    std::string EventIdKey() const override { return "WeeklyEventId"; }
    KestruneEvents AnalyticsEventId() const override { return KestruneEvents::TreasureChest; }
    services::Locations AnalyticsLocationId() const override { return services::Locations::TreasureChest; }
    // An id of 0 means that no event was entered, so two equal zeros do not count as introduced.
    bool IsIntroduced() const override { return _localEventId == _serverEventId && _localEventId > 0; }
    bool IsAvailable() const override { return isEnabled && _playerManager->Level() >= 10; }
    void ReportIntroduce() override {}
    // The new id is assigned after the base has restarted. It comes from GenerateNewEventId, which
    // returns the week that Arrive or the test has set.
    void Restart() override {
        SemiOnlineEventManager::Restart();
        AssignNewEventId();
    }
    int GenerateNewEventId() override { return week; }
    // The list shares ownership of the probe, so a test can still finish or count it after the
    // manager has let go of it.
    TaskPtr CreateReportProgressToServerTask(IInjector& injector) override {
        reports.push_back(std::make_shared<Probe>(injector, "report"));
        return reports.back();
    }
    TaskPtr CreateRequestProgressFromServerTask(IInjector& injector) override {
        fetches.push_back(std::make_shared<Probe>(injector, "fetch"));
        return fetches.back();
    }
    // Completion alone is not enough: with isReportAccepted off, a report that came back still
    // counts as failed.
    bool IsReportProgressToServerSuccessful(const Task& task) const override {
        return task.IsCompleted() && isReportAccepted;
    }
    bool IsRequestProgressFromServerSuccessful(const Task& task) const override { return task.IsCompleted(); }
    /// What the event's fetch brings: a week that ends in `secondsLeft`.
    void Arrive(int secondsLeft, int newWeek) {
        // The week and the end are set before the record is applied, because applying it decides
        // at once whether the event is running and has to be entered. The local id is moved ahead
        // of the server id, and that difference marks the week as not entered yet.
        week = newWeek;
        _localEventId = newWeek;
        SetExpireFromSecondsLeft(secondsLeft);
        ApplyServerSaveDTO({}, false);
    }
    void SetExpireForTest(int secondsLeft) { SetExpireFromSecondsLeft(secondsLeft); }
    void RaiseOnChange() override {
        // Counts each call before the base handles it, so a test can tell that nothing changed at
        // all.
        ++changes;
        SemiOnlineEventManager::RaiseOnChange();
    }

    std::vector<std::shared_ptr<Probe>> reports, fetches;
    bool isEnabled = true;
    bool isReportAccepted = true;
    int week = 0;
    int changes = 0;
};

struct SemiOnline : EventWorld {
    // Only joins the event and leaves Init to the test, so that a save can be applied first.
    SemiOnline() { Join(event); }
    Weekly event;
};

TEST_F(SemiOnline, AFirstStartIsOverAndFetchesTheDictionaryBeforeTheEvent) {
    event.ApplySaveDTO({});
    event.Init();
    EXPECT_EQ(event.LocalEventId(), 0);
    EXPECT_EQ(event.ServerEventId(), -1);
    EXPECT_TRUE(event.IsExpired());
    // The dictionary says week 4 and the fetch will bring week 5, so the event that arrives is one
    // the player has not entered.
    network->answers["tutorial/get"] = {.Json = R"({"r": {"WeeklyEventId": 4}})", .StatusCode = 200};
    event.RequestActivity();
    Pass();
    ASSERT_EQ(event.fetches.size(), 1u);
    EXPECT_TRUE(event.reports.empty()) << "nothing was pending";
    EXPECT_EQ(dictionary->Get("WeeklyEventId", -1), 4);
    EXPECT_TRUE(event.IsPendingRequestProgressFromServer());

    // Plays the data of the fetch first and then ends its task, which is what clears the pending
    // request.
    event.Arrive(3600, 5);
    event.fetches[0]->Finish();
    Pass();
    EXPECT_FALSE(event.IsPendingRequestProgressFromServer());
    EXPECT_TRUE(event.IsActive()) << "a running event that the player had not entered is entered";
    EXPECT_EQ(event.LocalEventId(), 5);
    EXPECT_EQ(event.ServerEventId(), 5);
    EXPECT_EQ(game->locations, std::vector{services::Locations::TreasureChest});
    EXPECT_EQ(analytics->restarts, 1);
    ASSERT_EQ(event.reports.size(), 1u) << "entering is reported at once";
    event.reports[0]->Finish();
    Pass();
    EXPECT_FALSE(event.IsPendingReportProgressToServer());

    // Called for its side effect: building the server record writes the entered id into the
    // dictionary, where it was still 4.
    event.GetServerSaveDTO();
    EXPECT_EQ(dictionary->Get("WeeklyEventId", -1), 5) << "the entered id goes out with the progress";
}

TEST_F(SemiOnline, AFailedReportStaysPendingAcrossARestartAndGoesOutBeforeAnyFetch) {
    event.Init();
    event.Arrive(3600, 2);
    // Entering week 2 has already created the report. The flag is turned off before the report
    // ends, since the outcome is judged at that point.
    event.isReportAccepted = false;
    event.reports[0]->Finish();
    Pass();
    EXPECT_TRUE(event.IsPendingReportProgressToServer());
    const persistence::SaveRecord saved = event.GetSaveDTO();

    Weekly restarted;
    Join(restarted);
    restarted.ApplySaveDTO(saved);
    EXPECT_EQ(restarted.LocalEventId(), 2);
    EXPECT_TRUE(restarted.IsPendingReportProgressToServer());
    restarted.Init();
    restarted.RequestActivity();
    Pass();
    ASSERT_EQ(restarted.reports.size(), 1u);
    EXPECT_EQ(restarted.fetches.size(), 1u) << "no end is known after a restart, so the next event is asked for";
    restarted.reports[0]->Finish();
    Pass();
    EXPECT_FALSE(restarted.IsPendingReportProgressToServer());

    // A record of a foreign type is treated like an empty one: the id returns to 0 and the pending
    // report is forgotten.
    restarted.ApplySaveDTO(persistence::SaveRecord(std::string("something else")));
    EXPECT_EQ(restarted.LocalEventId(), 0);
    EXPECT_FALSE(restarted.IsPendingReportProgressToServer());
}

TEST_F(SemiOnline, AnUnavailableEventIgnoresEveryRecalculation) {
    event.Init();
    // Each row breaks one condition only: switched off at a sufficient level, then switched on one
    // level too low.
    const struct {
        bool enabled;
        int level;
    } cases[] = {{false, 20}, {true, 9}};
    for (const auto& [enabled, level] : cases) {
        event.isEnabled = enabled;
        player->level = level;
        event.changes = 0;
        event.Arrive(3600, 3);
        EXPECT_EQ(event.changes, 0);
        EXPECT_TRUE(game->locations.empty());
        EXPECT_EQ(analytics->restarts, 0);
    }
    player->level = 10;
    event.isEnabled = true;
    // No new record arrives here. The end set by the last Arrive still lies ahead, so the level-up
    // alone makes the manager look again and enter.
    player->OnLevelUpEvent.Invoke();
    EXPECT_TRUE(event.IsActive()) << "reaching the start level enters the running event";
}

TEST_F(SemiOnline, AtItsEndTheEventLeavesTheListAndAsksForTheNext) {
    event.Init();
    event.Arrive(60, 3);
    event.reports[0]->Finish();
    ASSERT_TRUE(event.ScheduledRequestActivityTask());
    // One second before the end nothing may be asked. The next step brings the total to 61.5
    // seconds, past the end at 60.
    Pass(59);
    EXPECT_TRUE(event.fetches.empty());
    Pass(2.5);
    ASSERT_EQ(event.fetches.size(), 1u) << "the planned task asks at the end second";
    EXPECT_TRUE(event.IsExpired());

    // An end of zero seconds from now is already over, so week 4 is not entered, the restart count
    // stays at the 1 from week 3, and no further request is planned.
    event.Arrive(0, 4);
    EXPECT_EQ(analytics->restarts, 1) << "an event that is over is not entered";
    EXPECT_TRUE(game->locations.empty());
    EXPECT_FALSE(event.ScheduledRequestActivityTask());

    event.Arrive(3600, 4);
    ASSERT_EQ(event.reports.size(), 2u) << "the next week is entered and reported";
    event.reports.back()->Finish();
    Pass();
    event.RequestActivity();
    Pass();
    EXPECT_EQ(event.fetches.size(), 1u) << "a running event with nothing pending sends nothing";
    EXPECT_EQ(event.reports.size(), 2u);
}

TEST_F(SemiOnline, ARestoreAdoptsTheServersIdInsteadOfStartingANewEvent) {
    event.Init();
    // The two ids differ to show which source wins: a restore must take the 9 from the dictionary,
    // while a new start would take the 11 from week.
    dictionary->values["WeeklyEventId"] = 9;
    event.week = 11;
    // The end lies an hour ahead, so the event would be entered as new if the restore flag did not
    // prevent it.
    event.SetExpireForTest(3600);
    event.ApplyServerSaveDTO({}, /*isRestore=*/true);
    EXPECT_EQ(event.LocalEventId(), 9);
    EXPECT_TRUE(event.IsActive());
    EXPECT_TRUE(event.reports.empty()) << "a restored event reports nothing";
    EXPECT_EQ(analytics->restarts, 0);
}

}  // namespace
}  // namespace hv::events
