#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "economy/windows/RateUsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::drive {
namespace {

TEST(RoadCommands, ARoadFromANewProfileWinsItsLevelAndFramesSayHowLongTheyTook) {
    Driver driver;
    const DrivenGame game(driver);
    EXPECT_THAT(driver.Execute("road 1")["error"].AsString(), testing::HasSubstr("until state Main"));
    driver.Do("until state Main");
    driver.Do("frames");

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_EQ(road["level"].AsInt(), 2);

    const Value frames = driver.Do("frames");
    EXPECT_GT(frames["frames"].AsInt(), 600) << "a level takes more than ten seconds of play";
    // Going into the level shows the loading screen.
    EXPECT_GT(frames["loadingFrames"].AsInt(), 0);
    EXPECT_LT(frames["loadingFrames"].AsInt(), frames["frames"].AsInt());
    // By the wall clock, less the waits for the loopback servers, and by the processor's time.
    for (const Value* times : {&frames, &frames["processor"]}) {
        const Value& took = *times;
        EXPECT_GT(took["p50"].AsDouble(), 0);
        EXPECT_LE(took["p50"].AsDouble(), took["p99"].AsDouble());
        EXPECT_LE(took["p99"].AsDouble(), took["worst"].AsDouble());
        EXPECT_LE(took["worstOutsideLoading"].AsDouble(), took["worst"].AsDouble());
        EXPECT_GE(took["overBudgetOutsideLoading"].AsInt(), 0);
    }
    // The frames that took the most of the processor, with where the game was.
    const auto& slowest = frames["slowestOutsideLoading"].Items();
    ASSERT_EQ(slowest.size(), 5u);
    EXPECT_THAT(slowest[0]["at"].AsString(), testing::MatchesRegex("(the map|a level) at level [12].*"));
    EXPECT_EQ(slowest[0]["processorMs"].AsDouble(), frames["processor"]["worstOutsideLoading"].AsDouble());
    // Each answer covers the frames since the one before.
    driver.Do("wait 0.5");
    EXPECT_EQ(driver.Do("frames")["frames"].AsInt(), 30);
}

TEST(RoadCommands, ARoadAfterARestartClaimsTheDaysBonusClosesTheStarterPackAndGoesOn) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 21);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("QUIT")));
}

TEST(RoadCommands, ARoadPastLevelThirtyClosesRateUsByItsCloseButtonAndGoesOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 30});

    const Value road = driver.Do("road 5");
    EXPECT_EQ(road["won"].AsInt(), 5);
    EXPECT_EQ(road["level"].AsInt(), 35);
    // It was shown, and left unanswered, as its close button leaves it.
    using economy::RateUsManager;
    EXPECT_TRUE(StoredSettings::HasKey(RateUsManager::RATE_US_KEY));
    EXPECT_FALSE(StoredSettings::HasKey(RateUsManager::RATE_US_LIKE));
    EXPECT_FALSE(StoredSettings::HasKey(RateUsManager::RATE_US_DISLIKE));
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("RATE_US")));
}

TEST(RoadCommands, ARoadThroughTheTeamLessonClosesItsJoinWindowAndFollowsItToTheTeams) {
    Driver driver;
    const StartedGame game(driver, {.reach = 24});

    // Back on the map after level 25, the lesson opens its "Join a Team", which the back key cannot close.
    EXPECT_EQ(driver.Do("road 2")["won"].AsInt(), 2);
    ASSERT_THAT(driver.Do("state")["windows"].ToJson(), testing::HasSubstr("CLAN_JOIN_TUTORIAL"));

    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    EXPECT_NE(game.Require<tutorials::IMapTutorialManager>().GetCurrentTutorial(), tutorials::TutorialIDS::Team)
        << "the lesson was told to its end";
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("CLAN")));
}

