#include <gmock/gmock.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "platform/core/Application.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// The game is closed at many moments of a level and started again: nothing that was won is lost, and a level that was
// under way costs the one life of an abandoned level. Killed instead, while its files are being written away from the
// game's thread, it leaves a profile that loads and holds what its last pause saved.
namespace hv::drive {
namespace {

namespace fs = std::filesystem;

struct Standing {
    int level, lives, coins, stars;
    bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
    return out << "level " << s.level << ", " << s.lives << " lives, " << s.coins << " coins, " << s.stars << " stars";
}

class Closing : public testing::Test {
protected:
    ~Closing() override { Close(); }

    void Start() {
        _driver.emplace(DriverOptions{.profile = _folder.Path()});
        _game.emplace(*_driver, Opening{.rest = Opening::Rest::Settled});
    }
    void Close() {
        _game.reset();
        _driver.reset();
    }
    Value Do(const std::string& command) {
        const Value answer = _driver->Do(command);
        EXPECT_TRUE(answer["ok"].AsBool()) << command << ": " << answer.Find("error");
        return answer;
    }
    Standing Now() {
        const Value state = Do("state");
        return {state["level"].AsInt(), state["lives"].AsInt(), state["coins"].AsInt(), state["stars"].AsInt()};
    }
    /// From the map, into the level by its start window; the lives are full again first.
    void PlayFromTheMap() {
        Do("pause");
        Do("skip 9000");
        Do("resume");
        Do("wait 1");
        Do("tap Button - Play/Button");
        Do("until window LEVEL_START");
        Do("tap LevelStartWindow/Frame/Content/Play");
    }

private:
    const ScratchFolder _folder;
    std::optional<Driver> _driver;
    std::optional<StartedGame> _game;
};

TEST_F(Closing, AtAnyMomentOfALevelKeepsWhatWasWonAndCostsTheAbandonedLevelsLife) {
    Start();
    Do("reach 5");
    Do("until idle");
    // The first return of the day claims its bonus; the returns that are measured come after it.
    Close();
    Start();
    for (const double seconds : {0.0, 0.5, 2.0, 6.0}) {
        SCOPED_TRACE(seconds);
        PlayFromTheMap();
        Do("wait " + std::to_string(seconds));
        const Standing before = Now();
        const bool inALevel = !Do("state")["windows"].Items().empty() || Do("state")["state"].AsString() == "Game";
        Close();
        Start();
        Standing expected = before;
        if (inALevel) expected.lives = std::max(0, before.lives - 1);
        EXPECT_EQ(Now(), expected);
    }

    PlayFromTheMap();
    Do("wait 2");
    const Value played = Do("bot");
    ASSERT_EQ(played["window"].AsString(), "LEVEL_COMPLETE") << "the bot lost the level";
    const Standing atTheEnd = Now();
    Close();
    Start();
    EXPECT_EQ(Now().level, atTheEnd.level + 1) << "a level closed at its complete window stays won, " << atTheEnd;
    EXPECT_GE(Now().stars, 1);
}

/// Whether the game asked to be ended since the last look.
bool QuitCalled(const Value& calls) {
    return std::ranges::any_of(calls["calls"].Items(), [](const Value& call) {
        const Value* name = call.Find("name");
        return name && name->IsString() && name->AsString() == "Quit";
    });
}

TEST_F(Closing, TheMapsQuitWindowPlaysOnOrSendsTheGameToTheBackgroundAndKeepsTheProgress) {
    Start();
    Do("reach 5");
    Do("until idle");
    const int level = Now().level;
    Do("calls");
    int sentToBackground = 0;
    Tracked listener;
    Application::BackgroundRequested().Add(&listener, [&] { ++sentToBackground; });

    Do("back");
    Do("until window QUIT");
    Do("tap PlayOn");
    Do("until idle");
    EXPECT_FALSE(QuitCalled(Do("calls")));
    EXPECT_EQ(sentToBackground, 0);
    EXPECT_FALSE(Application::IsQuitRequested()) << "play on leaves the game running";

    Do("back");
    Do("until window QUIT");
    Do("tap Quit");
    Do("until idle");
    EXPECT_TRUE(QuitCalled(Do("calls")));
    EXPECT_EQ(sentToBackground, 1) << "the window is minimised and the game goes on";
    EXPECT_TRUE(Do("state")["windows"].Items().empty());
    EXPECT_FALSE(Application::IsQuitRequested()) << "no process is ended";
    Close();
    Start();
    EXPECT_EQ(Now().level, level);
}

bool IsOpen(const Value& state, std::string_view window) {
    return std::ranges::any_of(state["windows"].Items(), [&](const Value& id) { return id.AsString() == window; });
}

TEST_F(Closing, TheWindowsCloseDuringALevelAsksFirstAndEndsTheGameWhenConfirmedOrRepeated) {
    Start();
    Do("reach 8");  // A level without a lesson.
    Do("until idle");
    Close();
    Start();
    PlayFromTheMap();
    Do("until idle");
    const Standing before = Now();

    EXPECT_FALSE(Do("close")["quitting"].AsBool());
    Do("until window LEVEL_QUIT");
    Do("tap PlayOn");
    Do("until idle");
    EXPECT_FALSE(IsOpen(Do("state"), "LEVEL_QUIT"));
    EXPECT_FALSE(Application::IsQuitRequested()) << "playing on keeps the level";

    EXPECT_FALSE(Do("close")["quitting"].AsBool()) << "after playing on, a close asks again";
    Do("until window LEVEL_QUIT");
    // Asked by the close, the window says in words what a second close costs.
    const std::string shown = Do("nodes").ToJson();
    for (const char* words :
         {"Closing the game now gives this level up.", "You will lose a life.", "Close the window again to leave."}) {
        EXPECT_THAT(shown, testing::HasSubstr(words));
    }
    EXPECT_TRUE(Do("close")["quitting"].AsBool()) << "a close repeated while it asks ends the game";
    Close();
    Start();
    Standing expected = before;
    expected.lives = std::max(0, before.lives - 1);
    EXPECT_EQ(Now(), expected) << "the abandoned level's life, and nothing else";

    PlayFromTheMap();
    Do("until idle");
    Do("close");
    Do("until window LEVEL_QUIT");
    Do("tap Quit");
    Do("tap Quit");
    for (int frame = 0; frame < 120 && !Application::IsQuitRequested(); ++frame) Do("wait 0.05");
    EXPECT_TRUE(Application::IsQuitRequested()) << "a confirmed quit ends the game";
    Close();
    Start();
    EXPECT_EQ(Now().lives, std::max(0, before.lives - 1)) << "the lives are full again on the map before a level";
    EXPECT_EQ(Now().level, before.level);
}

TEST_F(Closing, OnTheMapTheWindowsCloseEndsTheGameAtOnce) {
    Start();
    Do("reach 3");
    Do("until idle");
    EXPECT_TRUE(Do("close")["quitting"].AsBool());
}

/// Files that the game could not read and put aside.
std::vector<fs::path> Unreadable(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

/// The level that the map shows once the game has started on the profile.
int LevelAfterAStart(const fs::path& folder) {
    Driver driver(DriverOptions{.profile = folder, .keepsClock = true});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    return driver.Do("state")["level"].AsInt();
}

/// A short round; HALVANE_KILL_ROUNDS asks for more. A child process plays levels and pauses after each, writing the
/// level that the pause saved into memory that it shares with the test, and is killed at a random moment.
TEST(Killing, AtAnyMomentOfPlayLeavesAProfileThatLoadsWithWhatTheLastPauseSaved) {
    const char* wanted = std::getenv("HALVANE_KILL_ROUNDS");
    const ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    {
        Driver driver(DriverOptions{.profile = folder, .keepsClock = true});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 6});
    }
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& saved = *new (shared) std::atomic<int>(LevelAfterAStart(folder));
    std::mt19937 chance(::getpid());
    for (int round = wanted ? std::stoi(wanted) : 4; round > 0; --round) {
        SCOPED_TRACE(round);
        const int before = saved;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Until the test kills it; a command that fails is tried again in the next turn, the start's too, which
            // is why this opens its game by hand.
            try {
                Driver driver(
                    DriverOptions{.profile = folder, .seed = static_cast<uint64_t>(round), .keepsClock = true});
                const DrivenGame game(driver);
                driver.Execute("until state Main");
                for (;;) {
                    driver.Execute("road 1");
                    if (driver.Execute("pause")["ok"].AsBool()) saved = driver.Execute("state")["level"].AsInt();
                    driver.Execute("resume");
                    driver.Execute("monkey 3");
                }
            } catch (const std::exception& error) {
                // The test sees a child that never paused; this says why.
                std::fprintf(stderr, "the killed game's child stopped by itself: %s\n", error.what());
            }
            ::_exit(1);
        }
        // The first pause says how long a level takes here; the kill falls somewhere in the next two.
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
        while (saved == before && elapsed() < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(elapsed() * std::uniform_real_distribution(0.0, 2.0)(chance));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        EXPECT_GT(saved, before) << "the child never paused";
        const int level = LevelAfterAStart(folder);
        EXPECT_GE(level, saved.load()) << "the start lost what the last pause saved";
        EXPECT_THAT(Unreadable(folder), testing::IsEmpty());
        saved = std::max(saved.load(), level);
    }
    ::munmap(shared, sizeof saved);
}

}  // namespace
}  // namespace hv::drive
