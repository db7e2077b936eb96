#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::bench {
namespace {

constexpr int PassedLevels = 2620;
constexpr int LevelsPerEpisode = 40;

std::vector<map::MapEpisodeProgress> WholeMapPassed() {
    using enum map::AttemptMechanics;
    std::vector<map::MapEpisodeProgress> episodes;
    for (int index = 0; index < PassedLevels; ++index) {
        if (index % LevelsPerEpisode == 0) episodes.push_back({"Amsterdam", "Episode_1", index / LevelsPerEpisode + 1});
        episodes.back().Points.push_back({.State = map::MapPointStates::Passed,
                                          .LevelNumber = index % LevelsPerEpisode + 1,
                                          .LevelVisibleNumber = index + 1,
                                          .LevelIndex = index,
                                          .Score = 48'250,
                                          .StarsCount = 3,
                                          .Moves = 21,
                                          .Attempts = 3,
                                          .FirstCompletionAttempts = 3,
                                          .Attempt = {{Main, 3, 1}, {DDA, 3, 1}, {FA, 1, 0}},
                                          .SyncedWithServer = true});
    }
    return episodes;
}

/// From the manager's state to the bytes of the file, for a player who has passed every level.
void SaveWrite(benchmark::State& state) {
    const std::vector<map::MapEpisodeProgress> episodes = WholeMapPassed();
    size_t size = 0;
    const double start = RealClock::ThreadSeconds();
    for (auto _ : state)
        size = persistence::SaveFormat::Write({.SavesDict = {{"MapProgressManager", episodes}}}).size();
    ReportCount(state, "write_ms", MillisecondsEach(state, start), 5);
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond);

/// The same file taken to the disk, as the game's thread once did and as the writer's thread does now: the bytes made,
/// then written under a temporary name, flushed and renamed. Its time by the clock is mostly the disk's.
void SaveToDisk(benchmark::State& state) {
    const ScratchFolder folder;
    const std::vector<map::MapEpisodeProgress> episodes = WholeMapPassed();
    for (auto _ : state)
        files::Write(folder.Path() / "save",
                     persistence::SaveFormat::Write({.SavesDict = {{"MapProgressManager", episodes}}}));
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a save costs the game's thread now: the bytes made and handed to the writer. The wait for the disk, between
/// two saves, is not timed.
void SaveHandedOver(benchmark::State& state) {
    const ScratchFolder folder;
    const std::vector<map::MapEpisodeProgress> episodes = WholeMapPassed();
    for (auto _ : state) {
        files::WriteLater(folder.Path() / "save",
                          persistence::SaveFormat::Write({.SavesDict = {{"MapProgressManager", episodes}}}));
        state.PauseTiming();
        files::WaitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveHandedOver)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hv::bench