TEST(RoadCommands, ARoadAtTheMapsEndCountsTheLevelsWonAfterTheLastOne) {
    Driver driver;
    const StartedGame game(driver, {.reach = 2620});

    // The last level, and the extra level that comes after it, each perhaps after several tries lost.
    const Value road = driver.Do("road 2");
    EXPECT_EQ(road["won"].AsInt(), 2);
    EXPECT_EQ(road["level"].AsInt(), 2620) << "the player's level stays the map's last";
}

TEST(RoadCommands, ARoadOutOfLivesWaitsAwayForALifeAndPlaysOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    auto& lives = game.Require<map::ILivesManager>();
    lives.AddLives(-lives.LivesCount());
    ASSERT_TRUE(lives.IsNoLives());

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("MORE_LIVES")));
}

// Over a level's complete window: the sign-in pages of its Connect, and the windows that a stray tap or a lesson
// opens, which wait behind it.
class OverTheCompleteWindow : public testing::TestWithParam<const char*> {};

TEST_P(OverTheCompleteWindow, TheRoadClosesWhatOpensAndGoesOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    IntoTheLevel(driver);
    Step(driver, "bot");
    Step(driver, "until window LEVEL_COMPLETE");
    const std::string opened = GetParam();
    if (opened == "sign-in") {
        Step(driver, "tap LevelCompleteWindow/Frame/Content/Footer/BottomPanel - Invite/Connect/Button");
        Step(driver, "wait 2");
        ASSERT_TRUE(Has(driver, "Window - Head Portrait/Quit")) << "the sign-in pages";
    } else {
        const ui::WindowRow& row = *ui::WindowTable::Find(ParseEnum<ui::WindowId>(opened).value());
        game.Require<ui::IWindowsManager>().Open(row.Id,
                                                 ui::WindowTable::SampleData(row, game.FindContext()->Injector()));
        Step(driver, "wait 1");
        ASSERT_TRUE(IsOpen(driver, opened));
    }

    // The level won counts once the player has gone on from its window.
    const Value road = driver.Do("road 2");
    EXPECT_EQ(road["won"].AsInt(), 2);
    EXPECT_EQ(road["level"].AsInt(), 14);
    EXPECT_FALSE(Has(driver, "Window - Head Portrait/Quit"));
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr(opened)));
}

INSTANTIATE_TEST_SUITE_P(RoadCommands, OverTheCompleteWindow,
                         testing::Values("sign-in", "SETTINGS", "BANK", "CORVELLA_ID_CONNECT", "QUIT", "CONFIRMATION"),
                         [](const auto& info) {
                             return std::string(info.param) == "sign-in" ? "SignIn" : std::string(info.param);
                         });

TEST(RoadCommands, ARoadInALevelClosesTheEventsWindowsThatATapOnTheirIconsOpenedAndPlaysOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 30});
    IntoTheLevel(driver);
    for (const ui::WindowId id : {ui::WindowId::TREASURE_CHEST, ui::WindowId::CROWN_RUSH}) {
        const ui::WindowRow& row = *ui::WindowTable::Find(id);
        game.Require<ui::IWindowsManager>().Open(id, ui::WindowTable::SampleData(row, game.FindContext()->Injector()));
    }
    Step(driver, "until idle");
    ASSERT_TRUE(IsOpen(driver, "TREASURE_CHEST"));

    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(),
                testing::AllOf(testing::Not(testing::HasSubstr("TREASURE_CHEST")),
                               testing::Not(testing::HasSubstr("CROWN_RUSH"))));
}

TEST(RoadCommands, ARoadCancelsABoosterLeftArmedAndPlaysOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    game.Require<economy::IInventoryManager>().AddBooster(economy::GeneralItemId::Eraser, 1, true);
    IntoTheLevel(driver);
    Step(driver, "tap Hud - BoosterItem[0]");
    Step(driver, "wait 1");
    ASSERT_TRUE(engine::Zirur2Events::Instance().IsAbilitySelect()) << "the hammer is armed";

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_EQ(game.Require<economy::IInventoryManager>().Count(economy::GeneralItemId::Eraser), 1)
        << "the hammer is kept for later";
}

