#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/Config.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "tools/drive/DrivenGame.hpp"

// A short round of random play from several levels, each begun under a server fault that the monkey then changes at
// will: nothing escapes a frame or is logged as an error, no screen holds the player, the map at rest holds no more
// than it did, and a restart keeps the progress. Some rounds are a returning player's, whose game starts again under
// the fault: the second session brings what the first lacks (the day's bonus, the wheel).
namespace hv::drive {
namespace {

/// Game seconds of random play in a round, before and after the first look at the map's footprint, and between two
/// looks at the screen.
constexpr double WarmSeconds = 300;
constexpr double RoundSeconds = 500;
constexpr double LookSeconds = 5;
/// A screen that has not changed in this long, under random taps, cannot be left.
constexpr double StuckSeconds = 90;
/// The map's start may wait this long, under random taps, on a window of its chain that another keeps from showing.
constexpr double UnshownSeconds = 120;
/// What the map at rest may hold beyond what it held the first time: caches fill with what is seen for the first
/// time, while a window, a level or a board left behind costs far more.
constexpr size_t HeapSlack = 12 << 20;
constexpr int ObjectSlack = 150;

struct Round {
    uint64_t seed;
    int level;
    const char* fault;
    bool returning = false;
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << "seed " << round.seed << ", level " << round.level << ", " << round.fault
         << (round.returning ? ", returning" : "");
}

constexpr Round Rounds[] = {
    {11, 5, "server down"},
    {41, 120, "server down", true},
    {42, 800, "server down"},
    {22, 13, "server stall"},
    {13, 30, "server fail 500"},
    {33, 120, "server fail 503", true},
    {14, 120, "server garbage", true},
    {15, 800, "server fail 404"},
};

/// Between two states the game is in none.
bool IsIn(const Value& state, std::string_view name) {
    return state["state"].IsString() && state["state"].AsString() == name;
}

/// What the player sees: the state, the windows and the level, and in a level the board's moves and score.
std::string Screen(Driver& driver) {
    Value state = driver.Do("state");
    state.Set("lives", Value());
    state.Set("coins", Value());
    std::string screen = state.ToJson();
    if (!IsIn(state, "Game")) return screen;
    const Value board = driver.Do("board");
    return screen + board["moves"].ToJson() + "/" + board["score"].ToJson();
}

/// As a player leaves a level for the map: what a lesson shows, the back key, the quit or close of the window in front,
/// playing on to the end, and otherwise a few random taps, for a booster that is held. False if the level stays.
bool LeaveForTheMap(Driver& driver) {
    for (int tries = 0; tries < 40; ++tries) {
        const Value state = driver.Do("state");
        if (IsIn(state, "Main")) return true;
        // The Hill Climb's screen sends a player back into its level at once; its way out is the back key, once the
        // windows over it are closed by their buttons as anywhere else.
        if (IsIn(state, "HillClimb") && state["windows"].Items().empty()) {
            driver.Do("back");
            driver.Do("wait 2");
            continue;
        }
        // The account's sign-in, which random play may have opened over any window, is left by its Quit, as the road
        // leaves it.
        const Value shown = driver.Do("nodes");
        if (std::ranges::any_of(shown["nodes"].Items(), [](const Value& node) {
                return node["tappable"].AsBool() && node["path"].AsString().ends_with("Window - Head Portrait/Quit");
            })) {
            driver.Execute("tap Window - Head Portrait/Quit");
            driver.Do("wait 2");
            continue;
        }
        // Its level's quit sends the player there.
        if (state["windows"].ToJson().find("HILL_CLIMB_LEVEL_QUIT") != std::string::npos) {
            driver.Execute("tap HillClimbQuitWindow/Frame/Content/Quit");
            driver.Do("wait 2");
            continue;
        }
        driver.Do("lesson");
        if (tries % 4 == 3) {
            driver.Monkey(2);
        } else if (tries % 4 == 2) {
            driver.Execute("bot");  // The first levels have no quit: they are played to their end.
        } else if (tries % 2 == 1) {
            // Quit where a window asks, or else its close; otherwise its first button. A warning over the window
            // takes the first tap. The first button leads on as often as out: the retry window's is its friends'
            // Connect, and the out-of-moves window's its one-time offer, whose store sheet and failed purchase under
            // a server fault took the back keys that would have given the level up, while random taps retried it.
            const auto rank = [](const std::string& path) {
                return path.ends_with("Quit") || path.ends_with("Next") ? 2 : path.ends_with("/Frame/Close") ? 1 : 0;
            };
            for (int taps = 0; taps < 3; ++taps) {
                std::string button;
                const Value nodes = driver.Do("nodes");
                for (const Value& node : nodes["nodes"].Items()) {
                    const std::string path = node["path"].AsString();
                    if (!node["tappable"].AsBool() || path.find("/ROOT/") == std::string::npos) continue;
                    if (path.find("/ROOT/HUD/") != std::string::npos || path.find("Backdrop") != std::string::npos)
                        continue;
                    if (button.empty() || rank(path) > rank(button)) button = path;
                }
                if (button.empty()) break;
                driver.Execute("tap " + button);
                // Quit, or the close of a window that gives the level up, may first cross out what the level would
                // lose; a second press leaves, and the window that opens next is left in turn.
                if (button.find("/ROOT/NOTIFICATION/") == std::string::npos && rank(button) == 0) break;
                driver.Do("wait 3");
            }
        } else {
            driver.Do("back");
        }
        driver.Do("wait 2");
    }
    return false;
}

/// A dialog over the screen takes no back key; a player taps its button. False when there is none.
bool TapTheDialogsButton(Driver& driver) {
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const std::string path = node["path"].AsString();
        if (!node["tappable"].AsBool() || path.find("/ROOT/NOTIFICATION/") == std::string::npos ||
            path.find("Backdrop") != std::string::npos || path.find("Background") != std::string::npos)
            continue;
        driver.Execute("tap " + path);
        driver.Do("until idle");
        return true;
    }
    return false;
}

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The heap (which the sanitizers' allocator does not report) and the scene but the board's pools, on the map reloaded
/// at the player's level, where the game holds least.
struct Footprint {
    explicit Footprint(Driver& driver) {
        driver.Do("server up");
        // A level that random play asked for while the server failed may start now that it answers.
        driver.Do("wait 5");
        EXPECT_TRUE(LeaveForTheMap(driver)) << Screen(driver);
        driver.Do("reach " + std::to_string(driver.Do("state")["level"].AsInt()));
        SettleOnTheMap(driver);
        for (int windows = 0; windows < 6 && !driver.Do("state")["windows"].Items().empty(); ++windows) {
            if (TapTheDialogsButton(driver)) continue;
            driver.Do("back");
            driver.Do("until idle");
        }
        heap = mallinfo2().uordblks;
        // The board's pools keep what the largest level so far has needed, which a new level may rightly exceed.
        const SceneObject* pool = Scene::Find(engine::Config::Zirur2PoolName);
        objects = Scene::ObjectCount() - (pool ? CountObjects(*pool) : 0);
    }
    size_t heap = 0;
    int objects = 0;
};

class Endurance : public testing::TestWithParam<Round> {};

/// While the map's start has not reached its rest: its step and the windows of its chains that are not shown, each
/// kind showing only its current one; empty otherwise, or when every listed window shows.
std::string MapStartWaitingOnUnshownWindows(Driver& driver, const DrivenGame& game) {
    const Value state = driver.Do("state");
    const Value* step = state.Find("mapFlow");
    if (!IsIn(state, "Main") || !step || !step->IsString() || step->AsString() == "Idle") return "";
    const auto& windows = game.Require<ui::IWindowsManager>();
    const ui::WindowId shown[] = {windows.CurrentPopupId(), windows.CurrentWindowId(), windows.BackKeyWindowId()};
    std::string unshown;
    for (const ui::WindowIdData& entry : windows.WindowIdList()) {
        if (std::ranges::find(shown, entry.Id) == std::end(shown)) unshown += " " + EnumName(entry.Id);
    }
    return unshown.empty() ? "" : step->AsString() + " waits on" + unshown;
}

/// Random play, failing on a screen that it cannot change, and on a start of the map that waits on a window that is
/// never shown.
void Play(Driver& driver, const DrivenGame& game, double seconds) {
    std::string screen = Screen(driver);
    double unchanged = 0;
    std::string waiting = MapStartWaitingOnUnshownWindows(driver, game);
    double waited = 0;
    for (auto look = std::lround(std::ceil(seconds / LookSeconds)); look > 0; --look) {
        driver.Monkey(LookSeconds);
        const std::string now = Screen(driver);
        unchanged = now == screen ? unchanged + LookSeconds : 0;
        screen = now;
        const std::string stillWaiting = MapStartWaitingOnUnshownWindows(driver, game);
        waited = !stillWaiting.empty() && stillWaiting == waiting ? waited + LookSeconds : 0;
        waiting = stillWaiting;
        // A dialog's button, which random play seldom finds, is what a player would answer first.
        if (waited >= UnshownSeconds && !TapTheDialogsButton(driver)) {
            FAIL() << "for " << waited << " s the map's start at " << waiting << ": " << Screen(driver);
        }
        if (waited >= UnshownSeconds) waited = 0;
        if (unchanged < StuckSeconds) continue;
        // A lesson waits for one tap that random play seldom finds; a player reads what it shows. The last random
        // taps may have begun a window's change, over which the lesson waits until it has ended.
        driver.Do("wait 3");
        if (driver.Do("lesson")["taps"].AsInt() > 0 || Screen(driver) != screen || TapTheDialogsButton(driver)) {
            screen = Screen(driver);
            unchanged = 0;
            continue;
        }
        FAIL() << "the screen has not changed in " << unchanged << " s: " << screen;
    }
    ASSERT_TRUE(LeaveForTheMap(driver)) << "the level cannot be left: " << Screen(driver);
}

TEST_P(Endurance, RandomPlayUnderServerFaultsLeavesAPlayableGameWithItsProgress) {
    const Round& round = GetParam();
    const ScratchFolder profile;
    int level = 0;
    if (round.returning) {
        Driver driver(DriverOptions{.profile = profile.Path(), .seed = round.seed});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = round.level});
    }
    {
        Driver driver(DriverOptions{.profile = profile.Path(), .seed = round.seed});
        if (round.returning) driver.Do(round.fault);
        const DrivenGame game(driver);
        // A start-up whose requests all fail waits out each of them, longer than one `until state` waits.
        for (int tries = 0; tries < 3; ++tries) {
            if (driver.Execute("until state Main")["ok"].AsBool()) break;
        }
        driver.Do("until state Main");
        SettleOnTheMap(driver);
        if (!round.returning) {
            driver.Do("reach " + std::to_string(round.level));
            SettleOnTheMap(driver);
        }
        driver.Do(round.fault);

        // The first part fills the caches with what it sees; the rest may add little to them.
        Play(driver, game, WarmSeconds);
        if (HasFatalFailure()) return;
        const Footprint warm(driver);
        driver.Do(round.fault);
        Play(driver, game, RoundSeconds - WarmSeconds);
        if (HasFatalFailure()) return;
        const Footprint last(driver);
        EXPECT_LE(last.heap, warm.heap + HeapSlack) << "bytes on the map at rest";
        EXPECT_LE(last.objects, warm.objects + ObjectSlack) << "scene objects on the map at rest";

        driver.Do("server up");
        level = driver.Do("state")["level"].AsInt();
        EXPECT_GE(level, round.level);
    }
    Driver driver(DriverOptions{.profile = profile.Path(), .seed = round.seed});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), level) << "the restart lost progress";
}

INSTANTIATE_TEST_SUITE_P(Rounds, Endurance, testing::ValuesIn(Rounds), [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + "Level" + std::to_string(info.param.level);
});

}  // namespace
}  // namespace hv::drive
