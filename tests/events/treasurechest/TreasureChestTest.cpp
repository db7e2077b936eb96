/*
 * Tests the weekly treasure chests against fake servers, inventory and map: when a chest falls
 * due, that it is granted once, and how progress survives restarts, failed reports and account
 * restores. A test sets the player's level and the served week, then starts a manager, which takes
 * both into account. Level changes and server records follow, and the grants, triggers and reports
 * gathered by the shared fakes are checked. Those fakes outlive a single manager within a test, so
 * their totals run on when a second manager takes over.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "tests/events/WeeklyWorld.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;
using rewards::ChestType;

// Each chest has its id, its distance in levels from the level at which the player entered the
// week, and its reward. Entering at level 10 puts the chests on 10, 15 and 20, worth 25 + 50 + 100
// = 175 coins together.
persistence::TreasureChestJson Chests() {
    persistence::TreasureChestJson config{.Enabled = true, .StartLevel = 10};
    config.ChestsVO = {{1, 0, {{GeneralItemId::Coin, 25}}},
                       {2, 5, {{GeneralItemId::Coin, 50}}},
                       {3, 10, {{GeneralItemId::Coin, 100}}}};
    return config;
}

struct TreasureChest : Weekly {
    // The config is set before Init and the activity is requested last. The player's level and the
    // served week must be in place before this call, since the chest levels are counted from the
    // level at entry.
    void Start(KestruneTreasureChestManager& chest) {
        context->Injector().Map<ITreasureChestManager>().ToValue(chest);
        Join(chest);
        chest.SetConfig(Chests());
        chest.Init();
        chest.RequestActivity();
        Pass();
    }
    // The arguments go into the JSON in another order than they are passed: ServeWeek(52, 1) gives
    // cl 1, et 604800 and wn 52. The doubled braces are fmt's escape for literal ones.
    void ServeWeek(int week, int received = 0, int secondsLeft = 7 * 86400) {
        Serve("reward/treasurechest/get",
              fmt::format(R"({{"tc": {{"cl": {}, "et": {}, "wn": {}, "cr": [1, 7]}}}})", received, secondsLeft, week));
    }
    // The level is raised before the win is reported, as after a real win: Reach(chest, 11)
    // reports level 10 as won by a player now on 11, which makes a chest on level 10 due.
    void Reach(KestruneTreasureChestManager& chest, int level) {
        player->level = level;
        chest.ReportWin(level - 1);
        Pass();
    }
};

TEST_F(TreasureChest, ChestsStandFromTheEntryLevelAndEachIsGrantedOnceAcrossRestarts) {
    player->level = 10;
    ServeWeek(52);
    KestruneTreasureChestManager chest;
    Start(chest);
    ASSERT_TRUE(chest.IsActive());
    EXPECT_EQ(chest.GetChestsLevels(),
              (OrderedMap<ChestType, int>{
                  {ChestType::TreasureWood, 10}, {ChestType::TreasureSilver, 15}, {ChestType::TreasureGold, 20}}));
    Reach(chest, 10);
    EXPECT_TRUE(inventory->grants.empty()) << "a chest is due once the player is past its level";
    Reach(chest, 11);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 25);
    EXPECT_EQ(inventory->triggers, std::vector<std::string>{"Wooden"});
    EXPECT_EQ(chest.PendingRewards.size(), 1u);
    EXPECT_EQ(network->LastBody("reward/treasurechest/userlevel/set").find(R"("cl":1)") != std::string::npos, true)
        << network->LastBody("reward/treasurechest/userlevel/set");

    const persistence::SaveRecord saved = chest.GetSaveDTO();
    KestruneTreasureChestManager restarted;
    context->Injector().Map<ITreasureChestManager>().ToValue(restarted);
    Join(restarted);
    restarted.SetConfig(Chests());
    restarted.ApplySaveDTO(saved);
    // The entered week is put in the dictionary before Init, so that the second manager resumes
    // week 52 and does not enter it anew.
    dictionary->values["TreasureChestEventId"] = 52;
    restarted.Init();
    restarted.RequestActivity();
    Pass();
    EXPECT_EQ(restarted.ReceivedChests(), 1);
    EXPECT_TRUE(restarted.IsActive()) << "the saved end keeps the week running without a fetch";
    Reach(restarted, 11);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 25) << "no chest twice";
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
    // Level 22 is past 10, 15 and 20, so only the kept count of three received chests prevents
    // another grant; taking over the record's count of 1 would pay silver and gold again.
    Reach(restarted, 22);
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), 175);

    restarted.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 0, .ExpirationTime = 3600, .WeekNumber = 53}, false);
    EXPECT_EQ(restarted.ReceivedChests(), 0) << "a new week starts again";
    EXPECT_EQ(restarted.StartPlayerLevel(), 22);
    EXPECT_EQ(restarted.GetChestsLevels().at(ChestType::TreasureWood), 22);
    EXPECT_TRUE(restarted.IsActive());
}

TEST_F(TreasureChest, AnEnteredWeekFetchedAfterAReinstallKeepsTheServersStartLevel) {
    player->level = 12;
    // The week was entered at 10 though the player is now at 12. Counted from 0, the silver chest
    // would stand on level 5 and be due at once; counted from 10 it stands on 15, which level 13
    // does not reach.
    dictionary->values = {{"TreasureChestEventId", 52}, {"TreasureChestEventStartLevel", 10}};
    Serve("tutorial/get", R"({"r": {"TreasureChestEventId": 52, "TreasureChestEventStartLevel": 10}})");
    ServeWeek(52, 1);
    KestruneTreasureChestManager chest;
    chest.ApplySaveDTO({});
    Start(chest);
    EXPECT_EQ(chest.ReceivedChests(), 1);
    EXPECT_EQ(chest.StartPlayerLevel(), 10);
    EXPECT_EQ(chest.GetChestsLevels().at(ChestType::TreasureSilver), 15) << "not counted from a start level of 0";
    Reach(chest, 13);
    EXPECT_TRUE(inventory->grants.empty()) << "the silver chest is not granted early";
}

TEST_F(TreasureChest, AReportThatFailsIsSentAgainAtTheNextStartAndHillClimbGrantsNothing) {
    player->level = 10;
    ServeWeek(52);
    // Only the progress report fails; the week itself is still served, so the manager becomes
    // active with its report pending.
    network->answers["reward/treasurechest/userlevel/set"] = {.Json = "Internal error", .StatusCode = 500};
    KestruneTreasureChestManager chest;
    Start(chest);
    EXPECT_TRUE(chest.IsPendingReportProgressToServer());
    hillClimb->isHillClimb = true;
    Reach(chest, 11);
    EXPECT_TRUE(inventory->grants.empty());
    const size_t sent = network->posts.size();
    EXPECT_TRUE(chest.IsPendingReportProgressToServer());

    network->answers.erase("reward/treasurechest/userlevel/set");
    chest.RequestActivity();
    Pass();
    EXPECT_GT(network->posts.size(), sent);
    EXPECT_FALSE(chest.IsPendingReportProgressToServer());

    persistence::TreasureChestJson disabled = Chests();
    // Enabled stays true, so the empty list alone makes the event unavailable.
    disabled.ChestsVO.clear();
    chest.SetConfig(disabled);
    EXPECT_FALSE(chest.IsAvailable()) << "no chests, no event";
}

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
    chest.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 0, .ExpirationTime = 3600, .WeekNumber = 52}, true);
    EXPECT_TRUE(chest.IsPresented()) << "a restore never takes back the introduction";
}

/// A sign-in to an account that is ahead raises the player's level before it replaces the inventory and the chests by
/// the account's: the chests that the raise makes due are the account's to grant, once, after that.
TEST_F(TreasureChest, APullsRaiseOfTheLevelGrantsTheChestsOnceTheAccountsRecordIsRestored) {
    player->level = 10;
    ServeWeek(52);
    KestruneTreasureChestManager chest;
    Start(chest);
    ASSERT_EQ(chest.GetChestsLevels().at(ChestType::TreasureGold), 20);

    chest.HoldChestsForRestore();
    player->level = 30;
    player->OnLevelUpEvent.Invoke();
    Pass();
    EXPECT_TRUE(inventory->grants.empty()) << "into an inventory that the account's replaces";
    // The account's start level has to be stored before its record is applied. It moves the chests
    // to 12, 17 and 22, which level 30 is past, and with one already received, silver and gold
    // remain to be granted.
    dictionary->values["TreasureChestEventStartLevel"] = 12;
    chest.ApplyServerSaveDTO(
        persistence::TreasureChestDTO{.ReceivedChests = 1, .ExpirationTime = 3600, .WeekNumber = 52}, true);
    Pass();
    EXPECT_EQ(inventory->triggers, (std::vector<std::string>{"Silver", "Golden"})) << "the account had the wood";
    EXPECT_EQ(analytics->collected.size(), 2u);
    EXPECT_EQ(chest.ReceivedChests(), 3);
    Reach(chest, 31);
    EXPECT_EQ(analytics->collected.size(), 2u) << "none twice";

    // A download without the chests' record grants by the chests at hand, still once the pull has come to them.
    player->level = 10;
    ServeWeek(53);
    KestruneTreasureChestManager next;
    Start(next);
    next.HoldChestsForRestore();
    // From a start at level 10, level 16 is past the chests on 10 and 15 but not the one on 20, so
    // two grants are due and the running analytics total goes from 2 to 4.
    player->level = 16;
    player->OnLevelUpEvent.Invoke();
    Pass();
    EXPECT_EQ(analytics->collected.size(), 2u);
    // An empty record with the restore flag set still ends the hold.
    next.ApplyServerSaveDTO({}, true);
    Pass();
    EXPECT_EQ(analytics->collected.size(), 4u) << "the wood and the silver";
    EXPECT_EQ(next.ReceivedChests(), 2);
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
    // Levels are counted from 0, so 30 levels end at index 29. The members below are initialized
    // before this body runs, so meta can be used here.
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
        player->level = 20;
        KestruneTreasureChestManager chest;
        Start(chest);
        EXPECT_FALSE(chest.IsAvailable()) << "the golden chest would stand on level 31 of 30";
        EXPECT_FALSE(chest.IsIconAvailable());
    }
    // One level lower than before, the golden chest lands on index 19 + 10 = 29, the map's last
    // level, and the event is available.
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
    chest.ReportWin(29);
    // Level 29 is not past the golden chest's level 29, so the usual rule cannot make it due; the
    // won last level does. The flag is raised after the report but before Pass(), and the grant
    // must still come.
    map.progress->isLastWon = true;
    Pass();
    EXPECT_EQ(chest.ReceivedChests(), 3);
    EXPECT_EQ(inventory->triggers, (std::vector<std::string>{"Wooden", "Silver", "Golden"}));
    EXPECT_TRUE(chest.IsChestOpen(3));
}

}  // namespace
}  // namespace hv::events
