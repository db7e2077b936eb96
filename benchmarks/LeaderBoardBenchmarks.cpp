#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Budget.hpp"
#include "events/goldenticket/TopScoresWindows.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/ScrollView.hpp"

namespace hv::bench {
namespace {

using events::SetDataMode;
using events::TopScoresLeaderBoardWindowView;

constexpr char WindowTemplate[] = "Windows/GoldenTicketWindows/GTLeaderboardWindow/GTLeaderboardWindow";
constexpr int Rows = 50;
/// The player's place, pinned to the top edge while the list shows its end.
constexpr int OwnPlace = 3;

events::LeaderBoardEntityPtr League() {
    auto league = std::make_shared<events::TopScoresLeaderBoardEntity>();
    league->PlayerPosition = league->PreviousPlayerPosition = OwnPlace;
    for (int place = 1; place <= Rows; ++place) {
        auto row = std::make_shared<events::TopScoresLeaderBoardPlayerEntity>();
        row->SocialId = place == OwnPlace ? "me" : "-1";
        row->IsSelected = place == OwnPlace;
        row->Position = place;
        row->Name = "Player " + std::to_string(place);
        row->TicketsCount = 1000 - place * 10;
        league->Players.push_back(std::move(row));
    }
    return league;
}

/// A screen with its camera and canvas, as the game's windows have.
SceneObject& Stage() {
    Screen::SetSize(Canvas::ReferenceSize);
    Template::FromJson(R"({"name": "Camera", "Camera": {}})").Instantiate();
    return Template::FromJson(R"({"name": "Canvas", "Canvas": {}})").Instantiate();
}

TopScoresLeaderBoardWindowView& Open(Runtime& run, SceneObject& canvas) {
    SceneObject& window = Template::Load(WindowTemplate).Instantiate(&canvas);
    auto& view = window.RequireComponent<TopScoresLeaderBoardWindowView>();
    view.SetData(League(), SetDataMode::Set);
    run.Step();
    return view;
}

/// From the template, used before, to the first frame that shows the 50 rows, in processor time.
void LeaderBoardOpen(benchmark::State& state) {
    Runtime run;
    SceneObject& canvas = Stage();
    Open(run, canvas).Object().DestroyImmediate();
    double slowest = 0;
    for (auto _ : state) {
        const double start = RealClock::ProcessSeconds();
        TopScoresLeaderBoardWindowView& view = Open(run, canvas);
        slowest = std::max(slowest, RealClock::ProcessSeconds() - start);
        state.PauseTiming();
        view.Object().DestroyImmediate();
        run.Step();
        state.ResumeTiming();
    }
    ReportCount(state, "slowest_ms", slowest * 1000, 16);
}
BENCHMARK(LeaderBoardOpen)->Unit(benchmark::kMillisecond)->Iterations(30);

/// One frame of the list scrolling from end to end and back, the player's row pinned while it is out of view.
void LeaderBoardScroll(benchmark::State& state) {
    Runtime run;
    SceneObject& canvas = Stage();
    TopScoresLeaderBoardWindowView& view = Open(run, canvas);
    run.RunFrames(30);
    float position = 1;
    float step = -0.02f;
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double start = RealClock::ProcessSeconds();
        position += step;
        if (position <= 0 || position >= 1) step = -step;
        view.Scroll().SetVerticalPosition(position);
        view.OnTick();
        run.Step();
        total += RealClock::ProcessSeconds() - start;
        ++frames;
    }
    ReportCount(state, "frame_ms", frames ? total / static_cast<double>(frames) * 1000 : 0, 1);
}
BENCHMARK(LeaderBoardScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace hv::bench