// A booster's purchase without the coins for it goes on in the bank, where a bundle's Buy brings up the store's sheet
// over the purchase's spinner; cancelled, the purchase brings the booster's window back with its outcome over it.
TEST(RoadCommands, ARoadCancelsTheStoresSheetOverAPurchaseAndPlaysOnWithNothingBought) {
    Driver driver;
    const StartedGame game(driver, {.reach = 30});
    auto& inventory = game.Require<economy::IInventoryManager>();
    ASSERT_TRUE(inventory.TrySpendCoins(inventory.Coins(), true));
    IntoTheLevel(driver);
    for (const char* line :
         {"tap Hud - BoosterItem[1]", "until window BUY_BOOSTER", "until idle", "tap BuyBoosterPopup/Frame/Content/Buy",
          "until window BANK", "until idle", "tap Placeholder - BankBig[1]/Buy", "wait 1"})
        Step(driver, line);
    ASSERT_TRUE(Has(driver, "StoreSheet/Popup/Frame/Content/Buttons/Cancel"));
    ASSERT_TRUE(IsOpen(driver, "SPINNER"));

    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    // The level's win pays a few coins; the bundle would have paid 200.
    EXPECT_LT(inventory.Coins(), 200) << "nothing was bought";
    EXPECT_FALSE(Has(driver, "StoreSheet/Popup/Frame/Content/Buttons/Cancel"));
    EXPECT_FALSE(IsOpen(driver, "SPINNER"));
    EXPECT_FALSE(IsOpen(driver, "BUY_BOOSTER"));
}

TEST(RoadCommands, ARoadInTheClimbWaitsForItsLivesPlaysToTheTopTakesTheChestOnceAndEndsOnTheWorldMap) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    auto& climb = game.Require<events::IHillClimbManager>();
    ASSERT_TRUE(climb.IsEventActive());
    const auto enter = [&] {
        Step(driver, "tap IconInner - HillClimb");
        Step(driver, "until state HillClimb");
        Step(driver, "until idle");
        // The first way in tells the rules.
        if (IsOpen(driver, "HILL_CLIMB_RULES")) {
            Step(driver, "tap HillClimbRulesWindow/Frame/Close");
            Step(driver, "until idle");
        }
    };
    // Eight steps up already, and none of the climb's own lives left: the world map's lives do not play it.
    enter();
    for (int win = 0; win < 8; ++win) climb.ReportWin();
    auto& lives = game.Require<events::IHillClimbLivesManager>();
    lives.AddLives(-lives.LivesCount());
    Step(driver, "back");
    Step(driver, "until state Main");
    Step(driver, "until idle");
    enter();
    ASSERT_EQ(climb.Level(), 8);
    const int coins = game.Require<economy::IInventoryManager>().Coins();
    const int mapLevel = driver.Do("state")["level"].AsInt();

    const Value road = driver.Do("road 100");
    EXPECT_GE(road["won"].AsInt(), 2) << "the last two steps at least";
    EXPECT_LT(road["won"].AsInt(), 100) << "the road ends with the climb";
    const Value state = driver.Do("state");
    EXPECT_EQ(TextOf(state, "state"), "Main");
    EXPECT_EQ(state["level"].AsInt(), mapLevel) << "no level of the world map was played";
    EXPECT_TRUE(state["climb"]["top"].AsBool());
    EXPECT_TRUE(climb.IsRewardReceived());
    EXPECT_THAT(state["windows"].ToJson(), testing::Not(testing::HasSubstr("REWARDS")));
    int chestCoins = 0;
    for (const persistence::RewardItem& item : climb.RewardItems())
        if (item.Id == economy::GeneralItemId::Coin) chestCoins += item.Quantity;
    EXPECT_GE(game.Require<economy::IInventoryManager>().Coins(), coins + chestCoins) << "the chest's coins";
}

}  // namespace
}  // namespace hv::drive
