#include <gmock/gmock.h>

#include <string>

#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// Each fault of the servers, met as the weekly treasure chest is entered, reported, ended and paid out, leaves a game
// that plays on, keeps its progress and grants no chest twice.
namespace hv::drive {
namespace {

using events::KestruneTreasureChestManager;

KestruneTreasureChestManager& Chest(const DrivenGame& game) {
    return dynamic_cast<KestruneTreasureChestManager&>(game.Require<events::ITreasureChestManager>());
}

int Level(Driver& driver) { return driver.Do("state")["level"].AsInt(); }

class EventFault : public testing::TestWithParam<const char*> {};

TEST_P(EventFault, TheTreasureChestPlaysOnAndPaysEachChestOnce) {
    const char* fault = GetParam();
    const ScratchFolder profile;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 22});
        ASSERT_TRUE(Chest(game).IsActive()) << "a new profile at the event's level finds it running";
        EXPECT_EQ(Chest(game).ReceivedChests(), 0);
    }
    int received = 0;
    int level = 0;
    {
        // Entry, report and prize under the fault: the start-up's requests, and the level that wins the wood chest.
        Driver driver(DriverOptions{.profile = profile.Path()});
        driver.Do(fault);
        const DrivenGame game(driver);
        UntilTheMap(driver);
        SettleOnTheMap(driver);
        WinTheOfferedLevel(driver);
        received = Chest(game).ReceivedChests();
        EXPECT_EQ(received, 1) << "the chest is granted on the device, whatever the server says";
        EXPECT_TRUE(Chest(game).IsPendingReportProgressToServer()) << "kept until the server has it";
        driver.Do("server up");
        driver.Do("wait 30");
        level = Level(driver);
    }
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        driver.Do("wait 10");
        EXPECT_GE(Level(driver), level) << "the restart lost progress";
        EXPECT_EQ(Chest(game).ReceivedChests(), received) << "no chest twice, none lost";
        EXPECT_FALSE(Chest(game).IsPendingReportProgressToServer()) << "the report went out once the server was back";

        // The end of the week under the fault: the game plays on, and the next week comes with the server.
        driver.Do(fault);
        const int64_t left = events::ManagerHelper::ExpireTime(Chest(game));
        ASSERT_GT(left, 0);
        driver.Do("skip " + std::to_string(left + 5));
        driver.Do("wait 5");
        EXPECT_TRUE(Chest(game).IsExpired());
        EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main");
        driver.Do("server up");
        driver.Do("wait 5");
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("wait 10");
    EXPECT_TRUE(Chest(game).IsActive()) << "the next week";
    EXPECT_LE(Chest(game).ReceivedChests(), 1) << "no chest of the new week is paid without a win";
}

std::string NameOf(const testing::TestParamInfo<const char*>& info) {
    const std::string fault = info.param;
    return fault == "server down"      ? "Down"
           : fault == "server stall"   ? "Stall"
           : fault == "server garbage" ? "Garbage"
                                       : "Fail";
}

INSTANTIATE_TEST_SUITE_P(Faults, EventFault,
                         testing::Values("server down", "server stall", "server fail 500", "server garbage"), NameOf);

}  // namespace
}  // namespace hv::drive
