/*
 * Runs the team tournament's manager and DAO against a simulated server, clock, inventory and save
 * store. Stars won by a large enough team are collected in the manager and reported in portions,
 * while the standings are refreshed on a timer that slows down when the server fails. At the
 * tournament's end the final standings decide the prize; the claim pays it, saves, and only then
 * sends the server's mark. The prize window is kept in the save until the player has seen it
 * through. Many tests therefore end the game between two of these steps and rebuild it from the
 * saved records, checking that the prize is paid once and the next tournament follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "events/topteam/TopTeamDao.hpp"
#include "events/topteam/TopTeamManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "tests/events/leaderboard/TeamEventsHarness.hpp"

namespace hv::events::test {
namespace {

using economy::GeneralItemId;
using testing::Contains;
using testing::Not;

// Widened to 64 bits at the first factor, so multiples of it are computed in 64 bits.
constexpr int64_t Day = int64_t{24} * 60 * 60;

// The world base is built before the DAO and the manager and destroyed after them, so what is
// injected into them stays valid for their whole life.
struct TopTeam : TeamEventsWorld, testing::Test {
    // The configuration is written before EarlyInit, and both objects are mapped before either is
    // injected. Three members are the least a team needs for its stars to count, and the reward
    // entries end at place 10, which leaves place 11 and below without a prize.
    TopTeam() {
        localData.files["TopTeam"] = R"({"enabled": true, "startLevel": 20, "leagueSize": 20, "minPlayers": 3,
            "leagues": [{"ID": 1, "rewards": [
                {"position": 1, "rewards": [{"id": 11, "count": 200}]},
                {"position": 2, "rewards": [{"id": 11, "count": 150}, {"id": 4, "count": 1}]},
                {"position": 10, "rewards": [{"id": 11, "count": 20}]}]}]})";
        injector.Map<TopTeamDao>().ToValue(dao);
        injector.Map<ITopTeamManager>().ToValue(manager);
        injector.Inject(dao);
        injector.Inject(manager);
        manager.EarlyInit();
        manager.Init();
    }

    void JoinTeam(int64_t teamId, int members) { PutInTeam(teamId, members); }

    /// A level won with this many new stars.
    void Win(int stars) {
        lastLevel.result.StarsToAdd = stars;
        manager.ReportWin(0);
        Settle();
    }

    /// A won level that puts the team first: the generated teams of its group make no stars.
    void WinFarAhead() {
        // Has to run before the win, whose Settle brings the standings up to date with the tuning
        // already in force.
        state.database.Run("REPLACE INTO topteam_tuning VALUES ('generatedMost', 0)");
        Win(3);
    }

    /// A team of three that wins far ahead of the others, to the tournament's end.
    void EndATournamentWonFirst() {
        JoinTeam(7000, 3);
        manager.RequestActivity();
        Settle();
        WinFarAhead();
        // Ends at the first hour in which the tournament is no longer active, or after 60 hours at
        // the latest; the tests then assert that a prize is pending.
        for (int hour = 0; hour < 60 && manager.IsActive(); ++hour) Skip(int64_t{60} * 60);
    }

    int ClanLeague() {
        // Tied to team 7000, the id that the tests here join.
        return static_cast<int>(state.database.One("SELECT league FROM topteam_clans WHERE cid = 7000").AsInt64());
    }

    int ServerStars() {
        // Before the first report the table is empty and SUM yields NULL, which is read as zero
        // stars.
        const Value sum = state.database.One("SELECT SUM(items) FROM topteam_items");
        return sum.IsNull() ? 0 : static_cast<int>(sum.AsInt64());
    }

    TopTeamDao dao;
    TopTeamManager manager;
};

TEST_F(TopTeam, ARunningTournamentIsFoundAndOnlyNewStarsOfAFullTeamCount) {
    JoinTeam(7000, 2);
    manager.RequestActivity();
    Settle();
    ASSERT_TRUE(manager.IsActive());
    EXPECT_GT(manager.EventExpireTS(), TimeHelper::UtcTimestamp());
    EXPECT_THAT(gameManager.available, Contains(services::Locations::TopTeam));

    Win(3);  // Two members are too few.
    EXPECT_EQ(ServerStars(), 0);
    // The stars are dropped and not saved up: the team grows to three below, and these 3 never
    // reach the server.
    EXPECT_EQ(manager.TicketsToReport(), 0);

    team.size = 3;
    // A win without new stars does not count as a completed event level, even for a full team.
    Win(0);
    EXPECT_FALSE(manager.HasCompletedEventLevel());
    Win(2);
    EXPECT_EQ(ServerStars(), 2);
    EXPECT_EQ(manager.TicketsToReport(), 0);
    EXPECT_TRUE(manager.HasCompletedEventLevel());
    ASSERT_TRUE(manager.MyTeamDto());
    EXPECT_EQ(manager.StarsCount(), 2);
    EXPECT_EQ(manager.PlayerStarsCount(), 2);
    EXPECT_EQ(manager.TeamsDto()->Clans->size(), 20u);
    EXPECT_EQ(manager.TeamsDto()->NumClansLeagueUp, 3);
}

TEST_F(TopTeam, StandingsRefreshWithinAMinuteWhileTheTournamentRuns) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    // Empties the list of sent requests, so that the list read after the skip holds only what the
    // timer sent.
    network.Sent();
    Skip(61);
    const auto sent = network.Sent();
    EXPECT_THAT(sent, Contains("topteam/tournament/get"));
    EXPECT_THAT(sent, Contains("topteam/league/get"));
}

TEST_F(TopTeam, StandingsAreAskedForOnceAMinuteOnlyWithATeamAndLessOftenWhileTheServerFails) {
    // Counts the tournament requests sent within the given time. The first Sent throws away older
    // entries, and the clock moves in steps of 30 seconds so that a timer of one minute has the
    // chance to fire each time it is due.
    const auto asksIn = [&](int seconds) {
        network.Sent();
        for (int second = 0; second < seconds; second += 30) Skip(30);
        return static_cast<int>(std::ranges::count(network.Sent(), std::string("topteam/tournament/get")));
    };
    // The standings of a player with no team are an error, which leaves nothing to refresh.
    network.answer = [](const std::string& path) -> std::optional<std::string> {
        // Only the two standings requests are answered with an error status; the rest go to the
        // simulated server, so the tournament itself is still found.
        if (path.starts_with("topteam/tournament") || path.starts_with("topteam/league")) return R"({"Status": 1})";
        return std::nullopt;
    };
    manager.RequestActivity();
    Settle();
    ASSERT_TRUE(manager.IsActive());
    EXPECT_EQ(asksIn(600), 0) << "a player with no team";

    network.answer = nullptr;
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    // 600 seconds make 20 steps of 30 seconds and, at one ask a minute, 10 asks.
    EXPECT_EQ(asksIn(600), 10) << "one ask a minute, for both standings";

    network.mode = RoutedNetwork::Mode::Down;
    // At the normal rate 1800 seconds would bring 30 asks. With waits of 1, 2, 4 and 8 minutes the
    // asks fall at about minutes 1, 3, 7 and 15, and the next wait of 16 minutes ends after the 30
    // are over.
    EXPECT_LE(asksIn(1800), 5) << "a minute, two, four, eight, then every sixteen";
    network.mode = RoutedNetwork::Mode::Up;
    // 960 seconds are the longest wait of 16 minutes, so at least one ask falls in this stretch,
    // gets its answer and resets the pace before the next count.
    asksIn(960);
    EXPECT_EQ(asksIn(600), 10) << "back to once a minute once the server answers";
}

TEST_F(TopTeam, StarsWonWhileAReportIsOutAreKeptAndAFailedReportKeepsAll) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    lastLevel.result.StarsToAdd = 2;
    // Not settled before the second win, so the report with 2 stars is still unanswered when the
    // third star is won.
    manager.ReportWin(0);
    lastLevel.result.StarsToAdd = 1;
    manager.ReportWin(0);  // The first report is still out: this one waits.
    Settle();
    EXPECT_EQ(ServerStars(), 2);
    EXPECT_EQ(manager.TicketsToReport(), 1);

    network.mode = RoutedNetwork::Mode::Fail;
    Win(1);
    // The star that waited and the one just won; the failed report clears neither.
    EXPECT_EQ(manager.TicketsToReport(), 2);
    network.mode = RoutedNetwork::Mode::Up;
    // Wins no star of its own, yet it makes the manager send the two that wait: 2 + 2 = 4 on the
    // server.
    Win(0);
    EXPECT_EQ(ServerStars(), 4);
    EXPECT_EQ(manager.TicketsToReport(), 0);
}

TEST_F(TopTeam, StarsWonOfflineReachTheServerALevelsWorthAtATime) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    network.mode = RoutedNetwork::Mode::Fail;
    for (const int stars : {3, 3, 2}) Win(stars);
    // 3 + 3 + 2 stars, none of which has reached the server yet.
    EXPECT_EQ(manager.TicketsToReport(), 8);
    network.mode = RoutedNetwork::Mode::Up;
    Win(1);
    // With the last win 9 stars wait, so at least three reports of up to 3 have to follow one
    // another within a single Settle.
    EXPECT_EQ(ServerStars(), 9) << "the server takes no report of more than three";
    EXPECT_EQ(manager.TicketsToReport(), 0);
}

TEST_F(TopTeam, AfterTheEndThePrizeOfTheFinalPlaceIsGrantedOnceAndTheNextTournamentFollows) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    ASSERT_TRUE(manager.MyTeamDto());
    EXPECT_EQ(manager.LeaderboradPlace(), 1);
    EXPECT_EQ(manager.PendingChestType(), rewards::ChestType::TopScores_1);

    manager.DispatchReward();
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    // The mark's answer ends the old tournament and the manager moves on by itself, without a
    // request from the test.
    EXPECT_NE(manager.EventId(), ended);
    EXPECT_TRUE(manager.IsActive());
    const auto granted = inventory.granted;
    EXPECT_EQ(granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 200}}));
    EXPECT_EQ(TopTeamUtil::GetLeagueIconByID(ClanLeague()), "LEAGUE_IRON");  // Place 1 moves the team up.

    // A further ask and claim with nothing pending must change neither the inventory nor the
    // ledger.
    manager.RequestActivity();
    Settle();
    manager.DispatchReward();
    Settle();
    EXPECT_EQ(inventory.granted, granted);
    // Limited to events before the current one, because the running tournament has not been handed
    // out yet.
    EXPECT_TRUE(
        state.database.Run("SELECT 1 FROM topteam_ledger WHERE dispatched = 0 AND event < ?", {manager.EventId()})
            .empty());
}

TEST_F(TopTeam, APrizeWhoseWindowTheGameClosedOverIsShownAgainAfterARestartOnceAndNotPaidAgain) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    manager.DispatchReward();
    Settle();
    const auto granted = inventory.granted;
    rewards::RewardsWindowData open;
    // DispatchReward has already paid the prize. PresentReward only fills the data for the window
    // and returns false when there is none to show.
    ASSERT_TRUE(manager.PresentReward(open));
    const std::vector<persistence::RewardItem> prize{{GeneralItemId::Coin, 200}};
    EXPECT_EQ(open.Rewards, prize);
    rewards::RewardsWindowData twice;
    EXPECT_FALSE(manager.PresentReward(twice)) << "not a second window while the first is open";
    manager.DispatchReward();  // A claim that comes again neither pays nor keeps another window to show.

    // The game ends with the window open.
    TopTeamManager again;
    TopTeamDao againDao;
    injector.Map<TopTeamDao>().ToValue(againDao);
    injector.Map<ITopTeamManager>().ToValue(again);
    injector.Inject(againDao);
    injector.Inject(again);
    // The new manager learns of the open window from this save alone; the old one is still alive
    // but is never told that its window closed.
    again.ApplySaveDTO(manager.GetSaveDTO());
    again.EarlyInit();
    rewards::RewardsWindowData shown;
    ASSERT_TRUE(again.PresentReward(shown));
    EXPECT_EQ(shown.Rewards, prize);
    EXPECT_EQ(shown.Type, rewards::ChestType::TopScores_1);
    // Tells the window not to pay on its own, since the prize was granted before the restart.
    EXPECT_TRUE(shown.IgnoreRewardDispatch);
    // The end of hiding is what drops the kept window; showing it is not enough, as the restart
    // with an open window proves.
    shown.OnHideEnd(shown.Rewards);
    rewards::RewardsWindowData afterwards;
    EXPECT_FALSE(again.PresentReward(afterwards)) << "seen to its end, it is gone";

    // Takes the save made after the window was hidden, so the removal must have reached the saved
    // state and not only the running manager.
    TopTeamManager third;
    injector.Inject(third);
    third.ApplySaveDTO(again.GetSaveDTO());
    EXPECT_FALSE(third.PresentReward(afterwards)) << "and stays gone after the next restart";
    EXPECT_EQ(inventory.granted, granted) << "shown again, never paid again";
}

/// A game that starts again after the last one ended.
struct TopTeamStartingAgain : TopTeam {
    /// The game as it starts again from `save` and the outbox's `outboxSave`.
    struct Start {
        // Manager and DAO share one lifetime here, with the DAO declared first so that it outlives
        // the manager.
        TopTeamDao dao;
        TopTeamManager manager;
    };
    // The pair lives on the heap, so the references given to the injector stay valid when the
    // pointer is returned. The caller has to hold on to the result for as long as the world runs
    // with it.
    std::unique_ptr<Start> StartAgain(const persistence::SaveRecord& save, const persistence::SaveRecord& outboxSave) {
        auto start = std::make_unique<Start>();
        injector.Map<TopTeamDao>().ToValue(start->dao);
        injector.Map<ITopTeamManager>().ToValue(start->manager);
        injector.Inject(start->dao);
        injector.Inject(start->manager);
        // The outbox gets its record back before the manager starts, so a mark that was still
        // unanswered is known from the beginning. The manager's own save is applied between
        // EarlyInit and Init.
        outbox.ApplySaveDTO(outboxSave);
        start->manager.EarlyInit();
        start->manager.ApplySaveDTO(save);
        start->manager.Init();
        return start;
    }
};

/// How the server meets the mark of a claimed prize that the next start sends again.
struct TopTeamEndedRightAfterTheClaim : TopTeamStartingAgain, testing::WithParamInterface<RoutedNetwork::Mode> {};

// What a start shows of the tournament: first a prize window kept from an earlier run, else, while its event is
// pending, the ended tournament's results ("League Up!", the place and its Claim).
TEST_P(TopTeamEndedRightAfterTheClaim, OfTheNextTwoStartsOneShowsTheKeptWindowAndTheOtherNothing) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    const std::map<GeneralItemId, int> granted{{GeneralItemId::Coin, 200}};

    // The Claim: the save that holds the prize and the server's mark is written, the mark goes, and the game ends
    // before the server has it.
    manager.DispatchReward();
    // The mark is held back until the save is written. Two ticks then send it without giving the
    // answer time to come.
    save.Finish();
    hv::test::RunTicked(run, tick, 2);
    ASSERT_THAT(network.Sent(), Contains("topteam/rewards/status/set"));
    // Throws away the mark on its way, so the server still takes the tournament as not handed out
    // while the saved records know of the claim.
    network.queue.clear();
    ASSERT_EQ(inventory.granted, granted);

    // Set before the restart, so it decides the fate of the mark that the new start sends again.
    network.mode = GetParam();
    const auto second = StartAgain(manager.GetSaveDTO(), outbox.GetSaveDTO());
    Settle();
    if (GetParam() == RoutedNetwork::Mode::Up) {
        // Answered, the mark ends the tournament here before the window has gone, and the next one runs.
        EXPECT_FALSE(second->manager.IsPendingEventRewards());
        EXPECT_TRUE(second->manager.IsActive());
        EXPECT_NE(second->manager.EventId(), ended);
    }
    rewards::RewardsWindowData shown;
    // The window must be there in both modes: it comes from the save and does not depend on
    // whether the mark was answered.
    ASSERT_TRUE(second->manager.PresentReward(shown)) << "the kept window";
    EXPECT_EQ(shown.Rewards, (std::vector<persistence::RewardItem>{{GeneralItemId::Coin, 200}}));
    // Counted just before the window closes, so the comparison below shows that closing it starts
    // a save by itself.
    const size_t saves = save.written.size();
    shown.OnHideEnd(shown.Rewards);
    // Holds in Drop mode as well, where the mark still has no answer: the player's part is over
    // once the prize is paid and seen.
    EXPECT_FALSE(second->manager.IsPendingEventRewards()) << "granted and seen, the ended tournament waits no more";
    EXPECT_GT(save.written.size(), saves) << "kept at once";
    save.Finish();

    // Nothing that the second start sent may still arrive during the third.
    network.queue.clear();
    const auto third = StartAgain(second->manager.GetSaveDTO(), outbox.GetSaveDTO());
    rewards::RewardsWindowData none;
    // Checked before any traffic has settled, so the save alone has to keep both the window and
    // the results away.
    EXPECT_FALSE(third->manager.PresentReward(none)) << "no window again";
    EXPECT_FALSE(third->manager.IsPendingEventRewards()) << "no results of the ended tournament again";
    Settle();
    EXPECT_FALSE(third->manager.IsPendingEventRewards());
    EXPECT_EQ(inventory.granted, granted) << "paid once";
}

// In Up the server answers the resent mark and the next tournament runs before the window is
// shown; in Drop no answer comes, and closing the window has to settle the end. GoogleTest needs a
// unique name made of letters and digits for each parameter, which the function supplies.
INSTANTIATE_TEST_SUITE_P(, TopTeamEndedRightAfterTheClaim,
                         testing::Values(RoutedNetwork::Mode::Up, RoutedNetwork::Mode::Drop),
                         [](const testing::TestParamInfo<RoutedNetwork::Mode>& info) {
                             return info.param == RoutedNetwork::Mode::Up ? "TheServerAnswersTheMarkSentAgain"
                                                                          : "TheMarkSentAgainGetsNoAnswer";
                         });

// A place without a prize ends with the results' Continue, which only marks the tournament's end on the server.
TEST_F(TopTeamStartingAgain, AnEndWithoutAPrizeIsNotPlayedAgainByTheNextStart) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    Win(1);
    // The final standings put the team eleventh, which the first league does not reward.
    network.answer = [this](const std::string& path) -> std::optional<std::string> {
        // Applies only once the end is pending, so the standings during the tournament still come
        // from the simulated server.
        if (path != "topteam/tournament/get" || !manager.IsPendingEventRewards()) return std::nullopt;
        return R"({"TopTeams": {"NumClansLeagueDown": 5, "NumClansLeagueUp": 3, "GroupId": 4, "Clans": [
            {"ClanId": "7000", "ClanName": "Wolves", "Icon": 2, "League": 1, "Position": 11, "ItemsCount": 1,
             "IsOwn": true, "ClubPower": 0}]}})";
    };
    for (int hour = 0; hour < 60 && manager.IsActive(); ++hour) Skip(int64_t{60} * 60);
    ASSERT_TRUE(manager.IsPendingEventRewards());
    // Place 11 is past the last reward entry at 10, so the end is pending although there is
    // nothing to pay.
    ASSERT_FALSE(manager.PendingReward());
    const int64_t ended = manager.PendingRewardEventId();

    // The Continue, and the game ends before the server has the mark.
    manager.DispatchReward();
    save.Finish();
    hv::test::RunTicked(run, tick, 2);
    ASSERT_THAT(network.Sent(), Contains("topteam/rewards/status/set"));
    // The mark is lost and the made-up standings are removed, so the next start meets a server
    // that still has the tournament open and has only the outbox's record to close it with.
    network.queue.clear();
    network.answer = nullptr;

    const auto next = StartAgain(manager.GetSaveDTO(), outbox.GetSaveDTO());
    Settle();
    EXPECT_FALSE(next->manager.IsPendingEventRewards()) << "the mark sent again ends the tournament here";
    EXPECT_NE(next->manager.EventId(), ended);
    rewards::RewardsWindowData none;
    EXPECT_FALSE(next->manager.PresentReward(none));
    EXPECT_TRUE(inventory.granted.empty());
}

TEST_F(TopTeam, APrizeWhoseMarkFailedIsNeitherOfferedNorGrantedAgainAndTheMarkIsResent) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    network.mode = RoutedNetwork::Mode::Fail;
    manager.DispatchReward();
    Settle();
    const auto granted = inventory.granted;
    EXPECT_EQ(granted.at(GeneralItemId::Coin), 200);
    // The pending state ends with the grant, although the mark has failed.
    EXPECT_FALSE(manager.IsPendingEventRewards());

    // After a restart the server still lists the event as not handed out.
    TopTeamManager again;
    TopTeamDao againDao;
    const persistence::SaveRecord save = manager.GetSaveDTO();
    injector.Map<TopTeamDao>().ToValue(againDao);
    injector.Map<ITopTeamManager>().ToValue(again);
    injector.Inject(againDao);
    injector.Inject(again);
    again.ApplySaveDTO(save);
    again.EarlyInit();
    network.mode = RoutedNetwork::Mode::Up;
    // Far enough on for other tournaments to have come and gone, with the server answering again.
    Skip(3 * Day);
    again.RequestActivity();
    Settle();
    // Another tournament may well be pending by now, so only the combination with the ended
    // event's id is ruled out.
    EXPECT_FALSE(again.IsPendingEventRewards() && again.PendingRewardEventId() == ended);
    EXPECT_EQ(inventory.granted, granted);
    EXPECT_TRUE(state.database.Run("SELECT 1 FROM topteam_ledger WHERE event = ? AND dispatched = 0", {ended}).empty());
}

TEST_F(TopTeam, AClaimRunTwiceBeforeTheMarkAnswersGrantsThePrizeOnceAndTheNextTournamentIsAskedFor) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    network.Sent();

    manager.DispatchReward();
    manager.DispatchReward();  // The claim again, while the server's mark is still on its way.
    // Seen before Settle, so the first call has paid directly and the second has found the prize
    // already taken.
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 200}}));
    Settle();
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 200}}));
    EXPECT_FALSE(manager.IsPendingEventRewards());

    const std::vector<std::string> sent = network.Sent();
    const auto mark = std::ranges::find(sent, "topteam/rewards/status/set");
    ASSERT_NE(mark, sent.end());
    // Looks only at what was sent after the mark; an earlier request for the active tournament
    // would prove nothing.
    EXPECT_NE(std::find(mark, sent.end(), "topteam/active/get"), sent.end())
        << "once the prize is settled, the next tournament is asked for";
    EXPECT_TRUE(manager.IsActive());
    EXPECT_NE(manager.EventId(), ended);
}

// Every ask starts afresh and forgets the next tournament that the server told of; an ask made while the mark is on
// its way leaves the settled prize to ask again.
TEST_F(TopTeam, AnAskWhileTheMarkIsOnItsWayStillLeadsToTheNextTournamentOnceThePrizeSettles) {
    EndATournamentWonFirst();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    network.Sent();

    manager.DispatchReward();
    save.Finish();
    // Stops between sending the mark and its answer, so that the request below falls into exactly
    // that gap. Settle would let the answer arrive first.
    hv::test::RunTicked(run, tick, 2);
    ASSERT_THAT(network.Sent(), Contains("topteam/rewards/status/set"));
    manager.RequestActivity();  // As a connection that comes back does.
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    EXPECT_TRUE(manager.IsActive()) << "the settled prize asks for the next tournament";
    EXPECT_NE(manager.EventId(), ended);
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 200}}));
}

TEST_F(TopTeam, ThePrizeFollowsTheFinalStandingsThatAreFetchedWhenItBecomesPending) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    WinFarAhead();
    ASSERT_EQ(manager.LeaderboradPlace(), 1) << "the standings cached while it ran";
    // Once the tournament has ended, the server's final standings put the team second.
    network.answer = [this](const std::string& path) -> std::optional<std::string> {
        // Until the prize is pending the simulated server answers, which gives the cached first
        // place; after that these final standings replace it.
        if (path != "topteam/tournament/get" || !manager.IsPendingEventRewards()) return std::nullopt;
        return R"({"TopTeams": {"NumClansLeagueDown": 5, "NumClansLeagueUp": 3, "GroupId": 4, "Clans": [
            {"ClanId": "7000", "ClanName": "Wolves", "Icon": 2, "League": 1, "Position": 2, "ItemsCount": 400,
             "IsOwn": true, "ClubPower": 0},
            {"ClanId": "1", "ClanName": "Owls", "Icon": 1, "League": 1, "Position": 1, "ItemsCount": 500,
             "IsOwn": false, "ClubPower": 0}]}})";
    };
    for (int hour = 0; hour < 60 && manager.IsActive(); ++hour) Skip(int64_t{60} * 60);
    ASSERT_TRUE(manager.IsPendingEventRewards());
    EXPECT_EQ(manager.LeaderboradPlace(), 2);
    EXPECT_EQ(manager.PendingChestType(), rewards::ChestType::TopScores_2);
    manager.DispatchReward();
    Settle();
    // Place 2 pays 150 coins and one item with id 4; the cached first place would have paid 200
    // coins.
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 150}, {GeneralItemId{4}, 1}}));
}

TEST_F(TopTeam, LeavingTheTeamWithAPendingPrizeGivesItUp) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    Win(1);
    for (int hour = 0; hour < 60 && manager.IsActive(); ++hour) Skip(int64_t{60} * 60);
    ASSERT_TRUE(manager.IsPendingEventRewards());
    // Cleared before the event is raised, so whoever handles it already sees a player without a
    // team.
    team.teamId = 0;
    team.LeaveTeam.Invoke();
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    // Not only the prize is gone: the whole event is forgotten, and nothing has been paid.
    EXPECT_EQ(manager.EventId(), 0);
    EXPECT_TRUE(inventory.granted.empty());
}

TEST_F(TopTeam, PlacesAndLeaguesGiveChestsPromotionAndDemotion) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    ASSERT_TRUE(manager.MyTeamDto());
    struct Case {
        int place;
        rewards::ChestType chest;
        bool promote;
        bool demote;
    };
    // Place 3 has no reward entry of its own and still gives a chest, as does 10, while 11 lies
    // past the last entry. Three teams move up, so 3 is the last promoted place; 10 and 11 stay in
    // the league and 18 goes down.
    for (const Case& c :
         {Case{1, rewards::ChestType::TopScores_1, true, false}, Case{3, rewards::ChestType::TopScores_3, true, false},
          Case{10, rewards::ChestType::TopScores_4, false, false}, Case{11, rewards::ChestType::Unknown, false, false},
          Case{18, rewards::ChestType::Unknown, false, true}}) {
        // The accessor gives read access only, so the cast lets the test put the team at any place
        // without a new answer from the server for each case.
        auto& own = const_cast<std::optional<persistence::ClanDTO>&>(manager.MyTeamDto());
        own->Position = c.place;
        EXPECT_EQ(manager.PendingChestType(), c.chest) << c.place;
        EXPECT_EQ(manager.HasLeaguePromote(), c.promote) << c.place;
        EXPECT_EQ(manager.HasLeagueDemote(), c.demote) << c.place;
    }
    EXPECT_EQ(TopTeamUtil::GetLeagueIconByID(0), "LEAGUE_WOOD");
    EXPECT_EQ(TopTeamUtil::GetLeagueTextByID(7), "TXT_BRILLIANT_LEAGUE");
}

TEST_F(TopTeam, ASavedEventWhoseResultsWereSeenLoadsAsNoEvent) {
    // Seen results with no pending reward leave nothing to do, so the saved event is dropped and
    // the id becomes 0.
    manager.ApplySaveDTO(TopTeamSaveDTO{.EventId = 5, .EventExpireTS = 10, .HasSeenResults = true});
    EXPECT_EQ(manager.EventId(), 0);
    // The same save with a pending reward keeps its event, since the reward is still to be
    // settled.
    manager.ApplySaveDTO(
        TopTeamSaveDTO{.EventId = 5, .EventExpireTS = 10, .PendingRewardEventId = 5, .HasSeenResults = true});
    EXPECT_EQ(manager.EventId(), 5);
    EXPECT_TRUE(manager.IsPendingEventRewards());
}

TEST_F(TopTeam, AnIntroductionStoresTheEventInTheServerDictionary) {
    JoinTeam(7000, 3);
    manager.RequestActivity();
    Settle();
    // The dictionary stores an int, so the 64-bit event id is narrowed for the comparison.
    manager.ReportIntroduce();
    EXPECT_EQ(dictionary.values.at(persistence::ServerDictionaryConstants::TOP_TEAM_ACTIVE_EVENT_ID),
              static_cast<int>(manager.EventId()));
}

TEST_F(TopTeam, ALostRequestFreesItsKindOnceItsDeadlineHasPassed) {
    JoinTeam(7000, 3);
    network.mode = RoutedNetwork::Mode::Drop;
    // The request is sent but never answered, so from the manager's side it is still out.
    manager.RequestActivity();
    Settle();
    EXPECT_FALSE(manager.IsActive());
    network.mode = RoutedNetwork::Mode::Up;
    network.Sent();
    manager.RequestActivity();
    Settle();
    EXPECT_THAT(network.Sent(), Not(Contains("topteam/rewards/status/get")));  // Still out.
    // Moves the clock past the deadline; the ticks that follow give the game the chance to notice
    // it and free the request, so that the next ask is sent again.
    Clock::Skip(std::chrono::seconds(91));
    hv::test::RunTicked(run, tick, 3);
    manager.RequestActivity();
    Settle();
    EXPECT_TRUE(manager.IsActive());
}

}  // namespace
}  // namespace hv::events::test
