#include <gmock/gmock.h>

#include <filesystem>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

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
