#include <benchmark/benchmark.h>
#include <malloc.h>

#include "benchmarks/Budget.hpp"
#include "engine/config/LevelConfig.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::bench {
namespace {

using namespace engine;

constexpr int BoardSide = 9;
constexpr Vec2i LeftCompass{4, 4};
/// From the tap to the refill: the merge, the wave and the bursts.
constexpr int BlastFrames = 270;
constexpr int MostDrawCalls = 30;
/// A frame's processor time, drawing aside.
constexpr double MostFrameMs = 1;
/// Game time against processor time of a level played headless.
constexpr double LeastTimesRealTime = 300;

/// A full board of four colours, two of which are goals.
LevelConfig FullBoard() {
    const auto cube = std::make_shared<Element>(Element::Of(ElementTypes::Cell, ElementColors::Rnd));
    LevelConfig level;
    level.FillElements.assign(BoardSide, std::vector(BoardSide, cube));
    level.Moves.Basic = 25;
    level.Goals = {{Element::Of(ElementTypes::Cell, ElementColors::Red), 40},
                   {Element::Of(ElementTypes::Cell, ElementColors::Blue), 40}};
    level.LevelOptions.ColorOption = {
        {ElementColors::Red, 25}, {ElementColors::Blue, 25}, {ElementColors::Green, 25}, {ElementColors::Yellow, 25}};
    level.LevelOptions.PowerUp = {{ElementTypes::LineHor, 50}, {ElementTypes::LineVert, 50}};
    return level;
}

std::unique_ptr<tools::HeadlessBoard> StartBlast(Runtime& run) {
    LevelConfig level = FullBoard();
    const auto compass = std::make_shared<Element>(Element::Of(ElementTypes::ColorBomb, ElementColors::Red));
    level.FillElements[LeftCompass.y][LeftCompass.x] = compass;
    level.FillElements[LeftCompass.y][LeftCompass.x + 1] = compass;
    auto board = std::make_unique<tools::HeadlessBoard>(run, level);
    board->Settle();
    board->Click(LeftCompass);
    return board;
}

/// The mean frame, without drawing, of a full board in a two-compass blast; and the most draw calls of one.
void BoardFrame(benchmark::State& state) {
    Runtime run;
    auto board = StartBlast(run);
    int drawCalls = 0;
    Application::SetDrawing(true);
    for (int frame = 0; frame < BlastFrames; ++frame) {
        run.Step();
        drawCalls = std::max(drawCalls, Graphics::LastFrame().drawCalls);
    }
    Application::SetDrawing(false);
    board->Settle();
    if (tools::BoardSnapshot::Take().score == 0) Fail(state, "the compasses did not go off");

    double spent = 0;
    for (int frame = 0; auto _ : state) {
        if (frame++ % BlastFrames == 0) {
            state.PauseTiming();
            board.reset();
            board = StartBlast(run);
            state.ResumeTiming();
        }
        const double start = RealClock::ThreadSeconds();
        run.Step();
        spent += RealClock::ThreadSeconds() - start;
    }
    ReportCount(state, "frame_ms", spent / static_cast<double>(state.iterations()) * 1000, MostFrameMs);
    ReportCount(state, "drawCalls", drawCalls, MostDrawCalls);
}
BENCHMARK(BoardFrame)->Unit(benchmark::kMillisecond);

/// A whole level, built, played by the bot and torn down.
void HeadlessLevel(benchmark::State& state) {
    Runtime run;
    const LevelConfig level = FullBoard();
    double gameSeconds = 0;
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        tools::HeadlessBoard board(run, level);
        board.PlayWithBot();
        gameSeconds += static_cast<double>(board.Frames()) * Runtime::DefaultFrameTime;
    }
    ReportRate(state, "timesRealTime", gameSeconds / (RealClock::ThreadSeconds() - start), LeastTimesRealTime);
}
BENCHMARK(HeadlessLevel)->Unit(benchmark::kMillisecond);

/// What the heap, the scene and the tweens hold after 200 levels more than before them, each level played by the bot
/// on a board of its own. The first levels fill the pools up to the most that a level has used at once.
void TwoHundredLevels(benchmark::State& state) {
    constexpr int WarmUpLevels = 50;
    constexpr int Levels = 200;
    constexpr double MostGrowth = 256 * 1024;
    Runtime run;
    const LevelConfig level = FullBoard();
    uint64_t seed = 0;
    const auto play = [&](int levels) {
        for (int played = 0; played < levels; ++played) {
            Random::Seed(++seed);
            tools::HeadlessBoard(run, level).PlayWithBot();
        }
        run.Step();
        Log::SetLoggerDebugType(LoggerDebugType::Vantor);  // Drops the lines that the log keeps, up to its limit.
        return std::tuple(static_cast<double>(mallinfo2().uordblks), Scene::ObjectCount(), Tweens::ActiveCount());
    };
    for (auto _ : state) {
        const auto [bytesBefore, objectsBefore, tweensBefore] = play(WarmUpLevels);
        const auto [bytesAfter, objectsAfter, tweensAfter] = play(Levels);
        state.counters["objectsGrowth"] = static_cast<double>(objectsAfter) - static_cast<double>(objectsBefore);
        state.counters["tweensGrowth"] = static_cast<double>(tweensAfter) - static_cast<double>(tweensBefore);
        ReportCount(state, "heapGrowthBytes", bytesAfter - bytesBefore, MostGrowth);
    }
}
BENCHMARK(TwoHundredLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace hv::bench
