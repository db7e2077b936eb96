/*
 * Times frames full of moving sprites, with and without drawing, and the layout of a text that
 * keeps changing. The sprite benchmarks first make a runtime, then the camera and the cubes, and
 * hand the runtime to `RunSteadyFrames`, which warms it up, times the steps and holds them to no
 * allocations. What is left to judge, draw calls or time, the caller reports afterwards.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/TextBlock.hpp"
#include "platform/tween/Tweens.hpp"

namespace hv::bench {
namespace {

constexpr Vec2i ScreenSize{540, 960};
constexpr float SpritePixels = 16;
constexpr int WarmUpFrames = 5;
constexpr int MostDrawCalls = 3;
/// A frame of 2,000 sprites without drawing, in processor time; more sprites may take proportionally longer.
constexpr double MostFrameMsFor2000 = 0.3;

/// One unit of the world is one pixel.
void AddCamera() {
    Screen::SetSize(ScreenSize);
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The size is half of the view's height: 960 / 2 = 480 units above the centre and 480 below
    // it.
    camera.SetOrthographicSize(ScreenSize.y / 2.f);
    camera.background = Color::FromRgb(0x24437c);
}

Vec3 AnywhereOnScreen() {
    // Half of the screen less half of a sprite, (540 - 16) / 2 = 262 across and (960 - 16) / 2 =
    // 472 up, so that a cube centred at the very end of the range still lies wholly on the screen.
    const Vec2 reach = (Vec2(ScreenSize) - SpritePixels) / 2.f;
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0};
}

void AddTweenedCubes(int count) {
    const Sprite cubes[] = {Sprite::Load("kit/cube-red"), Sprite::Load("kit/cube-green"), Sprite::Load("kit/cube-blue"),
                            Sprite::Load("kit/cube-yellow")};
    for (int i = 0; i < count; ++i) {
        const Sprite& cube = cubes[i % std::size(cubes)];
        SceneObject& object = SceneObject::Create("Cube");
        object.AddComponent<SpriteRenderer>().sprite = cube;
        // Dividing by the picture's own size makes each cube 16 units wide and high, whatever the
        // size it was drawn at: one of 64 units would get a scale of 0.25.
        object.SetLocalScale(Vec3(SpritePixels / cube.Bounds().Size(), 1));
        object.SetLocalPosition(AnywhereOnScreen());
        // Endless loops keep every cube moving however many frames the benchmark asks for, so that
        // late frames have as much to do as early ones.
        Tweens::Move(object, AnywhereOnScreen(), Random::Range(1.f, 3.f)).SetLoops(Tween::Endless, LoopType::Yoyo);
    }
}

/// Runs the frames that the benchmark times, and returns this thread's processor time a frame, in milliseconds.
double RunSteadyFrames(benchmark::State& state, Runtime& runtime) {
    runtime.RunFrames(WarmUpFrames);
    Graphics::Finish();
    // Read after the warm-up, so that what the first frames allocate does not count against the
    // limit of 0 below. A single `new` on this thread within the timed frames fails the benchmark.
    const std::int64_t before = Allocations();
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        runtime.Step();
        Graphics::Finish();
    }
    const double frameMs = MillisecondsEach(state, start);
    ReportCount(state, "allocations", static_cast<double>(Allocations() - before), 0);
    return frameMs;
}

void Sprites2000(benchmark::State& state) {
    Runtime runtime;
    AddCamera();
    AddTweenedCubes(2000);
    Application::SetDrawing(true);
    RunSteadyFrames(state, runtime);
    ReportCount(state, "drawCalls", Graphics::LastFrame().drawCalls, MostDrawCalls);
    state.counters["triangles"] = Graphics::LastFrame().triangles;
}
BENCHMARK(Sprites2000)->Unit(benchmark::kMillisecond);

void SpritesWithoutDrawing(benchmark::State& state) {
    Runtime runtime;
    AddCamera();
    const auto sprites = static_cast<double>(state.range(0));
    AddTweenedCubes(static_cast<int>(sprites));
    // The limit grows with the sprites: 0.3 ms for 2,000, 0.75 ms for 5,000 and 3 ms for 20,000.
    ReportCount(state, "frame_ms", RunSteadyFrames(state, runtime), MostFrameMsFor2000 * sprites / 2000);
}
BENCHMARK(SpritesWithoutDrawing)->Arg(2000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// Laying out an outlined number that differs each time, as a score does while it counts up.
void ChangingCounter(benchmark::State& state) {
    Runtime runtime;
    TextBlock block;
    block.SetStyle({.wrap = false, .outline = 0.1f});
    block.SetBox({0, 0, 300, 80});
    int score = 0;
    for (auto _ : state) {
        block.SetText(std::to_string(score += 7));
        benchmark::DoNotOptimize(block.Bounds());
    }
}
BENCHMARK(ChangingCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv::bench
