/*
 * Drives the ticket league's manager through whole event cycles with the server, player, map and
 * clock under the test's control. A test calls the manager, which leaves its requests pending in
 * the fake DAO, and then answers them by hand. The rewards status comes first, because the
 * activity request goes out after that answer. The managers built within one test share the
 * fixture's DAO, dictionary and outbox, so a restart of the game is played by feeding one
 * manager's save into a new one. The last two tests need no manager: they check how a league is
 * padded and ranked, and which ended event is picked as waiting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "contracts/requests/TopScoresRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "platform/core/Time.hpp"
#include "stubs/ICDNManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRuntimeSaveManager.hpp"
#include "stubs/ITopScoresDAO.hpp"
#include "tests/support/FakeDictionary.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::events {
namespace {

using economy::GeneralItemId;
using persistence::TopScoresLeague;
using persistence::TopScoresLeaguePlayer;
using persistence::TopScoresRewardsMap;

// The gaps in these numbers matter to the tests. Rewards have rows for places 1, 2 and 4, so place
// 3 has no row of its own, while place 11 lies past maxRewardedPosition. The best cup is worth 40
// tickets, which is also the most sent in one report.
constexpr char Config[] = R"({"enabled": true, "startLevel": 12, "maxRewardedPosition": 10,
  "cups": [{"id": 1, "cup": "GoldenCup", "ticketsCount": 40, "attempts": 1},
           {"id": 2, "cup": "SilverCup", "ticketsCount": 25, "attempts": 2},
           {"id": 3, "cup": "BronzeCup", "ticketsCount": 15, "attempts": 3},
           {"id": 4, "cup": "CrystalCup", "ticketsCount": 5, "attempts": 4}],
  "rewards": [{"position": 1, "rewards": [{"id": "Coin", "count": 500}]},
              {"position": 2, "rewards": [{"id": "Coin", "count": 300}]},
              {"position": 4, "rewards": [{"id": "Coin", "count": 100}]}],
  "playersPerLeagueGroup": 50, "rewardOverdueTime": 0})";

/// Holds each request until the test answers it; a kind still out drops the next call, as the real one does.
struct Dao : ITopScoresDAOStub {
    // A filled slot stands for a request still out. The received checks below read the same slot,
    // so they turn true again as soon as Answer empties it.
    void GetEventActivity(std::function<void(int64_t, int64_t)> callback) override {
        if (!activity) activity = std::move(callback);
    }
    bool IsEventActivityReceived() const override { return !activity; }
    void SetEventActivity() override { ++dictionarySends; }
    // A call made while a report is out returns before it is recorded, so sentTickets lists just
    // the reports that went out, and a test can tell a dropped report from a sent one.
    void AddTickets(int64_t eventId, int count, std::function<void(int, int)> callback) override {
        if (tickets) return;
        sentTickets.push_back(count);
        tickets = std::move(callback);
    }
    void GetEventRewards(std::function<void(const std::optional<TopScoresRewardsMap>&)> callback) override {
        if (!rewards) rewards = std::move(callback);
    }
    bool IsEventRewardsReceived() const override { return !rewards; }
    // Unlike the other kinds, a mark is counted even when it brings no callback or when another is
    // still out. The callback already held stays in place, and that of the later mark is
    // discarded.
    void SetRewardsDispatched(const std::string& requestId, std::function<void(bool, bool)> callback) override {
        ++marks;
        markIds.push_back(requestId);
        if (callback && !dispatched) dispatched = std::move(callback);
    }
    // A later league request replaces the one before it instead of being dropped.
    void GetLeague(int64_t, std::function<void(const std::optional<TopScoresLeague>&)> callback) override {
        league = std::move(callback);
    }

    // Plays the server's reply to one pending request. The slot is emptied before the callback
    // runs, because the callback may send the next request of the same kind: a ticket answer with
    // 40 tickets left reports them at once, and a slot still full would drop that report. The
    // assertion ends this helper alone, so the test itself goes on after a failure here.
    template <class F, class... Args>
    static void Answer(F& pending, Args&&... args) {
        auto callback = std::exchange(pending, nullptr);
        ASSERT_TRUE(callback) << "no such request is out";
        callback(std::forward<Args>(args)...);
    }

    std::function<void(int64_t, int64_t)> activity;
    std::function<void(int, int)> tickets;
    std::function<void(const std::optional<TopScoresRewardsMap>&)> rewards;
    // (true, true) is a mark the server accepted; (false, false) is one that was aborted, after
    // which the ended event goes on waiting.
    std::function<void(bool isDone, bool isAnswered)> dispatched;
    /// The outbox's request id of each mark sent.
    std::vector<std::string> markIds;
    // The manager reads the player's final place from this answer when the results are closed
    // without a collect.
    std::function<void(const std::optional<TopScoresLeague>&)> league;
    std::vector<int> sentTickets;
    int dictionarySends = 0;
    int marks = 0;
};

struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    // Above the config's startLevel of 12, so the event is available unless a test lowers it.
    int level = 20;
};

struct LastLevel : level::ILastLevelResultManagerStub {
    // Handed out by reference, so a test changes the game mode in the result field and the manager
    // sees it at its next report.
    level::LevelResult& Result() override { return result; }
    int Level() const override { return level; }
    int FirstCompletionAttempts() const override { return firstCompletionAttempts; }
    level::LevelResult result;
    int level = 30;
    // Zero means that the level had not been completed before; any other value makes a win or loss
    // on it count for nothing.
    int firstCompletionAttempts = 0;
};

struct Cdn : persistence::ICDNManagerStub {
    bool NeedResetEventCache(persistence::EventType, const std::string&) const override { return false; }
};

/// A save that cannot be written, so that the outbox sends its requests at once.
struct NoSave : persistence::IRuntimeSaveManagerStub {
    bool SaveAtOnce(persistence::SaveDone) override { return false; }
};

struct Grants : economy::IInventoryManagerStub {
    void Add(GeneralItemId item, int count, bool, const economy::OptionalMovement&) override {
        grants.push_back({item, count});
    }
    std::vector<persistence::RewardItem> grants;
};

/// The league's own logic, granting into a list.
struct League final : TopScoresManager {
    // The answers from here to SetNickName are fixed or empty. No test here calls them; the tests
    // exercise the logic inherited from the base class.
    bool IsIconAvailable() const override { return false; }
    bool IsPreLevelWarningAvailable() const override { return false; }
    std::string PreLevelWarningResourceId() const override { return {}; }
    std::optional<level::WarningData> PreLevelLoseWarningData() override { return {}; }
    game::LocalesCategory PreLevelLocalesCategory() const override { return {}; }
    tutorials::HintType PreLevelType() const override { return {}; }
    bool IsCloseByClickAvailable() const override { return false; }
    shell::UILayer Layer() const override { return {}; }
    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return {}; }
    std::optional<level::WarningData> LoseWarningData() override { return {}; }
    game::LocalesCategory LocalesCategory() const override { return {}; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 1; }
    bool IsProgressEventAvailable() const override { return false; }
    level::ProgressEventType ProgressEventType() const override { return {}; }
    shell::AsyncSpritePtr Icon() override { return {}; }
    int EventProgress() const override { return 0; }
    std::string IsNickNameValid(const std::string&) override { return {}; }
    void SetNickName(const std::string&) override {}

    // The place plays no part here: the base class has already chosen the reward row by the time
    // this is called, so the list shows which row it chose.
    void DispatchRewardToInventory(const TopScoresConfig::Reward& reward, int position) override {
        for (const auto& pair : reward.rewards) granted.push_back({pair.id, pair.count});
    }
    void ScheduleRequestActivity() override { ++plans; }
    // Records the delay instead of starting a timer, so a retry happens when the test calls
    // RequestActivity itself.
    void ScheduleRetry(int64_t seconds) override { retries.push_back(seconds); }

    std::vector<persistence::RewardItem> granted;
    int plans = 0;
    std::vector<int64_t> retries;
};

// Wires one manager to the fakes. Members are destroyed in reverse order of declaration, so the
// league, declared last, goes before the injector, the outbox and the fakes it was given.
class GoldenTicket : public testing::Test {
protected:
    GoldenTicket() {
        // The config has to be in place before EarlyInit, which reads it; a test that changes it
        // must call EarlyInit again.
        localData.files["TopScores"] = Config;
        injector.Map<ITopScoresDAO>().ToValue(dao);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<IServerDictionaryManager>().ToValue(dictionary);
        injector.Map<persistence::ICDNManager>().ToValue(cdn);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector.Map<persistence::IOutbox>().ToValue(outbox);
        // The outbox is the real class and has dependencies of its own, so it is injected after
        // the save manager is mapped.
        injector.Inject(outbox);
        injector.Inject(league);
        league.EarlyInit();
        league.ApplySaveDTO({});
    }

    /// The server names event 7, running for a day; the player has entered it.
    void Running(int64_t eventId = 7) {
        league.RequestActivity();
        // The dictionary holds the id of the event the player has entered. Writing it here, before
        // the activity answer, makes the event count as joined without ReportIntroduce, so
        // dictionarySends stays at 0.
        dictionary.values[TopScoresManager::ActiveEventKey] = static_cast<int>(eventId);
        // An empty map says that no ended event has rewards, which differs from nullopt, a failed
        // request.
        Dao::Answer(dao.rewards, TopScoresRewardsMap{});
        Dao::Answer(dao.activity, eventId, int64_t{24} * 3600);
        ASSERT_TRUE(league.IsActive());
    }

    /// The event is over and its rewards wait.
    void Ended(int64_t eventId, const TopScoresRewardsMap& status) {
        // Running gives the event 24 hours, so 25 hours puts its end in the past.
        Clock::Skip(std::chrono::hours(25));
        league.RequestActivity();
        Dao::Answer(dao.rewards, status);
        // Event id 0 means that no event is running, which leaves the ended one as the subject of
        // the rewards status.
        Dao::Answer(dao.activity, int64_t{0}, int64_t{0});
    }

    test::TestRun run;
    Dao dao;
    test::FakeLocalData localData;
    Player player;
    test::FakeDictionary dictionary;
    Cdn cdn;
    LastLevel lastLevel;
    NoSave save;
    persistence::Outbox outbox;
    Injector injector;
    League league;
};

// A map whose last level index is 29, that is, 30 levels. One object serves both map interfaces,
// and the casts at its use pick the interface to be mapped.
struct MapEnd : map::IMapMetaManagerStub, map::IMapProgressManagerStub {
    int MaxLevelIndexInGame() const override { return 29; }
    bool IsMaxLevelInGame() const override { return isLastWon; }
    bool isLastWon = false;
};

TEST_F(GoldenTicket, AtTheMapsEndALeagueNotJoinedIsSatOutAndOneJoinedPlaysOn) {
    MapEnd map;
    injector.Map<map::IMapMetaManager>().ToValue(static_cast<map::IMapMetaManager&>(map));
    injector.Map<map::IMapProgressManager>().ToValue(static_cast<map::IMapProgressManager&>(map));
    // The fixture's own league was injected before the map fakes were mapped, so the test builds
    // another one after them.
    League atTheEnd;
    injector.Inject(atTheEnd);
    atTheEnd.EarlyInit();
    atTheEnd.ApplySaveDTO({});
    // Levels 29 and 30 of 30 are still to win: the league is worth joining.
    player.level = 28;
    atTheEnd.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{});
    Dao::Answer(dao.activity, int64_t{7}, int64_t{24} * 3600);
    EXPECT_TRUE(atTheEnd.IsActive());

    // Only the last is left: the next league is not offered and earns nothing, and its end is still awaited.
    player.level = 29;
    Clock::Skip(std::chrono::hours(25));
    atTheEnd.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{});
    Dao::Answer(dao.activity, int64_t{8}, int64_t{24} * 3600);
    EXPECT_FALSE(atTheEnd.IsActive());
    EXPECT_EQ(atTheEnd.EventId(), 0);
    EXPECT_FALSE(atTheEnd.IsExpired());
    atTheEnd.ReportWin(29);
    EXPECT_TRUE(dao.sentTickets.empty());

    // One joined before, as on another device, plays on.
    Clock::Skip(std::chrono::hours(25));
    map.isLastWon = true;
    // The dictionary already names event 9 when the activity answer brings it, which marks it as
    // joined. With event 8 it still held no matching id, and that event was turned down.
    dictionary.values[TopScoresManager::ActiveEventKey] = 9;
    atTheEnd.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{});
    Dao::Answer(dao.activity, int64_t{9}, int64_t{24} * 3600);
    EXPECT_TRUE(atTheEnd.IsActive());
    EXPECT_TRUE(atTheEnd.IsIntroduced());
}

TEST_F(GoldenTicket, AFirstTryWinEarnsTheGoldCupAndAWinAfterALossTheSilver) {
    Running();
    league.ReportWin(30);
    EXPECT_EQ(dao.sentTickets, (std::vector{40}));
    // The first value is the number of tickets not taken and the second the new place. Here all 40
    // were taken and the place moves from the starting 50 to 31; (40, 0) would be a failure.
    Dao::Answer(dao.tickets, 0, 31);
    EXPECT_EQ(league.PlayerPosition(), 31);
    EXPECT_EQ(league.PreviousPlayerPosition(), 50);
    EXPECT_EQ(league.State(), TopScoresInitialState::AfterGame);

    lastLevel.level = 31;
    // The loss is the first attempt at level 31, so the next try is the second and plays for the
    // silver cup, worth 25. The win must pick its cup before it adds its own attempt: counted
    // afterwards, it would be the third and earn bronze.
    league.ReportLose(31);
    EXPECT_EQ(league.PendingCup(), TopScoresCup::SilverCup);
    league.ReportWin(31);
    EXPECT_EQ(dao.sentTickets, (std::vector{40, 25}));
    EXPECT_EQ(league.CompletedCup(), TopScoresCup::SilverCup) << "the win registered its attempt after counting";

    // From here on the level counts as completed before, so neither the win nor the loss is added.
    // The attempts stay at 2, the earlier loss and the win after it.
    lastLevel.firstCompletionAttempts = 2;
    league.ReportWin(31);
    league.ReportLose(31);
    EXPECT_EQ(dao.sentTickets.size(), 2u) << "a level completed before earns nothing";
    EXPECT_EQ(league.LevelsAttempts().at(31), 2);
}

// The steps of a royal rush replay levels of the map, every one of them won before, though their result starts from
// no record of the level.
TEST_F(GoldenTicket, ARoyalRushStepIsNoNewLevelAndEarnsNoTickets) {
    Running();
    // FirstCompletionAttempts stays 0, so by that measure levels 500 and 507 look new. The game
    // mode alone keeps them from earning tickets.
    lastLevel.result.LastGameMode = level::Zirur2GameType::RoyalRush;
    lastLevel.level = 500;
    league.ReportLose(500);
    league.ReportWin(500);
    lastLevel.level = 507;
    league.ReportWin(507);
    EXPECT_TRUE(dao.sentTickets.empty());
    EXPECT_EQ(league.TicketsToVisualize, 0);
    EXPECT_FALSE(league.LevelsAttempts().contains(500)) << "a step's loss is no attempt at a new level";

    lastLevel.result.LastGameMode = level::Zirur2GameType::Normal;
    lastLevel.level = 2619;
    league.ReportWin(2619);
    EXPECT_EQ(dao.sentTickets, (std::vector{40})) << "a new level of the map still counts";
}

TEST_F(GoldenTicket, AttemptsPastEveryCupEarnTheLastCup) {
    Running();
    // Six losses make the next try the seventh, while the cups end at attempt 4. The choice stops
    // at the last cup and its 5 tickets instead of finding none.
    for (int i = 0; i < 6; ++i) league.ReportLose(30);
    EXPECT_EQ(league.PendingCup(), TopScoresCup::CrystalCup);
    EXPECT_EQ(league.PendingCupTicketsCount(), 5);
}

TEST_F(GoldenTicket, TicketsWonWhileAReportIsOutAreKeptAndAFailedReportKeepsThemAll) {
    Running();
    league.ReportWin(30);
    lastLevel.level = 31;
    league.ReportWin(31);  // Dropped as a request; its tickets wait.
    EXPECT_EQ(league.TicketsToReport(), 80);
    // Two wins gave 40 + 40 = 80 tickets, of which the report carried 40. Its success takes off
    // those 40, not the whole 80, so the tickets won in the meantime survive and fill the next
    // report.
    Dao::Answer(dao.tickets, 0, 20);
    EXPECT_EQ(league.TicketsToReport(), 40) << "only what was sent is taken off";
    EXPECT_EQ(dao.sentTickets, (std::vector{40, 40})) << "the rest goes at once";
    // The second report fails with all 40 left. The 0 that comes with a failure is no place, so
    // the position must stay at 20.
    Dao::Answer(dao.tickets, 40, 0);
    EXPECT_EQ(league.TicketsToReport(), 40);
    EXPECT_EQ(league.PlayerPosition(), 20) << "a failure leaves the place";
}

TEST_F(GoldenTicket, TicketsOfSeveralLevelsGoTheBestCupsWorthAtATime) {
    Running();
    league.ReportWin(30);
    // After this failure and another win 80 tickets wait, but a report carries at most the best
    // cup's 40. So 80 goes out as 40 and then 40, which with the failed one makes three reports.
    Dao::Answer(dao.tickets, 40, 0);  // Failed: all of them wait.
    lastLevel.level = 31;
    league.ReportWin(31);
    EXPECT_EQ(league.TicketsToReport(), 80);
    EXPECT_EQ(dao.sentTickets, (std::vector{40, 40})) << "the server takes no more than a level gives";
    Dao::Answer(dao.tickets, 0, 3);
    EXPECT_EQ(dao.sentTickets, (std::vector{40, 40, 40})) << "the rest follows at once";
    Dao::Answer(dao.tickets, 0, 2);
    EXPECT_EQ(league.TicketsToReport(), 0);
    EXPECT_EQ(league.PlayerPosition(), 2);
}

TEST_F(GoldenTicket, AnActivityAnswerForANewEventStartsAtPlaceFiftyAndFollowsTheDictionary) {
    Running();
    // A place other than 50, so that the reset for the new event can be seen.
    league.SetPlayerPosition(3);
    Clock::Skip(std::chrono::hours(25));
    league.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{});
    Dao::Answer(dao.activity, int64_t{8}, int64_t{3600});
    EXPECT_EQ(league.EventId(), 8);
    EXPECT_EQ(league.PlayerPosition(), 50);
    EXPECT_FALSE(league.IsIntroduced()) << "the dictionary holds the old event";
    league.ReportIntroduce();
    EXPECT_EQ(dictionary.values[TopScoresManager::ActiveEventKey], 8);
    EXPECT_EQ(dao.dictionarySends, 1);

    const int64_t expire = league.EventExpireTS();
    // Event 8 was given one hour, so it has expired when the empty answer arrives. Its id and its
    // end time are both kept, and the next request can still ask about its rewards.
    Clock::Skip(std::chrono::hours(2));
    league.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{});
    Dao::Answer(dao.activity, int64_t{0}, int64_t{0});
    EXPECT_EQ(league.EventId(), 8) << "an empty answer keeps the event";
    EXPECT_EQ(league.EventExpireTS(), expire);
}

TEST_F(GoldenTicket, AnEndedEventWhosePrizeCouldNotBeAskedForStaysAsItWasUntilTheServerAnswers) {
    Running(7);
    league.ReportIntroduce();
    league.SetPlayerPosition(2);
    Clock::Skip(std::chrono::hours(25));
    league.RequestActivity();
    // With nullopt the manager can't tell whether event 7 has a prize. It must not ask for the
    // next event yet, since taking that one over would lose the joined state and the place of the
    // old one. It plans a retry in 60 seconds instead.
    Dao::Answer(dao.rewards, std::nullopt);
    EXPECT_FALSE(dao.activity) << "the next event waits for the ended one's prize";
    EXPECT_EQ(league.EventId(), 7);
    EXPECT_TRUE(league.IsIntroduced()) << "a failed request resets nothing";
    EXPECT_EQ(league.PlayerPosition(), 2);
    EXPECT_EQ(league.retries, (std::vector<int64_t>{60}));

    league.RequestActivity();
    Dao::Answer(dao.rewards, TopScoresRewardsMap{{7, false}});
    EXPECT_EQ(league.PendingRewardEventId(), 7);
    Dao::Answer(dao.activity, int64_t{8}, int64_t{3600});
    EXPECT_EQ(league.PendingRewardEventId(), 7) << "the prize of the ended event waits";
}

TEST_F(GoldenTicket, TheRunningEventNamedWithRewardsIsNotTakenForEnded) {
    league.RequestActivity();
    // Until the activity answer comes, an undispatched event looks like an ended one. Once the
    // answer names 7 as running, its entry no longer counts as waiting rewards.
    Dao::Answer(dao.rewards, TopScoresRewardsMap{{7, false}});
    EXPECT_TRUE(league.IsPendingEventRewards()) << "while the activity is out";
    Dao::Answer(dao.activity, int64_t{7}, int64_t{3600});
    EXPECT_FALSE(league.IsPendingEventRewards());
}

TEST_F(GoldenTicket, ACollectGrantsOnceEvenWhenTheMarkIsLost) {
    Running(7);
    // The flag in the status map tells whether the rewards were already dispatched: event 5 is
    // done, event 7 still waits.
    Ended(7, {{5, true}, {7, false}});
    ASSERT_EQ(league.PendingRewardEventId(), 7);
    EXPECT_FALSE(league.IsActive()) << "no tickets while rewards wait";

    // The grant and the mark to the server are separate steps. Place 2 grants 300 coins and keeps
    // a window to show, while the event itself waits until the mark is accepted. A repeated
    // collect must therefore find the event already granted and send just the mark.
    league.DispatchReward(7, 2);
    EXPECT_EQ(league.granted, (std::vector<persistence::RewardItem>{{GeneralItemId::Coin, 300}}));
    EXPECT_EQ(league.PendingRewards().size(), 1u);
    EXPECT_EQ(league.PendingRewards().back().ChestType, rewards::ChestType::TopScores_2);
    Dao::Answer(dao.dispatched, false, false);  // Aborted: the results window comes again.
    EXPECT_EQ(league.PendingRewardEventId(), 7);
    league.DispatchReward(7, 2);
    EXPECT_EQ(league.granted.size(), 1u) << "the second collect only marks";
    Dao::Answer(dao.dispatched, true, true);
    EXPECT_EQ(league.PendingRewardEventId(), 0);

    // The mark never reached the server, which lists the event again.
    const int marks = dao.marks;
    Clock::Skip(std::chrono::hours(1));
    league.RequestActivity();
    // The server offers event 7 once more. The manager remembers the grant, so it repeats the mark
    // and leaves the event out of the waiting rewards.
    Dao::Answer(dao.rewards, TopScoresRewardsMap{{7, false}});
    EXPECT_EQ(league.PendingRewardEventId(), 0) << "a granted event is never offered again";
    EXPECT_EQ(dao.marks, marks + 1) << "its mark is sent again";

    const persistence::SaveRecord saved = league.GetSaveDTO();
    League restarted;
    injector.Inject(restarted);
    restarted.EarlyInit();
    restarted.ApplySaveDTO(saved);
    EXPECT_TRUE(restarted.IsGranted(7)) << "across restarts";
    EXPECT_EQ(restarted.PendingRewards().size(), 1u) << "its window was never seen, so it is still to show";
}

TEST_F(GoldenTicket, ARewardWhoseWindowWasNotSeenToItsEndShowsAgainAfterARestartAndOnceSeenIsGone) {
    Running(7);
    Ended(7, {{7, false}});
    league.DispatchReward(7, 1);
    Dao::Answer(dao.dispatched, true, true);
    // Place 1 earns the first row, 500 coins, and the first chest type; the kept window must carry
    // exactly this through the save.
    const TopScoresPendingReward won{7, rewards::ChestType::TopScores_1, {{GeneralItemId::Coin, 500}}};

    rewards::RewardsWindowData first;
    // Presenting fills the window's data but does not remove the kept reward. That happens in
    // OnHideEnd, so a game closed in between still has the reward in its save.
    ASSERT_TRUE(league.PresentPendingReward(first));
    EXPECT_EQ(first.Rewards, won.Rewards);
    EXPECT_TRUE(first.IgnoreRewardDispatch) << "the window shows what was granted, and grants nothing";
    rewards::RewardsWindowData again;
    EXPECT_FALSE(league.PresentPendingReward(again)) << "not a second window while the first is open";

    // The game ends with the window open.
    League restarted;
    injector.Inject(restarted);
    restarted.EarlyInit();
    restarted.ApplySaveDTO(league.GetSaveDTO());
    ASSERT_EQ(restarted.PendingRewards(), std::vector<TopScoresPendingReward>{won});
    rewards::RewardsWindowData shown;
    ASSERT_TRUE(restarted.PresentPendingReward(shown));
    EXPECT_EQ(shown.Type, rewards::ChestType::TopScores_1);
    EXPECT_EQ(shown.Rewards, won.Rewards);
    // Stands for the player closing the window. It drops the kept reward without touching the
    // inventory, which was credited at the collect.
    shown.OnHideEnd(shown.Rewards);
    EXPECT_TRUE(restarted.PendingRewards().empty());
    EXPECT_TRUE(restarted.granted.empty()) << "shown again, not paid again";

    League third;
    injector.Inject(third);
    third.EarlyInit();
    third.ApplySaveDTO(restarted.GetSaveDTO());
    rewards::RewardsWindowData none;
    EXPECT_FALSE(third.PresentPendingReward(none)) << "seen once, it is gone";
}

TEST_F(GoldenTicket, AGameEndedRightAfterTheClaimShowsThePrizeOnceAndThenNotTheEventsEndAgain) {
    Running(7);
    Ended(7, {{7, false}});
    // The mark is left unanswered, so the save holds event 7 as granted, with its window kept and
    // the event still waiting.
    league.DispatchReward(7, 1);
    ASSERT_EQ(league.PendingRewardEventId(), 7) << "the game ends before the server's mark is answered";

    League next;
    injector.Inject(next);
    next.EarlyInit();
    next.ApplySaveDTO(league.GetSaveDTO());
    rewards::RewardsWindowData shown;
    ASSERT_TRUE(next.PresentPendingReward(shown)) << "the kept window";
    // Closing the window also ends the wait for event 7, though no answer to the mark came,
    // because the prize has been granted and seen. Without that, the next start would play the
    // event's end again.
    shown.OnHideEnd(shown.Rewards);
    EXPECT_EQ(next.PendingRewardEventId(), 0) << "the ended event, granted and seen, waits no more";

    League third;
    injector.Inject(third);
    third.EarlyInit();
    third.ApplySaveDTO(next.GetSaveDTO());
    EXPECT_EQ(third.PendingRewardEventId(), 0) << "so the next start does not play its end again";
    rewards::RewardsWindowData none;
    EXPECT_FALSE(third.PresentPendingReward(none));
    EXPECT_TRUE(third.granted.empty());
}

TEST_F(GoldenTicket, APlaceWithoutRewardGrantsNothingAndAMissingRowUsesTheLast) {
    Running(7);
    Ended(7, {{7, false}});
    // Place 11 is past maxRewardedPosition, 10. The mark is sent all the same, otherwise the
    // server would go on listing the event as undispatched.
    league.DispatchReward(7, 11);
    EXPECT_TRUE(league.granted.empty());
    EXPECT_EQ(dao.marks, 1) << "the server is still told";
    Dao::Answer(dao.dispatched, true, true);

    Running(8);
    Ended(8, {{8, false}});
    // Place 3 has no row, so it gets the last row's 100 coins and not the 300 of place 2.
    league.DispatchReward(8, 3);
    EXPECT_EQ(league.granted, (std::vector<persistence::RewardItem>{{GeneralItemId::Coin, 100}}));
}

TEST_F(GoldenTicket, ClosingTheResultsClearsOnlyAnUnrewardedPlace) {
    Running(7);
    Ended(7, {{7, false}});
    // Builds a league of two rows; the one whose last flag is true is the player, and its place
    // decides what happens on closing.
    const auto leagueWith = [](int position) {
        TopScoresLeague league{
            1, 2, std::vector<TopScoresLeaguePlayer>{{"a", "", 1, 90, false}, {"me", "", position, 1, true}}};
        return std::optional(league);
    };
    // Closing asks for the league first and decides on its answer. Place 4 is within the 10
    // rewarded places, so nothing is sent and the prize can still be collected; place 12 is
    // outside, so the event is marked with no grant.
    league.TryUtilizeRewards();
    Dao::Answer(dao.league, leagueWith(4));
    EXPECT_EQ(dao.marks, 0) << "a rewarded place waits for the collect";
    league.TryUtilizeRewards();
    Dao::Answer(dao.league, leagueWith(12));
    EXPECT_EQ(dao.marks, 1);
    EXPECT_TRUE(league.granted.empty());
}

TEST_F(GoldenTicket, AGameEndedRightAfterTheResultsOfAPlaceWithoutRewardWereClosedDoesNotShowThemAgain) {
    Running(7);
    Ended(7, {{7, false}});
    league.TryUtilizeRewards();
    Dao::Answer(dao.league,
                std::optional(TopScoresLeague{
                    1, 2, std::vector<TopScoresLeaguePlayer>{{"a", "", 1, 90, false}, {"me", "", 12, 1, true}}}));
    ASSERT_EQ(dao.marks, 1);
    // The old callback has to go: the fake keeps the first one it holds, so the repeated mark's
    // callback would be discarded and the answer would reach the old manager.
    dao.dispatched = nullptr;  // The game ends before the server's mark is answered.

    League next;
    injector.Inject(next);
    next.EarlyInit();
    next.ApplySaveDTO(league.GetSaveDTO());
    // The outbox is restarted from its own save as the manager was, and both are back before
    // ResumeMarks is called.
    outbox.ApplySaveDTO(outbox.GetSaveDTO());
    next.ResumeMarks();
    ASSERT_EQ(dao.marks, 2) << "the mark is sent again";
    Dao::Answer(dao.dispatched, true, true);
    EXPECT_EQ(next.PendingRewardEventId(), 0) << "so this start does not show the ended event's results again";
    EXPECT_TRUE(next.granted.empty());
}

TEST_F(GoldenTicket, WithoutCupsOrRewardsOrBelowItsLevelTheEventIsUnavailable) {
    EXPECT_TRUE(league.IsAvailable());
    player.level = 11;
    EXPECT_FALSE(league.IsAvailable());
    league.RequestActivity();
    EXPECT_FALSE(dao.activity) << "nothing is asked";
    player.level = 20;
    // Each config lacks something the event needs: the first has no cups, the second no rewards,
    // the third is empty. The player's level is back at 20, so it can't be the cause.
    for (const char* config : {R"({"enabled": true, "cups": [], "rewards": [{"position": 1, "rewards": []}]})",
                               R"({"enabled": true, "cups": [{"id": 1, "cup": "GoldenCup", "ticketsCount": 4,
                                   "attempts": 1}], "rewards": []})",
                               ""}) {
        localData.files["TopScores"] = config;
        league.EarlyInit();
        EXPECT_FALSE(league.IsAvailable()) << config;
    }
}

TEST_F(GoldenTicket, ALevelUpAsksTheServerForNothing) {
    // Uses the game's own manager instead of the test's League, and runs Init as well, so that its
    // handling of the level-up events takes part.
    KestruneTopScoresManager game;
    injector.Inject(game);
    game.EarlyInit();
    game.ApplySaveDTO({});
    game.Init();
    player.level = 11;
    ASSERT_FALSE(game.IsAvailable());
    // Going from 11 to 20 crosses startLevel, and no event is held, so a request would be possible
    // at this point. The check is that the level-up events do not send one.
    player.level = 20;
    ASSERT_TRUE(game.IsAvailable() && game.IsExpired());
    player.OnLevelUpEvent.Invoke();
    player.OnCheatLevelUpEvent.Invoke();
    EXPECT_FALSE(dao.activity || dao.rewards) << "the next start, or the next level's end, asks";
}

TEST(GoldenTicketLeague, IsPaddedWithTheBestGeneratedPlayersAndRankedStably) {
    std::vector<OrderedMap<std::string, int>> tables(2);
    // The second table holds Gen0 to Gen48 with 10 to 58 tickets and Gen49 with 500. Three real
    // players leave room for 47 of its 50, so the lowest three, with 10, 11 and 12, are left out
    // and 13 is the least.
    for (int i = 0; i < 50; ++i) tables[1]["Gen" + std::to_string(i)] = i == 49 ? 500 : 10 + i;
    tables[0]["Other"] = 1;
    TopScoresLeague league{1, 9,
                           std::vector<TopScoresLeaguePlayer>{
                               {"r1", "", 4, 58, true}, {"r2", "", 9, 12, false}, {"r3", "", 2, 500, false}}};
    persistence::TopScoresGetLeagueServerTask::Pad(league, 7, tables);  // 7 picks the second table.
    const auto& players = *league.Players;
    ASSERT_EQ(players.size(), 50u);
    EXPECT_EQ(players[0].PlayerId, "r3") << "a real player ahead of a generated one with equal tickets";
    EXPECT_EQ(players[0].Position, 2) << "the leader keeps the server's place";
    EXPECT_EQ(players[1].PlayerId, "-1");
    // Places after the leader's follow the sorted order, so the generated player with 500 tickets
    // is second, although the leader also shows the 2 it got from the server.
    EXPECT_EQ(players[1].Position, 2);
    EXPECT_EQ(players[2].TicketsCount, 58) << "the player ahead of a generated 58";
    EXPECT_EQ(players[2].PlayerId, "r1");
    EXPECT_EQ(players.back().Position, 50);
    EXPECT_EQ(std::ranges::count(players, std::string("-1"), &TopScoresLeaguePlayer::PlayerId), 47);
    EXPECT_TRUE(std::ranges::none_of(players, [](const auto& p) { return p.PlayerId == "-1" && p.TicketsCount < 13; }))
        << "the 47 with the most tickets";

    TopScoresLeague negative{1, 9, std::vector<TopScoresLeaguePlayer>{{"r1", "", 1, 5, true}}};
    persistence::TopScoresGetLeagueServerTask::Pad(negative, -3, tables);
    // The size tells the tables apart: the first has one entry and could fill the league to 2 at
    // most, while the second gives the 49 missing players.
    EXPECT_EQ(negative.Players->size(), 50u) << "a negative id counts from the end: -3 picks the second table";

    TopScoresLeague bare{1, 9, std::vector<TopScoresLeaguePlayer>{{"a", "", 1, 5, true}, {"b", "", 2, 9, false}}};
    persistence::TopScoresGetLeagueServerTask::Pad(bare, 7, {});
    ASSERT_EQ(bare.Players->size(), 2u) << "no tables, no padding";
    // The rows are ranked even without padding: b with 9 tickets moves ahead of a with 5, and a's
    // place changes from 1 to 2.
    EXPECT_EQ((*bare.Players)[0].PlayerId, "b");
    EXPECT_EQ((*bare.Players)[1].Position, 2);
}

TEST(GoldenTicketRewards, TheLastUndispatchedEventInTheAnswersOrderWaits) {
    using persistence::TopScoresGetRewardsStatusServerTask;
    // The choice follows the order of the answer, not the size of the id: {9, 5} gives 5.
    // Dispatched events are passed over, 0 means that none waits, and ids in the second argument
    // are skipped, so leaving out 9 gives 5.
    EXPECT_EQ(TopScoresGetRewardsStatusServerTask::LastUndispatched({{5, false}, {7, true}, {9, false}}), 9);
    EXPECT_EQ(TopScoresGetRewardsStatusServerTask::LastUndispatched({{9, false}, {5, false}}), 5);
    EXPECT_EQ(TopScoresGetRewardsStatusServerTask::LastUndispatched({{7, true}}), 0);
    EXPECT_EQ(TopScoresGetRewardsStatusServerTask::LastUndispatched({{5, false}, {9, false}}, {9}), 5);
}

}  // namespace
}  // namespace hv::events
