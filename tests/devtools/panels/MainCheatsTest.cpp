#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "devtools/panels/MainCheats.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

/// A player on the map of a run that carries the testers' panels, with the cheats panel open.
struct MainCheats : testing::Test {
    MainCheats() {
        Step(driver, "tap MainCheats - Panel/Activity");
        Step(driver, "wait 0.5");
    }
    std::string Currency() { return drive::TextOf(driver, "Currency/Name").value_or("none"); }

    drive::Driver driver{
        {.settings = {"devtools.panels=true", "email.support=help@halvane.test", "email.developer=qa@halvane.test"}}};
    drive::StartedGame game{driver, {.reach = 11}};
    economy::IInventoryManager& inventory = game.Require<economy::IInventoryManager>();
};

TEST_F(MainCheats, TheCurrencyStepsFromTheFirstEntryForwardAndAddsItsAmount) {
    EXPECT_EQ(Currency(), "Coin");
    const int coins = inventory.Coins();
    const auto held = [&] { return drive::TextOf(driver, "Currency/Amount").value_or("none"); };
    EXPECT_EQ(held(), "held: " + std::to_string(coins));
    Step(driver, "tap Add");
    EXPECT_EQ(inventory.Coins(), coins + 500);
    EXPECT_EQ(held(), "held: " + std::to_string(coins + 500)) << "the press shows what it did";
    Step(driver, "tap Currency/Left");
    EXPECT_EQ(Currency(), "Star") << "left from the first entry steps forward";
    Step(driver, "tap Currency/Left");
    EXPECT_EQ(Currency(), "SingleLife");
    Step(driver, "tap Currency/Left");
    EXPECT_EQ(Currency(), "InfinityLives");
    auto& lives = game.Require<map::ILivesManager>();
    const TimeSpan before = lives.UnlimitedLivesTimeLeft();
    Step(driver, "tap Add");
    EXPECT_NEAR(TotalSeconds(lives.UnlimitedLivesTimeLeft() - before), 1800, 2);

    auto& chests = game.Require<rewards::IStarChestManager>();
    chests.SetStarChestsOpen(0);
    for (int step = 0; step < 8; ++step) Step(driver, "tap Currency/Left");
    EXPECT_EQ(Currency(), "OpenedStarChests");
    const int stars = inventory.Count(economy::GeneralItemId::Star);
    Step(driver, "tap Sub");
    EXPECT_EQ(chests.StarChestsOpen(), 0) << "never below the first chest";
    Step(driver, "tap Add");
    EXPECT_EQ(chests.StarChestsOpen(), 1);
    EXPECT_EQ(held(), "held: 1");
    EXPECT_EQ(inventory.Count(economy::GeneralItemId::Star), stars);
}

TEST_F(MainCheats, TheHeldAmountFollowsWhatThePlayerHoldsWhileThePanelIsOpen) {
    const auto held = [&] { return drive::TextOf(driver, "Currency/Amount").value_or("none"); };
    inventory.AddCoins(75, true);  // as a reward that lands under the open panel
    EXPECT_EQ(held(), "held: " + std::to_string(inventory.Coins()));
    Step(driver, "tap Currency/Right");
    ASSERT_EQ(Currency(), "Star");
    ASSERT_GT(inventory.Stars(), 0) << "eleven levels give stars";
    EXPECT_EQ(held(), "held: " + std::to_string(inventory.Stars())) << "the stars of the HUD";
    Step(driver, "tap Currency/Right");
    auto& lives = game.Require<map::ILivesManager>();
    lives.AddLives(-1);
    EXPECT_EQ(held(), "held: " + std::to_string(lives.LivesCount()));
}

TEST_F(MainCheats, TheTimeButtonIsHeardByNoOneAndTheServerLineKeepsItsTemplatesWords) {
    const bool before = TimeHelper::IsTimeCheat();
    Step(driver, "tap TimeCheat");
    EXPECT_EQ(TimeHelper::IsTimeCheat(), before) << "the time cheat is the build configuration's";
    EXPECT_EQ(drive::TextOf(driver, "TimeCheat/Label"), "Time cheat");
    EXPECT_EQ(drive::TextOf(driver, "Panel/ServerName"), "Game server: in the build info");
}

