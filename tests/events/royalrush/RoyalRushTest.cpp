/*
 * Runs the rush's manager and DAO against a simulated server, clock, inventory and map, and checks
 * both what the manager reports and what the server's tables hold. A test usually asks for
 * activity, settles the traffic, wins steps and moves the clock until the prize is pending, then
 * claims it. Points wait in the manager until a report succeeds, and a prize is granted on the
 * claim itself, before the server's mark is answered. Much of the suite therefore cuts in between
 * these moments with failing answers, repeated claims or a restart from the save. The last tests
 * cover the helpers that prepare leaderboard rows, scroll positions and prize texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/leaderboard/ScrollToRow.hpp"
#include "events/leaderboard/ServerTexts.hpp"
#include "events/royalrush/RoyalRushDAO.hpp"
#include "events/royalrush/RoyalRushLeaderboardWindow.hpp"
#include "events/royalrush/RoyalRushManager.hpp"
#include "events/topteam/TopTeamLeaderboardWindow.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "tests/events/leaderboard/TeamEventsHarness.hpp"

namespace hv::events::test {
namespace {

using economy::GeneralItemId;
using testing::Contains;

// The first factor is 64 bits wide, so products such as `2 * Day` are computed in 64 bits too.
constexpr int64_t Day = int64_t{24} * 60 * 60;

// The world is the first base, so its injector, network and database exist before the DAO and the
// manager are built and outlive them both.
struct RoyalRush : TeamEventsWorld, testing::Test {
    // The configuration is in place before EarlyInit, and both objects are mapped before either is
    // injected, so each can be resolved while the other is injected. Only places 1, 2 and 20 have
    // a prize; the tests rely on the gap between them.
    RoyalRush() {
        localData.files["RoyalRush"] = R"({"enabled": true, "winTicketsCount": 10, "rewards": [
            {"position": 1, "rewards": [{"Id": 11, "Quantity": 500}]},
            {"position": 2, "rewards": [{"Id": 11, "Quantity": 300}]},
            {"position": 20, "rewards": [{"Id": 11, "Quantity": 5}]}]})";
        localData.files["RoyalRushLevelProgression"] = R"({"levelProgression": {"1": 700, "2": 707, "3": 714}})";
        injector.Map<RoyalRushDAO>().ToValue(dao);
        injector.Map<IRoyalRushManager>().ToValue(manager);
        injector.Inject(dao);
        injector.Inject(manager);
        manager.EarlyInit();
        manager.Init();
    }

    /// A won step of the rush, with its stars.
    void WinStep(int stars) {
        // The win counts for the rush only while the bridge names this game type, so type and
        // stars are set before ReportWin; Settle then lets the report reach the server.
        bridge.type = level::Zirur2GameType::RoyalRush;
        lastLevel.result.StarsToAdd = stars;
        manager.ReportWin(0);
        Settle();
    }

    void EndTheRush() {
        // Goes hour by hour and stops at the first hour with a prize pending, so the clock does
        // not run far into the time for claiming. After 60 hours it gives up silently, which is
        // why callers assert the pending prize themselves.
        for (int hour = 0; hour < 60 && !manager.IsPendingEventRewards(); ++hour) Skip(int64_t{60} * 60);
    }

    /// A rush whose first place pays 500 coins, won at the top and over, its prize pending.
    void EndARushWonAtTheTop() {
        // One win is worth 1000 points here instead of 10, enough for the single step below to put
        // the player first. The new file has to be published and EarlyInit run again before the
        // rush is asked for, because the constructor has already set the manager up with the old
        // values.
        localData.files["RoyalRush"] = R"({"enabled": true, "winTicketsCount": 1000, "rewards": [
            {"position": 1, "rewards": [{"Id": 11, "Quantity": 500}]}]})";
        Publish("RoyalRush");
        manager.EarlyInit();
        manager.RequestActivity();
        Settle();
        WinStep(3);
        EndTheRush();
    }

    int ServerPoints() {
        // SUM over an empty table yields NULL, which stands for no points reported yet.
        const Value sum = state.database.One("SELECT SUM(items) FROM royalrush_scores");
        return sum.IsNull() ? 0 : static_cast<int>(sum.AsInt64());
    }

    // Declared before the manager, so it is destroyed after it.
    RoyalRushDAO dao;
    RoyalRushManager manager;
};

TEST_F(RoyalRush, AtTheMapsEndTheFirstStepPlaysTheFirstLevelOfTheChain) {
    manager.RequestActivity();
    Settle();
    ASSERT_TRUE(manager.IsActive());
    // No step is won yet, so the index is 0 and the level comes from key "1" of the chain: 700.
    EXPECT_EQ(manager.RealLevelIndex(), 700);
    EXPECT_GT(bridge.maxLevelCalls, 0);
    ASSERT_TRUE(manager.Leaderboard());
    EXPECT_EQ(manager.Leaderboard()->size(), 20u);
    // Exactly one of the 20 rows is the player's own; the names must arrive as Base64, which the
    // row builder decodes for display.
    EXPECT_EQ(std::ranges::count_if(*manager.Leaderboard(), &persistence::RoyalRushPlayerDTO::IsOwn), 1);
    for (const auto& row : *manager.Leaderboard()) EXPECT_TRUE(CryptoHelper::IsBase64(row.Name)) << row.Name;
}

// The same request as in the test above, but made from the Game state: the rush becomes active
// while the bridge's level choice stays untouched.
TEST_F(RoyalRush, ARushTakenUpDuringALevelLeavesTheLevelBeingPlayedAlone) {
    states.current = &game::GameState::Game;
    manager.RequestActivity();
    Settle();
    ASSERT_TRUE(manager.IsActive());
    // The map's Play chooses the rush's level when the player is back (in the map's test above, adoption does).
    EXPECT_EQ(bridge.maxLevelCalls, 0);
}

TEST_F(RoyalRush, AWonStepSendsPointsStarsAndTheStepAndALossChangesNothing) {
    manager.RequestActivity();
    Settle();
    WinStep(2);
    EXPECT_EQ(manager.LevelIndex(), 1);
    // Index 1 reads key "2" of the chain, hence 707.
    EXPECT_EQ(manager.RealLevelIndex(), 707);
    EXPECT_TRUE(manager.IsNeedToAnimateProgressIcon);
    const auto score = state.database.Run("SELECT items, stars, level FROM royalrush_scores");
    ASSERT_EQ(score.size(), 1u);
    // The 10 is `winTicketsCount`, the 2 the stars of this win, and the 1 the step index reached
    // after it.
    EXPECT_EQ(score[0][0].AsInt64(), 10);
    EXPECT_EQ(score[0][1].AsInt64(), 2);
    EXPECT_EQ(score[0][2].AsInt64(), 1);
    EXPECT_EQ(manager.TicketsToReport(), 0);

    manager.ReportLose(0);
    Settle();
    EXPECT_EQ(manager.LevelIndex(), 1);
    EXPECT_EQ(ServerPoints(), 10);

    // Both the bridge and the last result are switched to Normal, so nothing about this win still
    // points to the rush.
    bridge.type = level::Zirur2GameType::Normal;  // A regular level counts nothing.
    lastLevel.result.LastGameMode = level::Zirur2GameType::Normal;
    manager.ReportWin(0);
    Settle();
    EXPECT_EQ(ServerPoints(), 10);
}

TEST_F(RoyalRush, OpenMapLevelsAnnounceTheRushAndPassingThemStartsIt) {
    mapManager.open = map::MapPointProgress{};
    manager.RequestActivity();
    Settle();
    EXPECT_FALSE(manager.IsActive());
    EXPECT_TRUE(manager.NeedShowAnnounce());
    mapManager.open.reset();
    // No new request and no Settle lie between the reset and this check: the answer follows the
    // state of the map at the moment of the call.
    EXPECT_TRUE(manager.IsActive());
    EXPECT_FALSE(manager.NeedShowAnnounce());
}

TEST_F(RoyalRush, PointsWonWhileAReportIsOutAreKeptAndAFailedReportKeepsAll) {
    manager.RequestActivity();
    Settle();
    bridge.type = level::Zirur2GameType::RoyalRush;
    // No Settle between the two wins, so the first report with its 10 points is still unanswered
    // when the second win adds 10 more. The answer clears only what was sent, which leaves 10.
    manager.ReportWin(0);
    manager.ReportWin(0);
    Settle();
    EXPECT_EQ(ServerPoints(), 10);
    EXPECT_EQ(manager.TicketsToReport(), 10);

    network.mode = RoutedNetwork::Mode::Garbage;
    // The 10 points left over and the 10 of this win make 20, all kept because the report gets no
    // usable answer.
    WinStep(0);
    EXPECT_EQ(manager.TicketsToReport(), 20);
    network.mode = RoutedNetwork::Mode::Up;
    manager.RequestActivity();
    Settle();
    // The 10 from the first report and the 20 resent by the new request: nothing is lost or
    // counted twice. The step index advanced with each of the three wins, whatever became of their
    // reports.
    EXPECT_EQ(ServerPoints(), 30);
    EXPECT_EQ(manager.TicketsToReport(), 0);
    EXPECT_EQ(manager.LevelIndex(), 3);
}

TEST_F(RoyalRush, TheFinalPlacesPrizeIsClaimedOnceEvenWhenItsMarkFails) {
    EndARushWonAtTheTop();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    ASSERT_TRUE(manager.Leaderboard());
    EXPECT_EQ(manager.LeaderboradPlace(), 1);
    EXPECT_EQ(manager.ChestType(), rewards::ChestType::RoyalRush_1);

    network.mode = RoutedNetwork::Mode::Fail;
    // The mark fails, yet the prize is granted and no longer pending: paying the player does not
    // depend on the server's answer.
    manager.DispatchReward();
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    const auto granted = inventory.granted;
    EXPECT_EQ(granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 500}}));

    // The server still lists the rush as not handed out; a restarted game resends the mark and grants nothing.
    const persistence::SaveRecord save = manager.GetSaveDTO();
    RoyalRushDAO againDao;
    RoyalRushManager again;
    injector.Map<RoyalRushDAO>().ToValue(againDao);
    // Mapping the new pair replaces the old one for later lookups, so the second manager works
    // with its own DAO and knows of the claim only through the save.
    injector.Map<IRoyalRushManager>().ToValue(again);
    injector.Inject(againDao);
    injector.Inject(again);
    again.ApplySaveDTO(save);
    again.EarlyInit();
    again.Init();
    network.mode = RoutedNetwork::Mode::Up;
    Skip(2 * Day);
    again.RequestActivity();
    Settle();
    EXPECT_NE(again.PendingRewardEventId(), ended);
    EXPECT_EQ(inventory.granted, granted);
    // No undispatched ledger row for the ended rush means that the resent mark has arrived.
    EXPECT_TRUE(
        state.database.Run("SELECT 1 FROM royalrush_ledger WHERE event = ? AND dispatched = 0", {ended}).empty());
}

TEST_F(RoyalRush, AClaimRunTwiceBeforeTheMarkAnswersGrantsThePrizeOnceAndTheNextRushIsAskedFor) {
    EndARushWonAtTheTop();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    // Reading the list of sent requests also empties it, so the check below sees only what the
    // claim causes.
    network.Sent();

    manager.DispatchReward();
    manager.DispatchReward();  // The claim again, while the server's mark is still on its way.
    // Checked before Settle, when no answer can have come yet: the first call pays at once and the
    // second adds nothing.
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 500}}));
    Settle();
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 500}}));
    EXPECT_FALSE(manager.IsPendingEventRewards());

    const std::vector<std::string> sent = network.Sent();
    const auto mark = std::ranges::find(sent, "royalrush/rewards/status/set");
    ASSERT_NE(mark, sent.end());
    // The search starts at the mark, so a status request sent before it would not satisfy the
    // check.
    EXPECT_NE(std::find(mark, sent.end(), "royalrush/status/get"), sent.end())
        << "once the prize is settled, the next rush is asked for";
    EXPECT_TRUE(manager.IsActive());
    EXPECT_NE(manager.EventId(), ended);
}

// Every ask starts afresh and forgets the next rush that the server told of; an ask made while the mark is on its way
// leaves the settled prize to ask again.
TEST_F(RoyalRush, AnAskWhileTheMarkIsOnItsWayStillLeadsToTheNextRushOnceThePrizeSettles) {
    EndARushWonAtTheTop();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    const int64_t ended = manager.PendingRewardEventId();
    network.Sent();

    manager.DispatchReward();
    // The mark leaves only after the save is written. Two ticks are enough to send it but not to
    // have it answered, which is the moment this test needs; Settle would run past it.
    save.Finish();
    hv::test::RunTicked(run, tick, 2);
    ASSERT_THAT(network.Sent(), Contains("royalrush/rewards/status/set"));
    manager.RequestActivity();  // As a connection that comes back does.
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    EXPECT_TRUE(manager.IsActive()) << "the settled prize asks for the next rush";
    EXPECT_NE(manager.EventId(), ended);
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 500}}));
}

TEST_F(RoyalRush, ThePrizeFollowsTheFinalLeaderboardThatIsFetchedWhenItBecomesPending) {
    manager.RequestActivity();
    Settle();
    WinStep(3);
    ASSERT_EQ(manager.LeaderboradPlace(), 20) << "the leaderboard cached while it ran";
    // Once the rush has ended, the server's final leaderboard puts the player second.
    network.answer = [this](const std::string& path) -> std::optional<std::string> {
        // The made-up leaderboard is served only once the prize is pending. Every other request
        // gets nullopt and is answered by the simulated server as usual.
        if (path != "royalrush/leaderboard/get" || !manager.IsPendingEventRewards()) return std::nullopt;
        return R"({"Players": [
            {"Id": "x", "Name": "", "Position": 1, "GroupID": 3, "ItemsCount": 90, "IsOwn": false},
            {"Id": "player-1", "Name": "", "Position": 2, "GroupID": 3, "ItemsCount": 13, "IsOwn": true}]})";
    };
    EndTheRush();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    EXPECT_EQ(manager.LeaderboradPlace(), 2);
    EXPECT_EQ(manager.ChestType(), rewards::ChestType::RoyalRush_2);
    manager.DispatchReward();
    Settle();
    // 300 coins belong to place 2; the cached place 20 would have paid 5.
    EXPECT_EQ(inventory.granted, (std::map<GeneralItemId, int>{{GeneralItemId::Coin, 300}}));
}

TEST_F(RoyalRush, AnEventWithoutAPendingListHasNothingPendingAndRunsAsLongAfterItsArrivalAsItSays) {
    network.Sent();
    network.answer = [](const std::string& path) -> std::optional<std::string> {
        if (path != "royalrush/status/get") return std::nullopt;
        return R"({"Events": [{"EventId": 9, "SecondsLeft": 100, "TimeToGetReward": 100}]})";
    };
    // Starts at -1, so the 0 expected below proves that the callback ran and reported no pending
    // event.
    int64_t pending = -1;
    dao.GetEventRewards([&pending](int64_t id) { pending = id; });
    Settle();
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(std::ranges::count(network.Sent(), "royalrush/status/get"), 1) << "asked once, not for ever";
    EXPECT_TRUE(dao.HasNewEvent());
    // The event said it had 100 seconds left, so 101 seconds after its arrival it no longer counts
    // as new.
    Clock::Skip(std::chrono::seconds(101));
    EXPECT_FALSE(dao.HasNewEvent());
}

TEST_F(RoyalRush, AfterTheClaimTheNextRushStartsFromItsFirstStep) {
    manager.RequestActivity();
    Settle();
    WinStep(1);
    EndTheRush();
    ASSERT_TRUE(manager.IsPendingEventRewards());
    manager.DispatchReward();
    Settle();
    EXPECT_FALSE(manager.IsPendingEventRewards());
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.LevelIndex(), 0);
    EXPECT_EQ(manager.RealLevelIndex(), 700);
}

TEST_F(RoyalRush, PlayersBelowLevelTwoOrWithAnotherEpisodeAheadNeverAsk) {
    player.level = 1;
    manager.RequestActivity();
    Settle();
    // An empty list shows that the manager holds the request back itself and does not rely on a
    // refusal from the server.
    EXPECT_TRUE(network.Sent().empty());
    player.level = 40;
    mapProgress.lastEpisode = false;
    // Level 40 passes the level condition, so only the unfinished episodes can be what stops the
    // ask that a level-up might bring.
    player.OnLevelUpEvent.Invoke();
    Settle();
    EXPECT_TRUE(network.Sent().empty());
    EXPECT_FALSE(manager.IsAvailable());
}

TEST_F(RoyalRush, PlacesGiveChestsOnlyWhereThereIsAPrize) {
    ASSERT_TRUE(manager.GetChestIcon(1));
    EXPECT_EQ(manager.GetChestIcon(1)->Name(), "ICON_BOX_01");
    ASSERT_TRUE(manager.GetChestIcon(20));
    EXPECT_EQ(manager.GetChestIcon(20)->Name(), "ICON_BOX_04");
    // Place 7 lies between the prized places 2 and 20 and gets nothing: an entry here stands for
    // its own place and not for a range.
    EXPECT_EQ(manager.GetChestIcon(7), nullptr);
    EXPECT_FALSE(manager.PositionPrize(7));
}

}  // namespace
}  // namespace hv::events::test

namespace hv::events::test {
namespace {

TEST_F(RoyalRush, RowsRenumberTiesKeepServerFramesAndNameTheNamelessByTheirServerPlaceInTheLanguage) {
    // The server's places tie at 1 and then jump to 20 and 21, and the names cover Base64, plain
    // text, an invalid byte and empty ones, both for another player and for the player's own row.
    const std::vector<persistence::RoyalRushPlayerDTO> sent = {
        {"a", CryptoHelper::ToBase64("Zoë"), 1, 3, 50, false},
        {"b", "<b>Bold</b>", 1, 3, 50, true},
        {"c", "", 3, 3, 20, false},
        {"d", std::string("Bad\xff", 4), 20, 3, 1, false},
        {"e", "", 21, 3, 0, true},
    };
    std::vector<std::string> sprites;
    const auto rows = RoyalRushRows(
        sent, manager,
        [&](const std::string& name) {
            sprites.push_back(name);
            return shell::AsyncSpritePtr();
        },
        [](int place) { return "Spieler " + std::to_string(place); }, "Du");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Name, "Zoë");
    EXPECT_EQ(rows[1].Name, "<b>Bold</b>");  // Shown as it stands, on a label without markup.
    EXPECT_EQ(rows[2].Name, "Spieler 3");
    // The byte 0xFF is not valid UTF-8 and becomes the replacement character U+FFFD, written here
    // as its three bytes.
    EXPECT_EQ(rows[3].Name, "Bad\xEF\xBF\xBD");
    EXPECT_EQ(rows[4].Name, "Du") << "the player's own row without a name";
    EXPECT_EQ(rows[1].Position, 2);
    EXPECT_EQ(rows[2].Position, 3);
    // Frames follow the server's place, so both rows tied at 1 get the first frame although the
    // second is renumbered to 2.
    EXPECT_EQ(std::ranges::count(sprites, "TOP_FIRST"), 2);
    EXPECT_EQ(std::ranges::count(sprites, "TOP_THIRD"), 1);
    EXPECT_EQ(std::ranges::count(sprites, "RR_PLACEHOLDER_YELOW"), 2);
    // The row is fourth in the list, and place 4 has no prize, so the prize must have been looked
    // up by the server's place 20.
    EXPECT_EQ(rows[3].RewardItems.size(), 1u);  // Place 20 has a prize in this configuration.
    EXPECT_TRUE(rows[2].RewardItems.empty());
}

TEST(TeamEventWindows, ScrollPositionsAndPrizeIndexes) {
    // The position runs from 1 at the first row to 0 at the last: row 2 with last row 4 gives 1 -
    // 2/4 = 0.5. A lone row would divide zero by zero, so it is a case of its own.
    EXPECT_FLOAT_EQ(VerticalPositionOf(0, 0), 1);  // The only row: the list stays at its start.
    EXPECT_FLOAT_EQ(VerticalPositionOf(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(VerticalPositionOf(4, 4), 0);
    const std::optional<std::vector<economy::RewardPair>> prize =
        std::vector<economy::RewardPair>{{GeneralItemId::Coin, 5}};
    EXPECT_EQ(GetPrizeIndex(prize, 1), 0);
    EXPECT_EQ(GetPrizeIndex(prize, 2), 1);
    EXPECT_EQ(GetPrizeIndex(prize, 7), 2);
    // Both a missing prize and an empty list of rewards give -1, even for first place.
    EXPECT_EQ(GetPrizeIndex(std::nullopt, 1), -1);
    EXPECT_EQ(GetPrizeIndex(std::vector<economy::RewardPair>(), 1), -1);
    // Each reward becomes a sprite and its count, followed by two spaces; without a prize the
    // title stands alone, with no size tag.
    EXPECT_EQ(TopTeamRewardHintText("Prize:", std::vector<economy::RewardPair>{{GeneralItemId::Coin, 50},
                                                                               {GeneralItemId::BombBooster, 2}}),
              "Prize:  <size=50> <sprite=7>x50  <sprite=1>x2  </size>");
    EXPECT_EQ(TopTeamRewardHintText("Prize:", std::nullopt), "Prize:");
    EXPECT_EQ(PlainText("<b>Owls\xff"), "<b>Owls\xEF\xBF\xBD") << "a team's name as it stands";
}

}  // namespace
}  // namespace hv::events::test
