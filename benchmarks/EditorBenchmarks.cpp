#include <benchmark/benchmark.h>

#include <functional>

#include "benchmarks/Budget.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "editor/document/LevelSignals.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::bench {
namespace {

/// Times the editor from its root template to the end of `open`, which says what went wrong or returns null, and
/// fails when the slowest opening passes 300 ms.
void TimeOpening(benchmark::State& state, const std::function<const char*(SceneObject& editor, Runtime& run)>& open) {
    Runtime run;
    const Template root = Template::Load("LEVELEDITORROOT");
    double slowest = 0;
    for (auto _ : state) {
        const double start = RealClock::ProcessSeconds();
        SceneObject& editor = root.Instantiate();
        run.Step();
        const char* failure = open(editor, run);
        slowest = std::max(slowest, (RealClock::ProcessSeconds() - start) * 1000);
        state.PauseTiming();
        if (failure) Fail(state, failure);
        editor.DestroyImmediate();
        run.Step();
        state.ResumeTiming();
    }
    ReportCount(state, "slowestMs", slowest, 300);
}

/// From the editor's root template to the end of its first frame, its start chain run: the processor's time of the
/// slowest opening.
void EditorOpen(benchmark::State& state) {
    TimeOpening(state, [](SceneObject& editor, Runtime&) -> const char* {
        return editor.RequireComponent<editor::LevelEditorContextRoot>().Context() ? nullptr
                                                                                   : "the editor did not start";
    });
}
BENCHMARK(EditorOpen)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The same, then a new level made and loaded into every panel, as the designer's first step: to the level's
/// loaded signal.
void EditorOpenOnALevel(benchmark::State& state) {
    TimeOpening(state, [](SceneObject& editor, Runtime& run) -> const char* {
        editor::VeliskContext* context = editor.RequireComponent<editor::LevelEditorContextRoot>().Context();
        struct Loaded : Tracked {
            bool done = false;
        } loaded;
        context->Signals().Get<editor::LevelLoadedSignal>().AddOnce(&loaded, [&] { loaded.done = true; });
        context->Signals().Get<editor::CreateLevelSignal>().Dispatch();
        for (int frame = 0; frame < 600 && !loaded.done; ++frame) run.Step();
        return loaded.done ? nullptr : "no level was loaded";
    });
}
BENCHMARK(EditorOpenOnALevel)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace hv::bench
