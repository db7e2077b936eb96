#include <benchmark/benchmark.h>

#include "benchmarks/Budget.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/storage/Folders.hpp"
#include "tools/drive/DrivenGame.hpp"

// The live events in a whole game on virtual time, with their stand-in servers.
namespace hv::bench {
namespace {

/// Every event that a player of this level meets.
constexpr int EventLevel = 25;
constexpr double Week = 7 * 24 * 3600.0;

/// How many of the events that their files switch on do not run for the player.
int StoppedEvents(const drive::DrivenGame& game) {
    const auto& firstAttempt = game.Require<events::IFirstAttemptManager>();
    return int{!game.Require<events::ITreasureChestManager>().IsActive()} +
           int{!game.Require<events::ICrownRushManager>().IsActive()} +
           int{!game.Require<events::IDailyTaskManager>().IsAvailable()} +
           int{firstAttempt.IsEnable() && !firstAttempt.IsActive()};
}

/// A returning player's start, from the launch to the map at rest, with every event running.
void StartToMapWithEvents(benchmark::State& state) {
    const ScratchFolder profile;
    {
        drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled, .reach = EventLevel});
        if (StoppedEvents(game) != 0) return Fail(state, "not every event runs");
    }
    double most = 0;
    for (auto _ : state) {
        const double start = RealClock::ThreadSeconds();
        drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
        const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::None});
        const double spent = RealClock::ThreadSeconds() - start;
        most = std::max(most, spent);
        if (StoppedEvents(game) != 0) return Fail(state, "an event stopped running");
    }
    ReportCount(state, "processor_s", most, 1.0);
}
BENCHMARK(StartToMapWithEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A week of the events on the map, an hour at a time: the days' tasks turn over, the weekly events end and the next
/// ones are fetched. It reports how many times faster than real time the week passes.
void WeekOfEvents(benchmark::State& state) {
    const ScratchFolder profile;
    drive::Driver driver(drive::DriverOptions{.profile = profile.Path()});
    const drive::StartedGame game(driver, {.rest = drive::Opening::Rest::Settled, .reach = EventLevel});
    if (StoppedEvents(game) != 0) return Fail(state, "not every event runs");
    double slowest = 0;
    for (auto _ : state) {
        const double start = RealClock::WallSeconds();
        for (int hour = 0; hour < 7 * 24; ++hour) {
            driver.Do("skip 3600");
            driver.Do("wait 1");
        }
        slowest = std::max(slowest, RealClock::WallSeconds() - start);
        if (StoppedEvents(game) != 0) return state.SkipWithError("an event did not come back after its end");
    }
    ReportRate(state, "times_real_time", Week / slowest, 300);
}
BENCHMARK(WeekOfEvents)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace hv::bench
