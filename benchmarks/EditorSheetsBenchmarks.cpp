#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/Budget.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/sheets/Spreadsheets.hpp"

namespace hv::bench {
namespace {

/// The answer of a full progression flow: 3000 rows of 60 cells, titled in row 1 and column A.
Ravelstone::Qorm_SpreadsheetResponce FullFlow() {
    Ravelstone::Qorm_SpreadsheetResponce answer;
    answer.valueRange.range = "Flow!A1:BH3000";
    for (int row = 1; row <= 3000; ++row) {
        std::vector<std::string>& cells = answer.valueRange.values.emplace_back();
        for (int column = 1; column <= 60; ++column)
            cells.push_back(row == 1 ? "Title" + std::to_string(column) : std::to_string(row * 100 + column));
    }
    return answer;
}

/// Building the table of a full progression flow, one sheet row a frame: the slowest frame has to stay under 4 ms
/// so that the editor keeps drawing while a sheet arrives.
void SheetTableBuild(benchmark::State& state) {
    Runtime run;
    const Ravelstone::Qorm_SpreadsheetResponce answer = FullFlow();
    double slowest = 0;
    for (auto _ : state) {
        auto sheet = std::make_shared<Ravelstone::QormSpreadSheet>();
        sheet->CreateSheetAsync(answer, "A", 1);
        while (!sheet->IsReady) {
            const double start = RealClock::ProcessSeconds();
            run.Step();
            slowest = std::max(slowest, (RealClock::ProcessSeconds() - start) * 1000);
        }
        benchmark::DoNotOptimize(sheet->At("300001", "Title60"));
        // The routine lets go of the table in the frame after it is ready; its owner decides when it goes.
        state.PauseTiming();
        run.Step();
        state.ResumeTiming();
    }
    ReportCount(state, "slowestFrameMs", slowest, 4);
}
BENCHMARK(SheetTableBuild)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace hv::bench
