#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/royalrush/RoyalRushDAO.hpp"
#include "events/royalrush/RoyalRushManager.hpp"
#include "events/topteam/TopTeamDao.hpp"
#include "events/topteam/TopTeamManager.hpp"
#include "tests/events/leaderboard/TeamEventsHarness.hpp"

// Every fault of the servers, met at each step of an event's life (entry, report, end, prize), leaves events that go
// on once the servers are back: nothing won is lost, and no prize is granted twice.
namespace hv::events::test {
namespace {

using economy::GeneralItemId;
using Mode = RoutedNetwork::Mode;

enum class Step { Entry, Report, End, Prize };

struct Case {
    Mode fault;
    Step step;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    static constexpr const char* Faults[] = {"Up", "Down", "Fail", "Stall", "Garbage"};
    static constexpr const char* Steps[] = {"Entry", "Report", "End", "Prize"};
    return std::string(Faults[static_cast<int>(info.param.fault)]) + "At" + Steps[static_cast<int>(info.param.step)];
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Mode fault : {Mode::Down, Mode::Fail, Mode::Drop, Mode::Garbage}) {
        for (Step step : {Step::Entry, Step::Report, Step::End, Step::Prize}) cases.push_back({fault, step});
    }
    return cases;
}

struct TeamEventFaults : TeamEventsWorld, testing::TestWithParam<Case> {
    TeamEventFaults() {
        localData.files["TopTeam"] = R"({"enabled": true, "startLevel": 20, "leagueSize": 20, "minPlayers": 3,
            "leagues": [{"ID": 1, "rewards": [{"position": 1, "rewards": [{"id": 11, "count": 200}]}]}]})";
        localData.files["RoyalRush"] = R"({"enabled": true, "winTicketsCount": 1000, "rewards": [
            {"position": 1, "rewards": [{"Id": 11, "Quantity": 500}]}]})";
        Publish("RoyalRush");
        localData.files["RoyalRushLevelProgression"] = R"({"levelProgression": {"1": 700, "2": 707}})";
        injector.Map<TopTeamDao>().ToValue(teamDao);
        injector.Map<ITopTeamManager>().ToValue(topTeam);
        injector.Map<RoyalRushDAO>().ToValue(rushDao);
        injector.Map<IRoyalRushManager>().ToValue(royalRush);
        for (Injectable* object : std::initializer_list<Injectable*>{&teamDao, &topTeam, &rushDao, &royalRush})
            injector.Inject(*object);
        topTeam.EarlyInit();
        topTeam.Init();
        royalRush.EarlyInit();
        royalRush.Init();
        PutInTeam(7000, 3);
        bridge.type = level::Zirur2GameType::RoyalRush;
        // The team's few stars put it first.
        state.database.Run("REPLACE INTO topteam_tuning VALUES ('generatedMost', 0)");
    }

    /// The fault while `work` runs, if this is its step; then the servers come back, and a lost request's wait ends.
    template <class Work>
    void At(Step step, Work work) {
        const bool hit = GetParam().step == step;
        if (hit) network.mode = GetParam().fault;
        work();
        Settle();
        if (!hit) return;
        network.mode = Mode::Up;
        Skip(91);
        RequestAll();
    }

    void RequestAll() {
        topTeam.RequestActivity();
        royalRush.RequestActivity();
        Settle();
    }

    int Sum(standins::Database::Sql sql) {
        const Value sum = state.database.One(sql);
        return sum.IsNull() ? 0 : static_cast<int>(sum.AsInt64());
    }

    TopTeamDao teamDao;
    TopTeamManager topTeam;
    RoyalRushDAO rushDao;
    RoyalRushManager royalRush;
};

