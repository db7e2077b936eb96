#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "tools/drive/DrivenGame.hpp"

// Each fault of the servers, met at start-up, on the map or in a level, leaves a game that plays on and keeps its
// progress once the servers are back, and after a restart.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

enum class Moment { StartUp, Map, Level };

constexpr const char* Faults[] = {"server down", "server stall", "server fail 500", "server garbage"};

struct Profile {
    Profile() : folder(fs::temp_directory_path() / ("halvane-faults-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
    }
    ~Profile() { fs::remove_all(folder); }
    const fs::path folder;
};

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

TEST(ServerFault, EachFaultAtEachMomentLeavesAPlayableGameThatKeepsItsProgress) {
    for (const Moment moment : {Moment::StartUp, Moment::Map, Moment::Level}) {
        for (const char* fault : Faults) {
            SCOPED_TRACE(std::string(fault) + " from moment " + std::to_string(static_cast<int>(moment)));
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
                } catch (const std::runtime_error&) {
                }
                if (moment == Moment::Map) driver.Do(fault);
                driver.Do("wait 5");
                const auto before = Progress(driver);
                EXPECT_EQ(before.first, 6);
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
}

}  // namespace
}  // namespace hv::drive
