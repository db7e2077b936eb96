#include <gmock/gmock.h>

#include <optional>

#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// The game is closed at many moments of a level and started again: nothing that was won is lost, and a level that was
// under way costs the one life of an abandoned level.
namespace hv::drive {
namespace {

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

}  // namespace
}  // namespace hv::drive
