#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// Each fault of the servers, met at start-up, on the map, in a level or during a purchase, leaves a game that plays on
// and keeps its progress once the servers are back, and after a restart.
namespace hv::drive {
namespace {

enum class Moment { StartUp, Map, Level, Purchase };

constexpr const char* Faults[] = {"server down", "server stall", "server fail 500", "server garbage"};

/// A purchase of coins from the bank, with a store that answers at once and keeps what it charges on the servers.
void BuyCoins(Driver& driver) {
    driver.Do("store buy");
    driver.Do("tap Coins - Panel");
    driver.Do("until window BANK");
    driver.Do("until idle");
    const Value nodes = driver.Do("nodes");
    const auto& items = nodes["nodes"].Items();
    const auto buy = std::ranges::find_if(items, [](const Value& node) {
        return node["tappable"].AsBool() && node["path"].AsString().ends_with("/Buy");
    });
    ASSERT_NE(buy, items.end()) << "the bank offers nothing to buy";
    driver.Do("tap " + (*buy)["path"].AsString());
    driver.Do("wait 10");
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 2");
    driver.Do("tap BankWindow/Frame/Close");
    driver.Do("wait 2");
}

/// The level and the coins, which a fault must not take.
std::pair<int, int> Progress(Driver& driver) {
    const Value state = driver.Do("state");
    return {state["level"].AsInt(), state["coins"].AsInt()};
}

/// From the map into the level that the HUD offers, and through it by the bot's taps; the fault, if any, comes in the
/// level.
void PlayALevel(Driver& driver, const char* fault) {
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("wait 2");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    if (fault) driver.Do(fault);
    driver.Do("wait 3");
    driver.Do("bot");
}

class ServerFault : public testing::TestWithParam<Moment> {};

TEST_P(ServerFault, EachFaultLeavesAPlayableGameThatKeepsItsProgress) {
    const Moment moment = GetParam();
    for (const char* fault : Faults) {
        SCOPED_TRACE(fault);
        const ScratchFolder profile;
        {
            Driver driver(DriverOptions{.profile = profile.Path()});
            const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 6});
        }
        std::pair<int, int> kept;
        {
            Driver driver(DriverOptions{.profile = profile.Path()});
            if (moment == Moment::StartUp) driver.Do(fault);
            const DrivenGame game(driver);
            UntilTheMap(driver);
            SettleOnTheMap(driver);
            if (moment == Moment::Map) driver.Do(fault);
            driver.Do("wait 5");
            auto before = Progress(driver);
            EXPECT_EQ(before.first, 6);
            if (moment == Moment::Purchase) {
                driver.Do(fault);
                ASSERT_NO_FATAL_FAILURE(BuyCoins(driver));
                // While the servers fail, the store can charge nothing, so nothing is granted; the purchase window said
                // so, and the next start finds nothing paid to grant.
                const auto bought = Progress(driver);
                EXPECT_EQ(bought.second, before.second) << "a purchase that was not paid for brought coins";
            }
            ASSERT_NO_THROW(PlayALevel(driver, moment == Moment::Level ? fault : nullptr));
            driver.Do("server up");
            driver.Do("wait 30");
            kept = Progress(driver);
            EXPECT_GE(kept.first, before.first);
            EXPECT_GE(kept.second, before.second);
        }
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::None});
        // The level's result turns into progress on the map, which the restart may be the first to show.
        const auto restarted = Progress(driver);
        EXPECT_GE(restarted.first, kept.first) << "the restart lost progress";
        EXPECT_GE(restarted.second, kept.second) << "the restart lost coins";
    }
}

// Under a stall each request that the game waits on runs into its time-out, and the game comes to rest on the map and
// in a level, although the probe of the connection, which nothing waits on, is always out.
TEST(ServerStall, LeavesAGameThatComesToRestAndPlays) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.reach = 3});
    driver.Do("server stall");
    const Value onTheMap = driver.Execute("until idle");
    EXPECT_TRUE(onTheMap["ok"].AsBool()) << onTheMap.ToJson();
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    const Value inALevel = driver.Execute("until idle");
    EXPECT_TRUE(inALevel["ok"].AsBool()) << inALevel.ToJson();
    const Value played = driver.Execute("bot");
    EXPECT_TRUE(played["ok"].AsBool()) << played.ToJson();
}

constexpr const char* MomentNames[] = {"AtStartUp", "OnTheMap", "InALevel", "DuringAPurchase"};

void PrintTo(Moment moment, std::ostream* out) { *out << MomentNames[static_cast<int>(moment)]; }

std::string NameOf(const testing::TestParamInfo<Moment>& info) { return MomentNames[static_cast<int>(info.param)]; }

INSTANTIATE_TEST_SUITE_P(Moments, ServerFault,
                         testing::Values(Moment::StartUp, Moment::Map, Moment::Level, Moment::Purchase), NameOf);

}  // namespace
}  // namespace hv::drive
