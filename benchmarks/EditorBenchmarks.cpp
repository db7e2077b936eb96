#include <benchmark/benchmark.h>

#include <ctime>

#include "benchmarks/Budget.hpp"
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

}  // namespace
}  // namespace hv::bench
