/*
 * Plays the treasure chest and the crown rush through a week against a faked server, inventory and
 * dictionary. Weekly holds the served answers and the injector mappings; the fixture of each event
 * builds on it and starts a manager in a fixed order: map, join, configure, Init, RequestActivity,
 * Pass. The server's record has to be served before that start, because the request reads it.
 * After that a test reports wins or losses, lets time pass so that pending work can run, and
 * compares grants, posted bodies and saved records. A restart is played by a second manager that
 * takes over the first one's save.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "contracts/events/ManagerHelper.hpp"
#include "events/crownrush/KestruneCrownRushManager.hpp"
#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "tests/events/EventWorld.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;
using rewards::ChestType;

persistence::TreasureChestJson Chests() {
    persistence::TreasureChestJson config{.Enabled = true, .StartLevel = 10};
    // Each entry is a chest id, its distance in levels from the start level, and its prizes. For a
    // player who starts at level 10 the chests stand on 10, 15 and 20, and together they pay 25 +
    // 50 + 100 = 175 coins.
    config.ChestsVO = {{1, 0, {{GeneralItemId::Coin, 25}}},
                       {2, 5, {{GeneralItemId::Coin, 50}}},
                       {3, 10, {{GeneralItemId::Coin, 100}}}};
    return config;
}

struct HillClimb : IHillClimbManagerStub {
    using Contract = IHillClimbManager;
    // Tests flip the flag after the fake is linked, so it has to be read at each call.
    bool IsHillClimbGame() const override { return isHillClimb; }
    bool isHillClimb = false;
};

struct Weekly : EventWorld {
    // Member initialisers run before this body, so hillClimb already exists here although it is
    // declared last.
    Weekly() { Link(hillClimb); }
    // Maps the object under the interface that its own Contract alias names, so a fake without
    // that alias does not compile. The fixture or the test keeps the shared pointer, and with it
    // the object, alive while managers use it.
    template <class T>
    void Link(const std::shared_ptr<T>& object) {
        context->Injector().Map<typename T::Contract>().ToValue(*object);
    }
    /// The server's record of this week, then whatever the event asks.
    void Serve(const std::string& path, const std::string& record) {
        // Serving the same path again replaces the earlier answer.
        network->answers[path] = {.Json = record, .StatusCode = 200};
    }
    std::shared_ptr<HillClimb> hillClimb = std::make_shared<HillClimb>();
};

struct TreasureChest : Weekly {
    // The week's record must be served and the player's level set before this call: the request
    // fetches the record, Pass lets the answer arrive, and a newly entered week counts its chests
    // from the player's level at that moment.
    void Start(KestruneTreasureChestManager& chest) {
        context->Injector().Map<ITreasureChestManager>().ToValue(chest);
        Join(chest);
        chest.SetConfig(Chests());
        chest.Init();
        chest.RequestActivity();
        Pass();
    }
    // Doubled braces come out of the format as single ones. ServeWeek(52, 1) serves cl 1, et
    // 604800 and wn 52: one chest received, seven days left, week 52.
    void ServeWeek(int week, int received = 0, int secondsLeft = 7 * 86400) {
        Serve("reward/treasurechest/get",
              fmt::format(R"({{"tc": {{"cl": {}, "et": {}, "wn": {}, "cr": [1, 7]}}}})", received, secondsLeft, week));
    }
    // The level that was won is one below the level the player now has, so Reach(chest, 11)
    // reports a win of level 10. The player's level is raised first, as the manager compares it
    // with the chest's level.
    void Reach(KestruneTreasureChestManager& chest, int level) {
        player->level = level;
        chest.ReportWin(level - 1);
        Pass();
    }
};

// Follows one week from entry to the last chest, with a restart after the first one, and then the
// change to the next week.
TEST_F(TreasureChest, ChestsStandFromTheEntryLevelAndEachIsGrantedOnceAcrossRestarts) {
    player->level = 10;
    ServeWeek(52);
    KestruneTreasureChestManager chest;
    Start(chest);
    ASSERT_TRUE(chest.IsActive());
    EXPECT_EQ(chest.GetChestsLevels(),
              (OrderedMap<ChestType, int>{
                  {ChestType::TreasureWood, 10}, {ChestType::TreasureSilver, 15}, {ChestType::TreasureGold, 20}}));
    // The wooden chest stands on level 10, and a player at level 10 has not passed it yet. Level
    // 11 is the first that earns it.
    Reach(chest, 10);
    EXPECT_TRUE(inventory->grants.empty()) << "a chest is due once the player is past its level";
    Reach(chest, 11);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 25);
    EXPECT_EQ(inventory->triggers, std::vector<std::string>{"Wooden"});
    EXPECT_EQ(chest.PendingRewards.size(), 1u);
    EXPECT_EQ(network->LastBody("reward/treasurechest/userlevel/set").find(R"("cl":1)") != std::string::npos, true)
        << network->LastBody("reward/treasurechest/userlevel/set");

    // The save is taken after the first chest, so the second manager must learn from it that one
    // chest was already paid.
    const persistence::SaveRecord saved = chest.GetSaveDTO();
    KestruneTreasureChestManager restarted;
    context->Injector().Map<ITreasureChestManager>().ToValue(restarted);
    Join(restarted);
    restarted.SetConfig(Chests());
    restarted.ApplySaveDTO(saved);
    // The dictionary names the same week as the save before Init runs, so the restarted manager
    // takes week 52 up again and does not enter it as a new one.
    dictionary->values["TreasureChestEventId"] = 52;
    restarted.Init();
    restarted.RequestActivity();
    Pass();
    EXPECT_EQ(restarted.ReceivedChests(), 1);
    EXPECT_TRUE(restarted.IsActive()) << "the saved end keeps the week running without a fetch";
    Reach(restarted, 11);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 25) << "no chest twice";
    // Level 16 is past the silver chest on 15 and level 21 is past the golden one on 20, which
    // adds 50 and 100 to the 25 coins paid before the restart.
    Reach(restarted, 16);
    Reach(restarted, 21);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 175);
    EXPECT_EQ(inventory->triggers, (std::vector<std::string>{"Wooden", "Silver", "Golden"}));
    EXPECT_NE(network->LastBody("reward/treasurechest/userlevel/set").find(R"("cl":3)"), std::string::npos);
    EXPECT_FALSE(restarted.IsActive()) << "all three received";
    EXPECT_EQ(restarted.ActiveChestId(), 3);

    // A late record of the same week that lags behind grants nothing again.
    restarted.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 1, .ExpirationTime = 3600, .WeekNumber = 52}, false);
    // The record claimed one chest where three were received locally. Had the lower count been
    // adopted, this win would pay the silver and golden chests a second time.
    Reach(restarted, 22);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 175);

    // A different week number drops the count of received chests and takes the player's present
    // level, 22, as the new start. The wooden chest has distance 0 and so stands on 22 as well.
    restarted.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 0, .ExpirationTime = 3600, .WeekNumber = 53}, false);
    EXPECT_EQ(restarted.ReceivedChests(), 0) << "a new week starts again";
    EXPECT_EQ(restarted.StartPlayerLevel(), 22);
    EXPECT_EQ(restarted.GetChestsLevels().at(ChestType::TreasureWood), 22);
    EXPECT_TRUE(restarted.IsActive());
}

// The start level has to come from the server's dictionary, not from the player's level of 12 and
// not from a default of 0.
TEST_F(TreasureChest, AnEnteredWeekFetchedAfterAReinstallKeepsTheServersStartLevel) {
    player->level = 12;
    dictionary->values = {{"TreasureChestEventId", 52}, {"TreasureChestEventStartLevel", 10}};
    Serve("tutorial/get", R"({"r": {"TreasureChestEventId": 52, "TreasureChestEventStartLevel": 10}})");
    ServeWeek(52, 1);
    KestruneTreasureChestManager chest;
    // An empty record plays a fresh installation that has no local save.
    chest.ApplySaveDTO({});
    Start(chest);
    EXPECT_EQ(chest.ReceivedChests(), 1);
    EXPECT_EQ(chest.StartPlayerLevel(), 10);
    // 10 + 5 = 15. Counted from 0 the silver chest would stand on level 5, which the player passed
    // long ago, and it would be paid at the next win.
    EXPECT_EQ(chest.GetChestsLevels().at(ChestType::TreasureSilver), 15) << "not counted from a start level of 0";
    Reach(chest, 13);
    EXPECT_TRUE(inventory->grants.empty()) << "the silver chest is not granted early";
}

TEST_F(TreasureChest, AReportThatFailsIsSentAgainAtTheNextStartAndHillClimbGrantsNothing) {
    player->level = 10;
    ServeWeek(52);
    // The fetch still succeeds and only the progress report is refused, so the event runs while
    // its report stays pending.
    network->answers["reward/treasurechest/userlevel/set"] = {.Json = "Internal error", .StatusCode = 500};
    KestruneTreasureChestManager chest;
    Start(chest);
    EXPECT_TRUE(chest.IsPendingReportProgressToServer());
    hillClimb->isHillClimb = true;
    // Level 11 is past the wooden chest, so only the Hill Climb flag can hold the grant back.
    Reach(chest, 11);
    EXPECT_TRUE(inventory->grants.empty());
    // Counted after the refused attempts, so that a higher number later can only come from the new
    // request.
    const size_t sent = network->posts.size();
    EXPECT_TRUE(chest.IsPendingReportProgressToServer());

    // Without the canned failure the path falls back to the world's default answer, which the
    // manager is expected to accept.
    network->answers.erase("reward/treasurechest/userlevel/set");
    chest.RequestActivity();
    Pass();
    EXPECT_GT(network->posts.size(), sent);
    EXPECT_FALSE(chest.IsPendingReportProgressToServer());

    persistence::TreasureChestJson disabled = Chests();
    // Enabled stays true here, so the empty list alone makes the event unavailable.
    disabled.ChestsVO.clear();
    chest.SetConfig(disabled);
    EXPECT_FALSE(chest.IsAvailable()) << "no chests, no event";
}

// The two records measure the end differently. The local one holds a timestamp, which stays right
// while the game is closed; the server's holds the seconds that remain, 3600 here.
TEST_F(TreasureChest, TheLocalSaveKeepsAnAbsoluteEndAndTheServerRecordSecondsLeft) {
    player->level = 10;
    ServeWeek(52, 0, 3600);
    KestruneTreasureChestManager chest;
    Start(chest);
    const int64_t end = chest.EventExpireTS();
    const persistence::SaveRecord saveRecord = chest.GetSaveDTO();
    const auto* save = saveRecord.As<TreasureChestSaveDTO>();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ExpirationTime, static_cast<int>(end));
    EXPECT_EQ(save->EventId, 52);
    const persistence::SaveRecord serverRecord = chest.GetServerSaveDTO();
    const auto* record = serverRecord.As<persistence::TreasureChestDTO>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ExpirationTime, 3600);
    EXPECT_EQ(dictionary->values["TreasureChestEventStartLevel"], 10);
    EXPECT_EQ(dictionary->values["TreasureChestEventId"], 52);
    chest.ReportIntroduce();
    // The introduction is reported just before, and the restore brings the same week, so there is
    // no new event that would need introducing again.
    chest.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 0, .ExpirationTime = 3600, .WeekNumber = 52}, true);
    EXPECT_TRUE(chest.IsPresented()) << "a restore never takes back the introduction";
}

/// A map of `levels` levels, whose last one the player may have won.
struct ShortMap {
    struct Meta : map::IMapMetaManagerStub {
        using Contract = map::IMapMetaManager;
        int MaxLevelIndexInGame() const override { return lastLevel; }
        int lastLevel = 0;
    };
    struct Progress : map::IMapProgressManagerStub {
        using Contract = map::IMapProgressManager;
        bool IsMaxLevelInGame() const override { return isLastWon; }
        bool isLastWon = false;
    };
    // Level indexes start at 0, so a map of 30 levels ends at index 29.
    explicit ShortMap(int levels) { meta->lastLevel = levels - 1; }
    std::shared_ptr<Meta> meta = std::make_shared<Meta>();
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
};

TEST_F(TreasureChest, AtTheMapsEndNoChestStandsPastTheLastLevelAndTheLastLevelsWinGrantsItsChest) {
    const ShortMap map(30);
    Link(map.meta);
    Link(map.progress);
    ServeWeek(52);
    {
        // From a start at 20 the golden chest would stand on index 30, one past the last index of
        // 29, and that rules out the whole event.
        player->level = 20;
        KestruneTreasureChestManager chest;
        Start(chest);
        EXPECT_FALSE(chest.IsAvailable()) << "the golden chest would stand on level 31 of 30";
        EXPECT_FALSE(chest.IsIconAvailable());
    }
    // One level lower the chests stand on 19, 24 and 29, so the golden one just fits on the last
    // level.
    player->level = 19;
    KestruneTreasureChestManager chest;
    Start(chest);
    ASSERT_TRUE(chest.IsActive());
    EXPECT_EQ(chest.GetChestsLevels().at(ChestType::TreasureGold), 29);
    Reach(chest, 20);
    Reach(chest, 25);
    EXPECT_EQ(chest.ReceivedChests(), 2);
    // The player's level stays on the last level when it is won.
    player->level = 29;
    // The win is reported before the map says that its last level is won, and the player's level
    // of 29 is not past the chest. The grant therefore depends on a look at the map during Pass,
    // not on what was known at the report.
    chest.ReportWin(29);
    map.progress->isLastWon = true;
    Pass();
    EXPECT_EQ(chest.ReceivedChests(), 3);
    EXPECT_EQ(inventory->triggers, (std::vector<std::string>{"Wooden", "Silver", "Golden"}));
    EXPECT_TRUE(chest.IsChestOpen(3));
}

struct LastLevel : level::ILastLevelResultManagerStub {
    using Contract = level::ILastLevelResultManager;
    // Handed out by reference, so a test can change the game mode between two reports.
    level::LevelResult& Result() override { return result; }
    int FirstCompletionAttempts() const override { return firstCompletionAttempts; }
    level::LevelResult result;
    int firstCompletionAttempts = 0;
};

// The list at index n - 1 belongs to crown level n: level 1 puts one booster on the board, level 3
// puts three. Crown level 0 has no list.
persistence::CrownRushJson Crowns() {
    persistence::CrownRushJson config{.Enabled = true, .StartLevel = 5};
    config.AllLevels = {
        {{{GeneralItemId::LineBooster, 1}}},
        {{{GeneralItemId::LineBooster, 1}, {GeneralItemId::BombBooster, 1}}},
        {{{GeneralItemId::LineBooster, 1}, {GeneralItemId::BombBooster, 1}, {GeneralItemId::ColorBombBooster, 1}}}};
    return config;
}

struct CrownRush : Weekly {
    // Each test of this fixture begins with the event already running: week 52, crown level 0 and
    // 86400 seconds left. The answer is served before RequestActivity, which fetches it.
    CrownRush() {
        Link(lastLevel);
        player->level = 20;
        Serve("reward/crownrush/get", R"({"cr": {"crl": 0, "t": 86400, "w": 52, "r": [1, 7]}})");
        context->Injector().Map<ICrownRushManager>().ToValue(crown);
        Join(crown);
        crown.SetConfig(Crowns());
        crown.Init();
        crown.RequestActivity();
        Pass();
    }
    // Reads the crown level from the last body posted, or -1 if it holds none. The key with its
    // quotes and colon is six characters long, so for "crl":3 the number is read from the 3 on and
    // ends at the first character that is no digit.
    int SentLevel() const {
        const std::string body = network->LastBody("reward/crownrush/userlevel/set");
        const size_t at = body.find(R"("crl":)");
        return at == std::string::npos ? -1 : std::stoi(body.substr(at + 6));
    }
    std::shared_ptr<LastLevel> lastLevel = std::make_shared<LastLevel>();
    KestruneCrownRushManager crown;
};

TEST_F(CrownRush, FirstCompletionsClimbToThreeReplaysChangeNothingAndALossDropsToZero) {
    ASSERT_TRUE(crown.IsActive());
    // Four wins for three crown levels: the last one must leave the level at 3.
    for (int level = 1; level <= 4; ++level) {
        crown.ReportWin(level);
        Pass();
    }
    EXPECT_EQ(crown.CurrentLevel(), 3);
    EXPECT_EQ(SentLevel(), 3);
    EXPECT_EQ(crown.BoostersToSpawn().size(), 3u) << "the third list";
    const size_t sent = network->posts.size();
    crown.ReportWin(5);
    Pass();
    EXPECT_EQ(network->posts.size(), sent) << "at the top a win sends nothing";

    crown.ReportLose(6);
    Pass();
    EXPECT_EQ(crown.CurrentLevel(), 0);
    // The level before the loss is kept, so that the change from 3 to 0 can still be shown.
    EXPECT_EQ(crown.PreviousLevel(), 3);
    EXPECT_EQ(SentLevel(), 0);
    EXPECT_TRUE(crown.BoostersToSpawn().empty());

    // A first completion count above 0 marks the level as won before. It goes back to 0 below, so
    // that the next check depends on the game mode alone.
    lastLevel->firstCompletionAttempts = 2;
    crown.ReportWin(3);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "a replay";
    lastLevel->firstCompletionAttempts = 0;
    lastLevel->result.LastGameMode = level::Zirur2GameType::RoyalRush;
    crown.ReportWin(500);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "a royal rush step replays a level of the map";
    lastLevel->result.LastGameMode = level::Zirur2GameType::Normal;
    hillClimb->isHillClimb = true;
    crown.ReportWin(7);
    crown.ReportLose(7);
    EXPECT_EQ(crown.CurrentLevel(), 0) << "Hill Climb counts for nothing";
    hillClimb->isHillClimb = false;
    // With each obstacle removed a win counts again, which shows that the earlier ones were
    // ignored because of their conditions and not because the event had stopped.
    crown.ReportWin(8);
    EXPECT_EQ(crown.CurrentLevel(), 1);
    // Once the change has been shown, the previous level catches up with the current one.
    crown.ReportVisualizeProgress();
    EXPECT_EQ(crown.PreviousLevel(), 1);
}

TEST_F(CrownRush, ALevelFromOutsideIsKeptToTheLevelsThatExist) {
    // There are three crown levels, so 9 becomes 3. The negative level in the save further down
    // becomes 0.
    crown.ApplyServerSaveDTO(persistence::CrownRushDTO{.CrownRushLevel = 9, .CrownRushExpTime = 600, .WeekNumber = 52},
                             false);
    EXPECT_EQ(crown.CurrentLevel(), 3);
    EXPECT_EQ(crown.BoostersToSpawn().size(), 3u);
    CrownRushSaveDTO save;
    save.Level = -4;
    // An end that lies ahead keeps expiry out of the check: the level of 0 has to come from the
    // limit.
    save.ExpireTimeStamp = ManagerHelper::Now() + 60;
    crown.ApplySaveDTO(save);
    EXPECT_EQ(crown.CurrentLevel(), 0);
    EXPECT_EQ(crown.PreviousLevel(), 0);

    persistence::CrownRushJson short_ = Crowns();
    // Only the first list is left, so crown level 2 would look for a second entry that is not
    // there.
    short_.AllLevels.resize(1);
    crown.SetConfig(short_);
    crown.ApplyServerSaveDTO(persistence::CrownRushDTO{.CrownRushLevel = 2, .CrownRushExpTime = 600, .WeekNumber = 52},
                             false);
    EXPECT_TRUE(crown.BoostersToSpawn().empty()) << "a crown level without an entry puts nothing on the board";
}

TEST_F(CrownRush, WithoutAConfigurationOrCrownLevelsTheEventIsUnavailable) {
    persistence::CrownRushJson noLevels = Crowns();
    noLevels.AllLevels.clear();
    crown.SetConfig(noLevels);
    EXPECT_FALSE(crown.IsAvailable());
    EXPECT_FALSE(crown.IsActive());
    // A win reported to an unavailable event must neither count nor look into the empty lists.
    crown.ReportWin(1);
    EXPECT_EQ(crown.CurrentLevel(), 0);
    EXPECT_TRUE(crown.BoostersToSpawn().empty());
    EXPECT_FALSE(KestruneCrownRushManager().IsAvailable()) << "no configuration";
}

TEST_F(CrownRush, AnEventThatIsOverCountsNothingAndTheLocalSaveShowsNoChange) {
    crown.ReportWin(1);
    const persistence::SaveRecord saved = crown.GetSaveDTO();
    KestruneCrownRushManager restarted;
    // The restarted manager gets no Init and no request, so its levels come from the save alone.
    Join(restarted);
    restarted.SetConfig(Crowns());
    restarted.ApplySaveDTO(saved);
    EXPECT_EQ(restarted.CurrentLevel(), 1);
    EXPECT_EQ(restarted.PreviousLevel(), 1) << "the window shows no change after a restart";
    // The served week had 86400 seconds left, so this step brings the clock to its end and the
    // next win comes too late.
    run.Step(86400);
    Pass();
    crown.ReportWin(2);
    EXPECT_EQ(crown.CurrentLevel(), 1) << "over";
    EXPECT_FALSE(crown.IsActive());
}

}  // namespace
}  // namespace hv::events
