#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "devtools/panels/MainCheats.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/device/CallLog.hpp"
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

TEST_F(MainCheats, TheTimeSwitchTurnsOverAndSaysWhichWayItStandsBesideTheServersName) {
    const bool before = TimeHelper::IsTimeCheat();
    const auto label = [&] { return drive::TextOf(driver, "TimeCheat/Label").value_or("none"); };
    EXPECT_EQ(label(), before ? "Time cheat: on" : "Time cheat: off");
    Step(driver, "tap TimeCheat");
    EXPECT_EQ(TimeHelper::IsTimeCheat(), !before);
    EXPECT_EQ(label(), before ? "Time cheat: off" : "Time cheat: on");
    Step(driver, "tap TimeCheat");
    EXPECT_EQ(TimeHelper::IsTimeCheat(), before);
    EXPECT_EQ(drive::TextOf(driver, "Panel/ServerName"), "Game server: " + persistence::ServerConstants::HostName());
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

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::devtools {
namespace {

/// A player at the fifth level from an earlier run, back on the map of a run that carries the testers' panels.
struct FullReset : testing::Test {
    FullReset() { drive::ReachInAnEarlierRun(profile.Path(), 5); }
    void StartAndReset(bool isServerDown) {
        drive::Driver driver({.profile = profile.Path(), .settings = {"devtools.panels=true"}});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled});
        ASSERT_TRUE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()));
        StoredSettings::SetInt("ProbeOfTheReset", 1);
        if (isServerDown) Step(driver, "server down");
        CallLog::Start();
        driver.Do("calls");
        Step(driver, "tap MainCheats - Panel/Activity");
        Step(driver, "wait 0.5");
        Step(driver, "tap ResetBoth");
        Step(driver, "wait 3");
        requests = drive::SentRequests();
        EXPECT_FALSE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()));
        EXPECT_FALSE(StoredSettings::HasKey("ProbeOfTheReset")) << "every stored setting goes";
        EXPECT_EQ(drive::TextOf(driver, "Loading/Word"),
                  isServerDown ? "SERVER RESET FAILED: REBOOT" : "PLEASE REBOOT DEVICE")
            << "a server that reset nothing does not read as done";
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Temporary");
        const Value quit = driver.Do("close");
        EXPECT_TRUE(quit["quitting"].AsBool());
        EXPECT_FALSE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()))
            << "quitting writes no save";
    }

    ScratchFolder profile;
    std::vector<std::string> requests;
};

TEST_F(FullReset, EmptiesTheServersProgressThenTheDeviceAndTheNextStartIsANewPlayer) {
    StartAndReset(false);
    std::vector<std::string> paths;
    paths.reserve(requests.size());
    for (const std::string& request : requests) paths.push_back(request.substr(request.rfind("/v1/") + 4));
    // The connection checker asks the server's time every few seconds whatever the game does; it is no part of the
    // reset, and whether it falls within these seconds depends on how long the windows before took.
    std::erase(paths, "time");
    EXPECT_THAT(paths, testing::ElementsAre("progress/all/replace", "reward/crownrush/userlevel/set",
                                            "reward/treasurechest/userlevel/set", "tutorial/put"));

    drive::Driver next({.profile = profile.Path()});
    const drive::StartedGame game(next);
    const Value state = next.Do("state");
    EXPECT_EQ(state["level"].AsInt(), 1);
    EXPECT_EQ(state["mapFlow"].AsString(), "FirstStart") << "a new player's first visit";
}

TEST_F(FullReset, AsksForARebootAlsoWhenTheServerIsDownAndSaysItsPartFailed) { StartAndReset(true); }

TEST_F(FullReset, TheServersPartAndTheDevicesPartEachAskForARebootOnTheirOwnInANoticeThatNoLongerLoads) {
    const struct {
        std::string button;
        bool isServerDown;
        const char* text;
        std::optional<std::string> language;
    } cases[] = {{"ResetServer", false, "PLEASE REBOOT DEVICE"},
                 {"ResetServer", true, "SERVER RESET FAILED: REBOOT"},
                 // Where the loading word is a picture, the notice is still written out.
                 {"ResetServer", true, "SERVER RESET FAILED: REBOOT", "Japanese"},
                 // Last: it deletes the save.
                 {"ResetClient", false, "PLEASE REBOOT DEVICE"}};
    for (const auto& [button, isServerDown, text, language] : cases) {
        SCOPED_TRACE(button + (isServerDown ? " with the server down" : "") + (language ? " in " + *language : ""));
        drive::Driver driver({.profile = profile.Path(), .settings = {"devtools.panels=true"}});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled});
        ASSERT_TRUE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()));
        if (language) {
            Step(driver, "language " + *language);
            Step(driver, "wait 2");
        }
        if (isServerDown) Step(driver, "server down");
        Step(driver, "tap MainCheats - Panel/Activity");
        Step(driver, "wait 0.5");
        Step(driver, "tap " + button);
        Step(driver, "wait 3");
        EXPECT_EQ(drive::TextOf(driver, "Loading/Word"), text);
        EXPECT_FALSE(drive::Has(driver, "Loading/Dots")) << "the notice counts no dots of loading";
        EXPECT_EQ(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()), button == "ResetServer")
            << "only the device's part deletes the save";
        driver.Do("close");
    }
}

/// The device's reset deletes the save and the settings, and the server keeps the progress, which the next start takes
/// back: what the player was given before comes back with it, and is not given again.
TEST(DeviceReset, TheServersProgressComesBackWithoutTheDaysBonusOrAnyOtherGrantPaidAgain) {
    ScratchFolder profile;
    drive::ReachInAnEarlierRun(profile.Path(), 11);
    int coins = 0;
    {
        drive::Driver driver({.profile = profile.Path(), .settings = {"devtools.panels=true"}});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled});  // Claims the day's bonus.
        const auto& bonus = game.Require<rewards::IDailyBonusManager>();
        ASSERT_EQ(bonus.CurrentDay(), 1);
        ASSERT_TRUE(bonus.PendingRewardsIdList().empty()) << "the day's bonus was claimed";
        Step(driver, "wait 2");
        coins = driver.Do("state")["coins"].AsInt();
        Step(driver, "tap MainCheats - Panel/Activity");
        Step(driver, "wait 0.5");
        Step(driver, "tap ResetClient");
        Step(driver, "wait 3");
        ASSERT_FALSE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()));
        driver.Do("close");
    }

    drive::Driver next({.profile = profile.Path()});
    const drive::StartedGame game(next, {.rest = drive::Opening::Rest::None});
    next.Execute("until idle");  // The map's start waits at the star chest's lesson, which the reset brings back.
    const Value state = next.Do("state");
    EXPECT_EQ(state["level"].AsInt(), 11) << "the server's progress came back";
    EXPECT_EQ(state["coins"].AsInt(), coins) << "the server's coins, with nothing granted on top of them";
    const auto& bonus = game.Require<rewards::IDailyBonusManager>();
    EXPECT_EQ(bonus.CurrentDay(), 1);
    EXPECT_TRUE(bonus.PendingRewardsIdList().empty()) << "the day's claim came back with the server's coins";
    Step(next, "lesson");
    const Value idle = next.Execute("until idle");
    EXPECT_TRUE(idle["ok"].AsBool()) << idle.ToJson() << ": no bonus waits for a claim";
}

}  // namespace
}  // namespace hv::devtools
