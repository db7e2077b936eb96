#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "tools/drive/DrivenGame.hpp"

// Each fault of the servers, met at start-up, on the map, in a level or during a purchase, leaves a game that plays on
// and keeps its progress once the servers are back, and after a restart.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

enum class Moment { StartUp, Map, Level, Purchase };

constexpr const char* Faults[] = {"server down", "server stall", "server fail 500", "server garbage"};

struct Profile {
    Profile() : folder(fs::temp_directory_path() / ("halvane-faults-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
    }
    ~Profile() { fs::remove_all(folder); }
    const fs::path folder;
};

/// Coins from the bank, which the store grants at once: they count whether the servers hear of them or not.
void BuyCoins(Driver& driver) {
    driver.Do("store buy");
    driver.Do("tap Coins - Panel");
    driver.Do("until window BANK");
    driver.Execute("until idle");  // Never, under a stall.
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

/// A start-up against a server that takes requests and never answers waits out each of them, which takes minutes.
void UntilTheMap(Driver& driver) {
    for (int tries = 0; tries < 3; ++tries) {
        if (driver.Execute("until state Main")["ok"].AsBool()) return;
    }
    driver.Do("until state Main");
}

/// From the map into the level that the HUD offers, and through it by the bot's taps; the fault, if any, comes in the
/// level. The bot waits for every request to end, so under a stall the board gets random taps instead.
void PlayALevel(Driver& driver, const char* fault, bool stalls) {
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("wait 2");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    if (fault) driver.Do(fault);
    driver.Do("wait 3");
    if (stalls) {
        driver.Monkey(30);
        driver.Do("state");
    } else {
        driver.Do("bot");
    }
}

class ServerFault : public testing::TestWithParam<Moment> {};

TEST_P(ServerFault, EachFaultLeavesAPlayableGameThatKeepsItsProgress) {
    const Moment moment = GetParam();
    for (const char* fault : Faults) {
        SCOPED_TRACE(fault);
        const Profile profile;
        {
            Driver driver(DriverOptions{.profile = profile.folder});
            const DrivenGame game(driver);
            driver.Do("until state Main");
            SettleOnTheMap(driver);
            driver.Do("reach 6");
            SettleOnTheMap(driver);
        }
        std::pair<int, int> kept;
        {
            Driver driver(DriverOptions{.profile = profile.folder});
            if (moment == Moment::StartUp) driver.Do(fault);
            const DrivenGame game(driver);
            UntilTheMap(driver);
            // The pop-ups of a start come as usual; under a stall the map is never idle, which is no fault.
            try {
                SettleOnTheMap(driver);
            } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
            }
            if (moment == Moment::Map) driver.Do(fault);
            driver.Do("wait 5");
            auto before = Progress(driver);
            EXPECT_EQ(before.first, 6);
            if (moment == Moment::Purchase) {
                driver.Do(fault);
                ASSERT_NO_FATAL_FAILURE(BuyCoins(driver));
                const auto bought = Progress(driver);
                EXPECT_GT(bought.second, before.second) << "the purchase brought no coins";
                before = bought;
            }
            ASSERT_NO_THROW(PlayALevel(driver, moment == Moment::Level ? fault : nullptr,
                                       std::string_view(fault) == "server stall"));
            driver.Do("server up");
            driver.Do("wait 30");
            kept = Progress(driver);
            EXPECT_GE(kept.first, before.first);
            EXPECT_GE(kept.second, before.second);
        }
        Driver driver(DriverOptions{.profile = profile.folder});
        const DrivenGame game(driver);
        driver.Do("until state Main");
        // The level's result turns into progress on the map, which the restart may be the first to show.
        const auto restarted = Progress(driver);
        EXPECT_GE(restarted.first, kept.first) << "the restart lost progress";
        EXPECT_GE(restarted.second, kept.second) << "the restart lost coins";
    }
}

constexpr const char* MomentNames[] = {"AtStartUp", "OnTheMap", "InALevel", "DuringAPurchase"};

void PrintTo(Moment moment, std::ostream* out) { *out << MomentNames[static_cast<int>(moment)]; }

std::string NameOf(const testing::TestParamInfo<Moment>& info) { return MomentNames[static_cast<int>(info.param)]; }

INSTANTIATE_TEST_SUITE_P(Moments, ServerFault,
                         testing::Values(Moment::StartUp, Moment::Map, Moment::Level, Moment::Purchase), NameOf);

}  // namespace
}  // namespace hv::drive
