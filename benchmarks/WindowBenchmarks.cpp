/*
 * Measures how long a popup takes to appear in a running game, and how many frames that needs. The
 * game is launched once; each pass then closes the window off the clock and opens it again on the
 * clock. The highest frame count is what gets reported.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "game/composition/HalvaneStartBehaviour.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/AssetTables.hpp"
#include "standins/device/StandIns.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/GameWindowView.hpp"
#include "ui/windows/WindowLayerController.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::bench {
namespace {

using ui::WindowId;

constexpr double Patience = 10;

/// Stands in for the window while its feature does not supply it.
struct StandInQuitWindowMediator : ui::WindowMediatorOf<ui::GameWindowView> {};

/// From the request to the end of the first frame that shows a window whose template has been used before.
void WindowOpen(benchmark::State& state) {
    Runtime run;
    standins::InstallStandIns();
    if (!shell::MediatorClasses::Find("QuitWindowMediator")) {
        ui::WindowTable::Enrol<StandInQuitWindowMediator>("QuitWindowMediator");
        Resources::Put(ResourceKind::Template, *shell::PrefabPathLibrary().Find("QuitWindow"),
                       R"({"include": "kit/Window", "GameWindowView": {}})");
    }
    const Handle<game::HalvaneStartBehaviour> root = game::HalvaneStartBehaviour::Launch();
    if (!run.RunUntil([&] { return root->Initialized(); }, Patience)) return Fail(state, "the game did not start");

    auto& windows = root->GetContext()->Require<ui::IWindowsManager>();
    const auto open = [&] {
        windows.Open(WindowId::QUIT);
        int frames = 0;
        const auto isShown = [&] {
            const ui::BaseWindowMediator* window = CurrentWindow(windows.PopupController());
            return window && window->View() && window->View()->Object().ActiveInHierarchy();
        };
        // At least one frame is always stepped, so a window shown by the first gives 1. One that
        // never shows ends the loop at 100, which then stands out in the report.
        do run.Step();
        while (++frames < 100 && !isShown());
        return frames;
    };
    const auto close = [&] {
        windows.CloseAll();
        run.RunUntil([&] { return windows.TotalLoaded() == 0 && !windows.IsAnimationPlay(); }, Patience);
    };
    // This first opening uses the template once and leaves a window for the first pass to close;
    // its frame count is dropped.
    open();
    int mostFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        close();
        state.ResumeTiming();
        mostFrames = std::max(mostFrames, open());
    }
    ReportCount(state, "frames", mostFrames, 1);
}
BENCHMARK(WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace hv::bench
