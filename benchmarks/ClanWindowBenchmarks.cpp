#include <benchmark/benchmark.h>

#include <algorithm>

#include <fmt/format.h>

#include "benchmarks/Budget.hpp"
#include "clans/chat/ClanChatPage.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::bench {
namespace {

constexpr int ChatLines = 1000;
/// The stand-in's first open team.
constexpr int Nomads = 1;
/// A level at which teams are open to the player.
constexpr int TeamsLevel = 25;
/// Opening the chat, from its rows to the frame that draws them, in milliseconds of processor time.
constexpr double OpenBudgetMs = 16;
/// One frame of the chat scrolling, in milliseconds of processor time.
constexpr double ScrollBudgetMs = 1;

/// A game whose player is in a team with a chat of 1,000 lines, with the team window open on it.
struct ChatOfAThousandLines {
    ChatOfAThousandLines() : game(driver, {.reach = TeamsLevel}) {
        driver.Do("open CLANS");
        driver.Do("wait 3");
        auto nomads = std::make_shared<clans::CSClanModel>();
        nomads->ClanId = Nomads;
        nomads->Type = clans::OpenType::Open;
        Hub().JoinClan(nomads, {});
        driver.Do("wait 2");
        clans::ClanSystemPopup::Instance()->ShowTabTeam();
        driver.Do("wait 3");
        chat = clans::ClanSystemPopup::Instance()->FindPage<clans::UIClanPageChat>();
        std::vector<clans::CSChatMessageModel> lines;
        lines.reserve(ChatLines);
        for (int i = 0; i < ChatLines; ++i) {
            lines.push_back({{1 + i % 12, 1'700'000'000'000 + i * 60'000LL},
                             fmt::format("Line {} of the team's chat, about the levels and the lives of the day", i)});
        }
        Hub().ChatModel()->Merge(lines);
    }

    static clans::CSClanManager& Hub() { return *clans::CSClanManager::Instance(); }

    drive::Driver driver;
    drive::StartedGame game;
    clans::UIClanPageChat* chat = nullptr;
};

/// Making the rows of a chat of 1,000 lines, and the frame that lays them out and draws them.
void ChatOfAThousandLinesOpens(benchmark::State& state) {
    ChatOfAThousandLines run;
    if (!run.chat || !run.chat->ClanModel()) return Fail(state, "the chat did not load");
    double slowest = 0;
    for (auto _ : state) {
        const double start = RealClock::ThreadSeconds();
        run.chat->RebuildList();
        run.driver.Frames().Step();
        slowest = std::max(slowest, RealClock::ThreadSeconds() - start);
    }
    state.counters["entries"] = run.chat->RowCount();
    state.counters["rows"] = run.chat->MadeRowCount();
    ReportCount(state, "slowest_ms", slowest * 1000, OpenBudgetMs);
}
BENCHMARK(ChatOfAThousandLinesOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

/// One frame of a chat of 1,000 lines that scrolls.
void ChatOfAThousandLinesScrolls(benchmark::State& state) {
    ChatOfAThousandLines run;
    if (!run.chat || !run.chat->ClanModel()) return Fail(state, "the chat did not load");
    run.chat->RebuildList();
    run.driver.Frames().RunFrames(3);
    auto* scroll = run.chat->Object().FindDescendant("Lines")->GetComponent<ScrollView>();
    float position = 0;
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        position = position >= 1 ? 0 : position + 0.01F;
        scroll->SetVerticalPosition(position);
        run.driver.Frames().Step();
    }
    const double spent = RealClock::ThreadSeconds() - start;
    ReportCount(state, "frame_ms", spent / static_cast<double>(state.iterations()) * 1000, ScrollBudgetMs);
}
BENCHMARK(ChatOfAThousandLinesScrolls)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace hv::bench
