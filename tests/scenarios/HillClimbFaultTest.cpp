#include <gmock/gmock.h>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// Each fault of the servers, met as the player enters the Hill Climb or as a lost climbing level is reported, leaves a
// climb that plays on and a world map that keeps its progress and its lives; a climb that the game cannot play is not
// offered.
namespace hv::drive {
namespace {

enum class Moment { Entry, Report };

constexpr const char* Faults[] = {"server down", "server stall", "server fail 500", "server garbage"};

void Enter(Driver& driver) {
    driver.Do("tap IconInner - HillClimb");
    driver.Do("until state HillClimb");
    driver.Do("until idle");
    // The first way in tells the rules; closed, they leave the climb as every later way in finds it.
    if (IsOpen(driver, "HILL_CLIMB_RULES")) {
        driver.Do("tap HillClimbRulesWindow/Frame/Close");
        driver.Do("until idle");
    }
}

/// Into the climb's first level and to its quit window.
void OpenTheQuitWindow(Driver& driver, const char* fault) {
    driver.Do("tap Button - Play/Button");
    driver.Do("until window HILL_CLIMB_LEVEL_START");
    driver.Do("wait 1");
    driver.Do("tap HillClimbLevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    driver.Do("wait 3");
    if (fault) driver.Do(fault);
    // The board takes the back key once its opening has settled.
    driver.Do("until idle");
    for (int tries = 0; tries < 5; ++tries) {
        driver.Do("back");
        driver.Do("wait 2");
        if (driver.Do("state")["windows"].ToJson().find("HILL_CLIMB_LEVEL_QUIT") != std::string::npos) break;
    }
    driver.Do("wait 1");
}

/// Into the climb's first level and out of it by its quit, which costs a climbing life.
void LoseALevel(Driver& driver, const char* fault) {
    OpenTheQuitWindow(driver, fault);
    driver.Do("tap HillClimbQuitWindow/Frame/Content/Quit");
    driver.Do("until state HillClimb");
}

TEST(HillClimbQuit, TheLoadingScreenComesOverTheQuitWindowBeforeTheLevelIsLost) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    ASSERT_NO_THROW(Enter(driver));
    ASSERT_NO_THROW(OpenTheQuitWindow(driver, nullptr));
    ASSERT_TRUE(IsOpen(driver, "HILL_CLIMB_LEVEL_QUIT"));
    driver.Do("tap HillClimbQuitWindow/Frame/Content/Quit");
    // A back key pressed at once, as the loading screen comes, changes nothing: the level is lost all the same.
    driver.Do("back");
    driver.Do("wait 0.2");
    const Value state = driver.Do("state");
    EXPECT_EQ(state["state"].AsString(), "Game") << "the level is not lost yet";
    EXPECT_TRUE(IsOpen(driver, "HILL_CLIMB_LEVEL_QUIT")) << "the window waits under the loading screen";
    EXPECT_NE(driver.Do("nodes").ToJson().find("LoadingScreen/"), std::string::npos) << "the loading screen shows";
    driver.Do("until state HillClimb");
    EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_LEVEL_QUIT"));
}

// The close icon sends the window out; a Quit tapped while it hides is too late to lose the level, which plays on and
// is never left under a loading screen that nothing takes away.
TEST(HillClimbQuit, QuitTappedAsTheClosedWindowHidesLeavesTheLevelPlayingOn) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    ASSERT_NO_THROW(Enter(driver));
    ASSERT_NO_THROW(OpenTheQuitWindow(driver, nullptr));
    ASSERT_TRUE(IsOpen(driver, "HILL_CLIMB_LEVEL_QUIT"));
    driver.Do("tap HillClimbQuitWindow/Frame/Close");
    driver.Do("tap HillClimbQuitWindow/Frame/Content/Quit");
    driver.Do("wait 5");
    const Value state = driver.Do("state");
    EXPECT_EQ(state["state"].AsString(), "Game") << state.ToJson();
    EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_LEVEL_QUIT"));
    EXPECT_EQ(driver.Do("nodes").ToJson().find("LoadingScreen/"), std::string::npos) << "the loading screen stays";
    EXPECT_TRUE(driver.Do("until idle")["ok"].AsBool());
    EXPECT_EQ(TextOf(driver.Do("bot"), "window"), "HILL_CLIMB_LEVEL_COMPLETE") << "the level does not play on";
}

class HillClimbFault : public testing::TestWithParam<Moment> {};

TEST_P(HillClimbFault, EachFaultLeavesAClimbThatPlaysOnAndAMapThatKeepsItsProgress) {
    for (const char* fault : Faults) {
        SCOPED_TRACE(fault);
        const ScratchFolder profile;
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
        const Value before = driver.Do("state");
        if (GetParam() == Moment::Entry) driver.Do(fault);
        ASSERT_NO_THROW(Enter(driver));
        ASSERT_NO_THROW(LoseALevel(driver, GetParam() == Moment::Report ? fault : nullptr));
        EXPECT_TRUE(driver.Execute("until window HILL_CLIMB_LEVEL_START")["ok"].AsBool())
            << "the climb offers its first step again";
        driver.Do("server up");
        driver.Do("wait 10");
        driver.Do("back");
        driver.Do("wait 2");
        driver.Do("back");
        ASSERT_TRUE(driver.Execute("until state Main")["ok"].AsBool()) << driver.Do("state").ToJson();
        const Value after = driver.Do("state");
        EXPECT_EQ(after["level"].AsInt(), before["level"].AsInt()) << "the world map's progress stays";
        EXPECT_EQ(after["lives"].AsInt(), before["lives"].AsInt()) << "the world map's lives are not the climb's";
    }
}

constexpr const char* MomentNames[] = {"AtEntry", "AtTheReport"};

std::string NameOf(const testing::TestParamInfo<Moment>& info) { return MomentNames[static_cast<int>(info.param)]; }

INSTANTIATE_TEST_SUITE_P(Moments, HillClimbFault, testing::Values(Moment::Entry, Moment::Report), NameOf);

// A climb that the server names for an episode of a later version, whose level files this game does not ship, is not
// offered: it would start the world map's level in their place.
TEST(HillClimbEpisodes, AClimbOfAnEpisodeWithoutLevelFilesIsNotOffered) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    auto& climb = game.Require<events::IHillClimbManager>();
    ASSERT_TRUE(climb.IsIconAvailable()) << "the servers' own climb is offered";
    climb.ResetEvent();
    climb.OnEventActivityReceived(
        {{.HcExpTime = 3 * 24 * 3600, .EventId = "hc-china-90", .Episode = 3, .StartLevel = 30}});
    Step(driver, "until idle");
    EXPECT_FALSE(climb.IsEventActive());
    EXPECT_FALSE(climb.IsIconAvailable());
    EXPECT_FALSE(driver.Execute("tap IconInner - HillClimb")["ok"].AsBool()) << "no icon leads into it";
    EXPECT_TRUE(driver.Do("state")["climb"].IsNull());
    Step(driver, "tap Play/Button - Play/Button");
    EXPECT_TRUE(driver.Execute("until window LEVEL_START")["ok"].AsBool()) << "the world map plays on";
}

}  // namespace
}  // namespace hv::drive
