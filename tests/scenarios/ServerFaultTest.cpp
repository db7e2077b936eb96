#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>

#include "contracts/persistence/wire/EventRecords.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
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

// A write whose commit the servers' disk did not take is answered 503, which the game takes as a finished exchange: it
// sends nothing again by itself, not even once the servers are back. What the write carried stays in the save, and the
// game's next whole upload, which it sends each time the map comes up, carries it to the servers.
TEST(ServerDisk, AnUploadThatTheDiskDidNotTakeReachesTheServersWithTheGamesNextUpload) {
    using standins::StandInServers;
    const ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "server";
    std::optional<StandInServers> servers(std::in_place, StandInServers::Options{.folder = data});
    const std::string url = servers->Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const auto stored = [&] { return servers->Data().One("SELECT count(*) FROM levels").AsInt64(); };
    const auto uploads = [](Driver& driver) {
        const Value calls = driver.Do("calls");
        return std::ranges::count_if(calls["calls"].Items(), [](const Value& call) {
            return TextOf(call, "name").ends_with("progress/all/replace");
        });
    };
    Driver driver(DriverOptions{.profile = folder.Path() / "player", .settings = {"server=" + url}});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 4});
    ASSERT_EQ(stored(), 3) << "levels 1 to 3";
    const Value highest = servers->Data().One("SELECT max(level) FROM levels");
    {
        const test::ExpectLoggedError notKept("is not answered");
        const test::ExpectLoggedError uploadNotKept("progress/all/replace is not answered");
        servers->Data().SyncWith([](const standins::Database::FileSync&) { return EIO; });
        uploads(driver);
        Step(driver, "reach 7");
        Step(driver, "wait 5");
        ASSERT_GE(uploads(driver), 1) << "the map that came up sent the whole progress";
    }
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 7);

    // The servers start again on what their disk holds, which lacks the levels of the commit that it did not take.
    servers.reset();
    {
        standins::Database kept(data / "server.db");
        kept.Run("DELETE FROM levels WHERE level > ?", {highest});
    }
    servers.emplace(StandInServers::Options{.folder = data, .port = port});
    ASSERT_EQ(stored(), 3);
    Step(driver, "wait 30");
    EXPECT_EQ(uploads(driver), 0) << "nothing sent again by itself";
    EXPECT_EQ(stored(), 3);

    Step(driver, "reach 8");
    Step(driver, "wait 5");
    EXPECT_GE(uploads(driver), 1);
    EXPECT_EQ(stored(), 7) << "the levels that the disk lost came with the next upload";
}

// A personal reward's claim that the servers' disk did not take is answered 503: the claim stays in the game's outbox
// and goes again under its id at the next start, where the servers, started again on what their disk holds, lack it.
// The reward is granted once, when that claim is answered, and not offered again meanwhile.
TEST(ServerDisk, ARewardClaimThatTheDiskDidNotTakeGoesAgainAndIsGrantedOnce) {
    using standins::StandInServers;
    constexpr int Gift = 1234;
    const ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "server";
    std::optional<StandInServers> servers(std::in_place, StandInServers::Options{.folder = data});
    const std::string url = servers->Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const DriverOptions options{.profile = folder.Path() / "player", .settings = {"server=" + url}};
    const auto claimed = [&] {
        return servers->Data().Run("SELECT json FROM documents WHERE name = 'claimed-rewards'");
    };
    const auto coinsAtAStart = [&](Driver& driver) {
        UntilTheMap(driver);
        return driver.Do("state")["coins"].AsInt();
    };
    {
        Driver driver(options);
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 3});
    }
    const persistence::PersonalRewardDTO gift{.ID = "gift", .Boosters = {{11, Gift}}};
    servers->Data().Run("REPLACE INTO rewards VALUES (?, ?)", {gift.ID, ToJson(gift)});
    int before = 0;
    {
        Driver driver(options);
        const DrivenGame game(driver);
        before = coinsAtAStart(driver);
        Step(driver, "until window SYSTEM_REWARD");
        Step(driver, "wait 2");
        const test::ExpectLoggedError notKept("is not answered");
        const test::ExpectLoggedError claimNotKept("reward/event/personal/set is not answered");
        servers->Data().SyncWith([](const standins::Database::FileSync&) { return EIO; });
        Step(driver, "back");
        Step(driver, "wait 5");
        SettleOnTheMap(driver);
    }

    // The servers start again on what their disk holds, which lacks the claim.
    servers.reset();
    {
        standins::Database kept(data / "server.db");
        kept.Run("DELETE FROM documents WHERE name = 'claimed-rewards'");
        kept.Run("DELETE FROM request_answers WHERE path LIKE '%reward/event/personal/set%'");
    }
    servers.emplace(StandInServers::Options{.folder = data, .port = port});
    ASSERT_TRUE(claimed().empty());
    {
        Driver driver(options);
        const DrivenGame game(driver);
        UntilTheMap(driver);
        Step(driver, "wait 5");
        // A gift that is offered again is collected, as a player would.
        SettleOnTheMap(driver);
        Step(driver, "wait 5");
    }
    const auto rows = claimed();
    ASSERT_EQ(rows.size(), 1u) << "the claim went again";
    EXPECT_NE(rows[0][0].AsString().find("gift"), std::string::npos);

    Driver driver(options);
    const DrivenGame game(driver);
    EXPECT_EQ(coinsAtAStart(driver), before + Gift) << "the gift, once";
}

constexpr const char* MomentNames[] = {"AtStartUp", "OnTheMap", "InALevel", "DuringAPurchase"};

void PrintTo(Moment moment, std::ostream* out) { *out << MomentNames[static_cast<int>(moment)]; }

std::string NameOf(const testing::TestParamInfo<Moment>& info) { return MomentNames[static_cast<int>(info.param)]; }

INSTANTIATE_TEST_SUITE_P(Moments, ServerFault,
                         testing::Values(Moment::StartUp, Moment::Map, Moment::Level, Moment::Purchase), NameOf);

}  // namespace
}  // namespace hv::drive