TEST_F(MainCheats, TheBuildInformationGoesToTheDevelopersAddressWithItsSpacesEscaped) {
    CallLog::Start();
    driver.Do("calls");
    Step(driver, "tap BuildInfo");
    const Value calls = driver.Do("calls");
    std::vector<std::string> urls;
    for (const Value& call : calls["calls"].Items()) {
        if (call["name"].AsString() == "OpenUrl") urls.push_back(call["arguments"].Items().front().AsString());
    }
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_THAT(urls[0],
                testing::StartsWith("mailto:qa@halvane.test?subject=Halvane&body=Product%20name%3A%20%09Halvane"));
    EXPECT_THAT(urls[0], testing::Not(testing::HasSubstr(" ")));
    EXPECT_THAT(urls[0], testing::Not(testing::HasSubstr("+")));
}

TEST_F(MainCheats, SkippingTheLessonsPastTheThirdLevelLeavesTheOneOpenLevelAlone) {
    auto& progress = game.Require<map::IMapProgressManager>();
    const int open = progress.MaxOpenedLevelIndex();
    Step(driver, "tap SkipTutorial");
    EXPECT_EQ(progress.GetPoint(2)->State, map::MapPointStates::Passed);
    EXPECT_EQ(progress.MaxOpenedLevelIndex(), open) << "a second open level is one the progress cannot hold";
}

TEST_F(MainCheats, TheMapCheatsButtonFreesTheMapAndOpensItsWindowBehindTheLoadingScreen) {
    auto& cheats = game.Require<map::IMapCheatsManager>();
    cheats.IsCheating = true;
    Step(driver, "tap MapCheats");
    EXPECT_FALSE(cheats.IsCheating) << "the map is no longer held";
    Step(driver, "wait 0.2");
    EXPECT_TRUE(drive::Has(driver, "Loading/Word")) << "the map goes behind the loading screen";
    EXPECT_FALSE(drive::IsOpen(driver, "MAP_CHEATS"));
    // The window is there before the loading screen goes, so that no empty screen shows between the two.
    for (int frame = 0; frame < 200 && drive::Has(driver, "Loading/Word"); ++frame) Step(driver, "wait 0.02");
    EXPECT_TRUE(drive::IsOpen(driver, "MAP_CHEATS")) << "open as the loading screen goes";
    Step(driver, "wait 1.5");
    Step(driver, "until idle");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Temporary");
    EXPECT_TRUE(drive::IsOpen(driver, "MAP_CHEATS"));
    EXPECT_FALSE(drive::Has(driver, "Loading/Word"));
}

/// A new player, whose first levels are still ahead.
struct SkipTutorial : testing::Test {
    /// Whether the node whose path ends so would take a tap now.
    bool TakesTaps(std::string_view pathEnd) {
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items())
            if (drive::TextOf(node, "path").ends_with(pathEnd)) return node["tappable"].AsBool();
        return false;
    }

    drive::Driver driver{{.settings = {"devtools.panels=true"}}};
    drive::StartedGame game{driver, {.rest = drive::Opening::Rest::None}};
};

TEST_F(SkipTutorial, TheFirstTwoLevelsArePassedWithThreeStarsAndTheThirdIsOpen) {
    // The tester opens the panel as soon as the drawn map takes taps: in the pause before the welcome of the first
    // visit, which covers it once it is up.
    for (int frame = 0; frame < 300 && !TakesTaps("MainCheats - Panel/Activity"); ++frame) Step(driver, "wait 0.02");
    ASSERT_TRUE(TakesTaps("MainCheats - Panel/Activity"));
    Step(driver, "tap MainCheats - Panel/Activity");
    Step(driver, "wait 0.5");
    Step(driver, "tap SkipTutorial");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main") << "the map is entered afresh";
    Step(driver, "wait 5");
    Step(driver, "lesson");  // The star chest's, as for any player at the third level.
    Step(driver, "until idle");
    auto& progress = game.Require<map::IMapProgressManager>();
    for (const int index : {0, 1}) {
        EXPECT_EQ(progress.GetPoint(index)->State, map::MapPointStates::Passed) << index;
        EXPECT_EQ(progress.GetPoint(index)->StarsCount, 3) << index;
    }
    EXPECT_EQ(progress.GetPoint(2)->State, map::MapPointStates::Opened);
    const Value state = driver.Do("state");
    EXPECT_EQ(state["level"].AsInt(), 3) << "the rebuilt map opens no earlier level";
    EXPECT_EQ(state["mapFlow"].AsString(), "Idle") << "nor leads into the first level";
    EXPECT_THAT(drive::OpenWindows(driver), testing::IsEmpty());
}

}  // namespace
}  // namespace hv::devtools
