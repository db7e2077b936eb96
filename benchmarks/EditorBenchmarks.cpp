#include <benchmark/benchmark.h>

#include <ctime>

#include "benchmarks/Budget.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/shell/LevelEditorContextRoot.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::bench {
namespace {

/// From the editor's root template to the end of its first frame, its start chain run: the processor's time of the
/// slowest opening, which has to stay under 300 ms.
void EditorOpen(benchmark::State& state) {
    Runtime run;
    const Template root = Template::Load("LEVELEDITORROOT");
    double slowest = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        SceneObject& editor = root.Instantiate();
        run.Step();
        slowest = std::max(slowest, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        state.PauseTiming();
        if (!editor.RequireComponent<editor::LevelEditorContextRoot>().Context())
            state.SkipWithError("the editor did not start");
        editor.DestroyImmediate();
        run.Step();
        state.ResumeTiming();
    }
    ReportCount(state, "slowestMs", slowest, 300);
}
BENCHMARK(EditorOpen)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The same, then a new level made and loaded into every panel, as the designer's first step: to the level's
/// loaded signal.
void EditorOpenOnALevel(benchmark::State& state) {
    Runtime run;
    const Template root = Template::Load("LEVELEDITORROOT");
    double slowest = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        SceneObject& editor = root.Instantiate();
        run.Step();
        editor::VeliskContext* context = editor.RequireComponent<editor::LevelEditorContextRoot>().Context();
        struct Loaded : Tracked {
            bool done = false;
        } loaded;
        context->Signals().Get<editor::LevelLoadedSignal>().AddOnce(&loaded, [&] { loaded.done = true; });
        context->Signals().Get<editor::CreateLevelSignal>().Dispatch();
        for (int frame = 0; frame < 600 && !loaded.done; ++frame) run.Step();
        slowest = std::max(slowest, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        state.PauseTiming();
        if (!loaded.done) state.SkipWithError("no level was loaded");
        editor.DestroyImmediate();
        run.Step();
        state.ResumeTiming();
    }
    ReportCount(state, "slowestMs", slowest, 300);
}
BENCHMARK(EditorOpenOnALevel)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace hv::bench
