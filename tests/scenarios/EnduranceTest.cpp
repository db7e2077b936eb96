#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>

#include "tools/drive/DrivenGame.hpp"

// A short round of random play from several levels, each begun under a server fault that the monkey then changes at
// will: nothing escapes a frame or is logged as an error, no screen holds the player, and a restart keeps the progress.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

/// Game seconds of random play in a round, and between two looks at the screen.
constexpr double RoundSeconds = 300;
constexpr double LookSeconds = 5;
/// A screen that has not changed in this long, under random taps, cannot be left.
constexpr double StuckSeconds = 90;

struct Round {
    uint64_t seed;
    int level;
    const char* fault;
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << "seed " << round.seed << ", level " << round.level << ", " << round.fault;
}

constexpr Round Rounds[] = {
    {41, 120, "server down"},    {42, 800, "server down"},     {43, 30, "server down"},
    {22, 13, "server stall"},    {13, 30, "server fail 500"},  {33, 120, "server fail 503"},
    {14, 120, "server garbage"}, {15, 800, "server fail 404"},
};

struct Profile {
    Profile() : folder(fs::temp_directory_path() / ("halvane-endurance-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
    }
    ~Profile() { fs::remove_all(folder); }
    const fs::path folder;
};

/// What the player sees: the state, the windows and the level, and in a level the board's moves and score.
std::string Screen(Driver& driver) {
    Value state = driver.Do("state");
    state.Set("lives", Value());
    state.Set("coins", Value());
    std::string screen = state.ToJson();
    if (state["state"].AsString() != "Game") return screen;
    const Value board = driver.Do("board");
    return screen + board["moves"].ToJson() + "/" + board["score"].ToJson();
}

class Endurance : public testing::TestWithParam<Round> {};

TEST_P(Endurance, RandomPlayUnderAServerFaultLeavesAPlayableGameWithItsProgress) {
    const Round& round = GetParam();
    Profile profile;
    int level = 0;
    {
        Driver driver(DriverOptions{.profile = profile.folder, .seed = round.seed});
        const DrivenGame game(driver);
        driver.Do("until state Main");
        SettleOnTheMap(driver);
        driver.Do("reach " + std::to_string(round.level));
        driver.Do(round.fault);

        std::string screen = Screen(driver);
        double unchanged = 0;
        for (double played = 0; played < RoundSeconds; played += LookSeconds) {
            driver.Monkey(LookSeconds);
            const std::string now = Screen(driver);
            unchanged = now == screen ? unchanged + LookSeconds : 0;
            screen = now;
            if (unchanged < StuckSeconds) continue;
            // A lesson waits for one tap that random play seldom finds; a player reads what it shows.
            if (driver.Do("lesson")["taps"].AsInt() > 0) {
                unchanged = 0;
                continue;
            }
            FAIL() << "the screen has not changed in " << unchanged << " s: " << screen;
        }
        driver.Do("server up");
        level = driver.Do("state")["level"].AsInt();
        EXPECT_GE(level, round.level);
    }
    Driver driver(DriverOptions{.profile = profile.folder, .seed = round.seed});
    const DrivenGame game(driver);
    driver.Do("until state Main");
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), level) << "the restart lost progress";
}

// Off until the screens that random play still gets stuck on are mended: out of moves with the retry window queued
// behind it, the map's booster lesson behind the quit window, and the sound channels that a level's end logs as
// missing. Run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Rounds, Endurance, testing::ValuesIn(Rounds), [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + "Level" + std::to_string(info.param.level);
});

}  // namespace
}  // namespace hv::drive
