#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/Budget.hpp"
#include "clans/models/ClanModels.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/Unicode.hpp"
#include "standins/server/ShownIds.hpp"

namespace hv::bench {
namespace {

/// A line of 255 characters checked against every table, in microseconds of processor time.
constexpr double FilterBudgetUs = 50;
/// A poll's page merged into the chat, in milliseconds of processor time.
constexpr double MergeBudgetMs = 1;
/// The ids of the longest list of players that the team server hands out, the best 110, in milliseconds of
/// processor time.
constexpr double ShownIdsBudgetMs = 3;

/// A chat line of 255 characters, of short words in several scripts, some with capitals, symbols glued to them and
/// Cyrillic capitals.
std::string LongChatLine() {
    constexpr const char* Words[] = {"Hello",    "team",   "who",        "needs", "LIVES", "today?",
                                     "İstanbul", "Привет", "ありがとう", "2x",    "Iyi",   "gün",
                                     "level.41", "😀",     "Danke",      "schön", "СОК",   "fun😀"};
    std::string line;
    for (std::size_t i = 0; unicode::Length(line) < 255; ++i) {
        line += Words[i % std::size(Words)];
        line += ' ';
    }
    return std::string(unicode::Substring(line, 0, 255));
}

/// The word-by-word check of one long chat line from an English player against all fifteen built-in tables and the
/// English ordinary words; the tables are built before.
void FilterLongChatLine(benchmark::State& state) {
    const clans::WordFilter& filter = clans::WordFilter::BuiltIn();
    const std::string line = LongChatLine();
    // The first look at a script fills its case tables once for the run; a player's line meets them filled.
    benchmark::DoNotOptimize(filter.IsGoodPhrase(line, "en"));
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) benchmark::DoNotOptimize(filter.IsGoodPhrase(line, "en"));
    const double spent = RealClock::ThreadSeconds() - start;
    ReportCount(state, "line_us", spent / static_cast<double>(state.iterations()) * 1e6, FilterBudgetUs);
}
BENCHMARK(FilterLongChatLine)->Unit(benchmark::kMicrosecond);

/// The ids by which the team server shows the 110 best players to a member of one team.
void ShowTheBestPlayers(benchmark::State& state) {
    const standins::ShownIds shown(Folders::Persistent() / "bench-server");
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state) {
        for (int64_t pid = 1; pid <= 110; ++pid) benchmark::DoNotOptimize(shown.Number(7, pid));
    }
    ReportCount(state, "list_ms", MillisecondsEach(state, start), ShownIdsBudgetMs);
}
BENCHMARK(ShowTheBestPlayers)->Unit(benchmark::kMicrosecond);

/// One poll's page of 100 new lines merged into a chat that holds 1,000.
void MergeChatPage(benchmark::State& state) {
    clans::CSChatModel chat;
    std::vector<clans::CSChatMessageModel> history;
    history.reserve(1000);
    for (int i = 0; i < 1000; ++i) history.push_back({{i % 7, 1'000'000 + i * 1000LL}, fmt::format("line {}", i)});
    chat.Merge(history);
    std::vector<clans::CSChatMessageModel> page;
    page.reserve(100);
    for (int i = 0; i < 100; ++i) page.push_back({{i % 7, 2'000'000 + i * 1000LL}, fmt::format("new line {}", i)});
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clans::CSChatModel copy = chat;
        state.ResumeTiming();
        const double start = RealClock::ThreadSeconds();
        copy.Merge(page);
        slowest = std::max(slowest, RealClock::ThreadSeconds() - start);
        benchmark::DoNotOptimize(copy.MessageList.size());
    }
    ReportCount(state, "slowest_ms", slowest * 1000, MergeBudgetMs);
}
BENCHMARK(MergeChatPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hv::bench