TEST_P(TeamEventFaults, EventsGoOnLoseNothingAndGrantEachPrizeOnce) {
    At(Step::Entry, [&] { RequestAll(); });
    ASSERT_TRUE(topTeam.IsActive());
    ASSERT_TRUE(royalRush.IsActive());

    At(Step::Report, [&] {
        lastLevel.result.StarsToAdd = 3;
        topTeam.ReportWin(0);
        royalRush.ReportWin(0);
    });
    topTeam.ReportWin(0);  // A later win delivers whatever is still waiting.
    lastLevel.result.StarsToAdd = 0;
    Settle();
    EXPECT_EQ(Sum("SELECT SUM(items) FROM topteam_items"), 6);
    EXPECT_EQ(Sum("SELECT SUM(items) FROM royalrush_scores"), 1000);
    EXPECT_EQ(royalRush.LevelIndex(), 1);

    // The royal rush ends after two days and the tournament after three: both are over after the third.
    At(Step::End, [&] {
        for (int hour = 0; hour < 80; ++hour) Skip(int64_t{60} * 60);
    });
    RequestAll();
    ASSERT_TRUE(topTeam.IsPendingEventRewards());
    ASSERT_TRUE(royalRush.IsPendingEventRewards());

    At(Step::Prize, [&] {
        topTeam.DispatchReward();
        royalRush.DispatchReward();
    });
    // Whatever the servers said, asking again and claiming again grants nothing more.
    RequestAll();
    topTeam.DispatchReward();
    royalRush.DispatchReward();
    Settle();
    RequestAll();
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 700}}));
    EXPECT_FALSE(topTeam.IsPendingEventRewards());
    EXPECT_FALSE(royalRush.IsPendingEventRewards());
    EXPECT_EQ(Sum("SELECT COUNT(*) FROM topteam_ledger WHERE dispatched = 0 AND event < (SELECT MAX(event) FROM "
                  "topteam_ledger)"),
              0);
    EXPECT_EQ(Sum("SELECT COUNT(*) FROM royalrush_ledger WHERE dispatched = 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(Round, TeamEventFaults, testing::ValuesIn(AllCases()), NameOf);

// A game ended between the grant and the server's mark would lose a prize that the server no longer offers.
using PrizeSaving = TeamEventFaults;

TEST_P(PrizeSaving, APrizeIsOnTheDiskBeforeTheServerHearsThatItWasHandedOut) {
    RequestAll();
    lastLevel.result.StarsToAdd = 300;
    topTeam.ReportWin(0);
    royalRush.ReportWin(0);
    lastLevel.result.StarsToAdd = 0;
    Settle();
    for (int hour = 0; hour < 80; ++hour) Skip(int64_t{60} * 60);
    RequestAll();
    ASSERT_TRUE(topTeam.IsPendingEventRewards());
    ASSERT_TRUE(royalRush.IsPendingEventRewards());

    // The ended events, and not the tournament that follows, which may come to have its own row.
    const int ended = Sum("SELECT MAX(event) FROM topteam_ledger");
    const auto undispatched = [&] {
        const Value team = state.database.One("SELECT COUNT(*) FROM topteam_ledger WHERE dispatched = 0 AND event <= ?",
                                              {int64_t{ended}});
        return static_cast<int>(team.AsInt64()) + Sum("SELECT COUNT(*) FROM royalrush_ledger WHERE dispatched = 0");
    };
    ASSERT_EQ(undispatched(), 2);
    save.held = true;
    topTeam.DispatchReward();
    royalRush.DispatchReward();
    Settle();
    ASSERT_EQ(save.written.size(), 2U);
    EXPECT_EQ(save.written.back(), (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 700}}));
    EXPECT_EQ(undispatched(), 2) << "nothing marked while the save is not on the disk";

    save.held = false;
    Settle();
    EXPECT_EQ(undispatched(), 0);
    EXPECT_FALSE(topTeam.IsPendingEventRewards());
    EXPECT_FALSE(royalRush.IsPendingEventRewards());
}

INSTANTIATE_TEST_SUITE_P(ServersUp, PrizeSaving, testing::Values(Case{Mode::Up, Step::Prize}), NameOf);

}  // namespace
}  // namespace hv::events::test
