/*
 * Checks the tools that play boards without a player: the JSON report, the bot's ranking of taps,
 * and whole games. RankTaps takes a snapshot of the board that is up and puts the best tap first,
 * and PlayWithBot carries a game to its outcome. The same seed must give an equal report. The last
 * test keeps one run over many levels and compares memory, scene objects and tweens.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "framework/log/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/Bot.hpp"

namespace hv::tools {
namespace {

using namespace test;
using namespace testing;

// Five rows of five random cubes, so the start depends on the seed.
const Rows RandomCubes(5, "?????");

TEST(BoardReport, ListsLargeElementsAtEachCellAndSaysWhatCoversACell) {
    // The box takes four cells, with _ marking those it covers, and is reported at each of them
    // with the same layers. Covers are listed from the outside in, as they are written: Ivy, then
    // Bubble.
    TestBoard board({"BoxOfSweets:2x2 _ Ivy>Bubble>G", "_ _ |"}, {.moves = 9, .goals = "R=2 Ivy=1"});
    EXPECT_EQ(board.Report(), Value::ParseJson(R"({"outcome": "playing", "moves": 9, "score": 0, "frames": 0,
        "goals": [{"type": "Cell", "color": "Red", "left": 2}, {"type": "Ivy", "left": 1}],
        "cells": [{"x": 0, "y": 0, "type": "BoxOfSweets", "layers": 9}, {"x": 1, "y": 0, "type": "BoxOfSweets", "layers": 9},
                  {"x": 2, "y": 0, "type": "Cell", "color": "Green", "covers": ["Ivy", "Bubble"]},
                  {"x": 0, "y": 1, "type": "BoxOfSweets", "layers": 9}, {"x": 1, "y": 1, "type": "BoxOfSweets", "layers": 9},
                  {"x": 2, "y": 1, "type": "LineVert"}]})"))
        << board.Report().ToJson();
}

TEST(Bot, PrefersWhatServesTheGoalsAndMakesOrMergesPowerUps) {
    // The first tap of the ranking must be one of the expected cells. In the first case four
    // greens lose to two reds, because red is the goal. In the fourth, five greens beat the wanted
    // reds, but only from {7, 0}, the cell beside the other power-up.
    const struct {
        const char* why;
        Rows rows;
        const char* goals;
        std::vector<Vec2i> expected;
    } cases[] = {
        {"the goal's colour", {"GGGGRR"}, "R=5", {{4, 0}, {5, 0}}},
        {"beside a wanted obstacle", {"G G G R R Ball"}, "Ball=1", {{3, 0}, {4, 0}}},
        {"under a drop element", {"G G DropElement", "G B R", "G Y R"}, "DropElement=1", {{2, 2}}},
        {"a power-up beside another", {"RR#GGGGG*"}, "R=5", {{7, 0}}},
        {"a merge", {"RRGB*-", "GBYRGR", "RYRGRB"}, "R=9", {{4, 0}, {5, 0}}},
    };
    for (const auto& [why, rows, goals, expected] : cases) {
        TestBoard board(rows, {.goals = goals});
        EXPECT_THAT(RankTaps(BoardSnapshot::Take()).at(0), AnyOfArray(expected)) << why;
    }
}

TEST(Bot, TakesNoCubeUnderIvyForPartOfAGroup) {
    TestBoard board({"R Ivy>R R"});
    // With the middle cube covered, the outer two are not neighbours, and a single cube makes no
    // tap.
    EXPECT_THAT(RankTaps(BoardSnapshot::Take()), IsEmpty());
}

TEST(HeadlessBoard, TheBotPlaysToTheEndAndASeedRepeatsTheGame) {
    const auto play = [](uint64_t seed, const char* goals) {
        TestBoard board(RandomCubes, {.moves = 6, .goals = goals, .refill = "RGB", .seed = seed, .reshuffles = true});
        board.PlayWithBot();
        return board.Report();
    };
    EXPECT_EQ(play(1, "R=4")["outcome"].AsString(), "won");
    // 400 reds are out of reach in six moves on 25 cells, so this game ends by running out of
    // moves.
    const Value lost = play(2, "R=400");
    EXPECT_EQ(lost["outcome"].AsString(), "lost");
    EXPECT_EQ(lost["moves"].AsInt(), 0);
    EXPECT_EQ(lost, play(2, "R=400"));
    EXPECT_NE(lost, play(3, "R=400"));
}

TEST(HeadlessBoard, TwoHundredLevelsDoNotGrowMemory) {
    // The first levels fill pools and caches; the baseline is taken after them.
    constexpr int WarmUpLevels = 10;
    // 32768 bytes over 200 levels is about 164 a level, so even a small steady leak goes over it.
    constexpr size_t Slack = size_t{32} * 1024;
    TestRun run;
    const auto level = MakeLevel(RandomCubes, {.moves = 2, .goals = "R=400", .refill = "RGB"});
    const auto play = [&](int levels) {
        for (int played = 0; played < levels; ++played) {
            // The same game each time, or the pools would rightly grow to fit ever larger groups.
            Random::Seed(1);
            // The board is a temporary and is gone at the end of this statement, before anything
            // is counted.
            HeadlessBoard(run, level).PlayWithBot();
        }
        run.Step();
        Log::SetLoggerDebugType(LoggerDebugType::Vantor);  // Drops the lines that the log keeps, up to its limit.
        return std::tuple(mallinfo2().uordblks, Scene::ObjectCount(), Tweens::ActiveCount());
    };
    const auto [bytesBefore, objectsBefore, tweensBefore] = play(WarmUpLevels);
    const auto [bytesAfter, objectsAfter, tweensAfter] = play(200);
    EXPECT_LE(bytesAfter, bytesBefore + Slack);
    EXPECT_EQ(objectsAfter, objectsBefore);
    EXPECT_EQ(tweensAfter, tweensBefore);
}

}  // namespace
}  // namespace hv::tools
