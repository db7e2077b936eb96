/*
 * Runs one of two jobs, chosen in Run by whether --fill is given: filling a server folder, or
 * putting a running server under load. For the load, Load gives each player a thread, lets all of
 * them start, opens a common gate, and closes it after the set time. The players keep their own
 * tallies, which Load reads while their threads wait at the gate or after they have been joined,
 * so the tallies need no lock here. Report then prints the merged figures.
 */
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Time.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Router.hpp"
#include "tools/load/LoadPlayer.hpp"
#include "tools/load/ServerFill.hpp"

namespace {

// The ranges and defaults named here are written again as numbers in Run, so a change to one needs
// the other. The upper bound of --upload comes from LongestBody::Levels.
constexpr std::string_view Usage = R"(Usage: halvane-load --port N [--players N] [--seconds S] [--upload MIB]
       halvane-load --fill DIR [--players N] [--teams N] [--chat N]

Puts a halvane-server on this machine's loopback interface under load: each player makes itself as the game does
and then asks, one request after another, for a mix of levels, progress, the golden ticket's league, teams, chat, the
team tournament and the royal rush.
At the end it prints, for each kind of request, how many went, how many failed and how long they took.

  --port N        the port of the server, on 127.0.0.1
  --players N     players at once, 1 to 2000 (default: 200)
  --seconds S     how long the load lasts after the players have started, 1 to 600 (default: 20)
  --upload MIB    one more player sends, again and again, a report of as many levels as a request may carry, grown
                  to MIB mebibytes (1 to 4, the most that the server takes of a report), each with better scores than
                  the last, to see how long the others wait behind it

With --fill, it fills the server folder DIR, while no server runs on it, with N players (default 20000) in N teams
(default 1041) with N lines of chat between them (default 1000000), each in the running golden ticket, team tournament
and royal rush and in the four before, to measure a server that has kept months of data.
)";

using hv::load::Tallies;
using hv::load::Tally;

// Finds the value at a share of the way through the sorted order, without interpolating: for 200
// values and a share of 0.99, 0.99 * 199 = 197.01 gives index 197, the 198th smallest. It reorders
// the values it is given, and gives 0 for none.
double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    const auto place = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    // Puts the right value at this one place without sorting the rest, which is enough here and
    // cheaper on long lists.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(place), values.end());
    return values[place];
}

// Takes the tallies by value because Percentile reorders their times. The row for all requests is
// worked out from the merged times, as percentiles of single kinds cannot be combined.
void Report(Tallies tallies, double seconds) {
    size_t all = 0;
    int failed = 0;
    fmt::print("{:<24} {:>8} {:>8} {:>10} {:>10} {:>10}\n", "request", "count", "failed", "median ms", "p99 ms",
               "max ms");
    Tally everything;
    for (auto& [kind, tally] : tallies) {
        all += tally.milliseconds.size();
        failed += tally.failures;
        everything.Add(tally);
        const double worst = tally.milliseconds.empty() ? 0 : *std::ranges::max_element(tally.milliseconds);
        fmt::print("{:<24} {:>8} {:>8} {:>10.2f} {:>10.2f} {:>10.2f}\n", kind, tally.milliseconds.size(),
                   tally.failures, Percentile(tally.milliseconds, 0.5), Percentile(tally.milliseconds, 0.99), worst);
    }
    fmt::print("{:<24} {:>8} {:>8} {:>10.2f} {:>10.2f}\n", "all", all, failed, Percentile(everything.milliseconds, 0.5),
               Percentile(everything.milliseconds, 0.99));
    fmt::print("{:.0f} requests a second over {:.1f} s\n", static_cast<double>(all) / seconds, seconds);
    // Failure texts follow the table, since they may be of any length and would break its columns.
    for (const auto& [kind, tally] : tallies) {
        if (tally.failures > 0) fmt::print("{} failed first with: {}\n", kind, tally.firstFailure);
    }
}

// Runs the whole load and returns once every thread has ended. Players that were refused are
// counted but still take part, so the number of threads asking stays as set.
int Load(int port, int players, int seconds, int uploadMiB) {
    // The players' ids follow from the time, so that each run's are new on a server that has kept earlier ones.
    hv::Clock::UseRealTime();
    const auto seed = static_cast<uint32_t>(hv::Clock::UtcNow().UnixSeconds());
    // Held by pointer, so that a player's address stays the same while the list grows and while
    // its thread uses it.
    std::vector<std::unique_ptr<hv::load::LoadPlayer>> all;
    for (int index = 0; index < players; ++index) {
        all.push_back(std::make_unique<hv::load::LoadPlayer>(port, fmt::format("load-{}-{}", seed, index),
                                                             seed + static_cast<uint32_t>(index)));
    }
    // These four are shared by all the threads: started and refused are counted up by them, while
    // isGoing and isOver are set here alone.
    std::atomic<int> started = 0;
    std::atomic<int> refused = 0;
    std::atomic<bool> isGoing = false;
    std::atomic<bool> isOver = false;
    std::vector<std::thread> threads;
    // A seed of its own: with the first player's, both would found the same team, and one would not be taken in.
    hv::load::LoadPlayer uploader(port, fmt::format("load-{}-uploader", seed), seed + static_cast<uint32_t>(players));
    // The uploader is made in any case but sends nothing unless a size was given. The shift turns
    // mebibytes into bytes: 4 becomes 4,194,304.
    if (uploadMiB > 0) {
        threads.emplace_back([&] {
            if (!uploader.Start()) ++refused;
            isGoing.wait(false);
            while (!isOver) uploader.Upload(static_cast<size_t>(uploadMiB) << 20);
        });
    }
    for (auto& player : all) {
        // The pointer is copied into the lambda, because the loop's own variable is gone by the
        // time the thread may run.
        threads.emplace_back([&, player = player.get()] {
            if (!player->Start()) ++refused;
            // Counted after a refusal too; otherwise the wait for all players below would never
            // end.
            ++started;
            // Sleeps until isGoing is no longer false, so that quick starters do not begin the
            // load before the others are ready.
            isGoing.wait(false);
            while (!isOver) player->Step();
        });
    }
    while (started < players) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The players' threads have finished Start and stand at the gate, so their tallies hold just
    // the starting requests and do not change while they are read.
    Tallies starts;
    for (const auto& player : all) {
        for (const auto& [kind, tally] : player->Counted()) starts[kind].Add(tally);
    }
    const auto begin = std::chrono::steady_clock::now();
    isGoing = true;
    // The flag is set first: a thread woken while it was still false would go back to sleep.
    isGoing.notify_all();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    isOver = true;
    // A thread looks at isOver only between requests, so the one in hand is still finished and
    // counted. Joining also makes the tallies ready to read.
    for (std::thread& thread : threads) thread.join();
    // Measured after the joins, so that the rate is taken over the time the last requests really
    // needed and not just the seconds asked for.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    Tallies tallies;
    for (const auto& player : all) {
        for (const auto& [kind, tally] : player->Counted()) tallies[kind].Add(tally);
    }
    if (uploadMiB > 0) {
        for (const auto& [kind, tally] : uploader.Counted()) {
            // Only the uploads are taken over, in a row of their own, so that their long times do
            // not blur the players' figures.
            if (kind == "upload") tallies[fmt::format("upload of {} MiB", uploadMiB)].Add(tally);
        }
    }
    // What the players' starts took is not part of the load.
    for (auto& [kind, tally] : tallies) {
        const Tally& before = starts[kind];
        tally.milliseconds.erase(tally.milliseconds.begin(),
                                 tally.milliseconds.begin() + static_cast<std::ptrdiff_t>(before.milliseconds.size()));
        tally.failures -= before.failures;
    }
    // Drops the kinds that were asked for during the starts alone, which have no times left.
    std::erase_if(tallies, [](const auto& entry) { return entry.second.milliseconds.empty(); });
    fmt::print("{} players, {} of them not taken in\n", players, refused.load());
    for (const auto& [kind, tally] : starts) {
        if (refused > 0 && tally.failures > 0)
            fmt::print("starting, {} failed first with: {}\n", kind, tally.firstFailure);
    }
    Report(std::move(tallies), elapsed);
    return 0;
}

// Reads the options of both jobs before choosing one, so an option's range is checked even where
// the chosen job does not use it.
int Run(hv::CommandLine& arguments) {
    const std::optional<std::string> fill = arguments.Option("--fill");
    // Stays optional here, because filling a folder needs no port; its absence is an error only
    // once --fill is ruled out.
    const auto port = arguments.Number("--port", 1, 65535);
    // Both the limit and the default depend on the job: rows in a database may number a million,
    // while under load each player costs a thread.
    const int players =
        static_cast<int>(arguments.Number("--players", 1, fill ? 1'000'000 : 2000).value_or(fill ? 20'000 : 200));
    const int seconds = static_cast<int>(arguments.Number("--seconds", 1, 600).value_or(20));
    const int teams = static_cast<int>(arguments.Number("--teams", 1, 100'000).value_or(1041));
    const int64_t chat = arguments.Number("--chat", 0, 100'000'000).value_or(1'000'000);
    // Zero cannot be given by hand, as the range begins at 1, so it stands for no uploader.
    const int upload =
        static_cast<int>(arguments.Number("--upload", 1, hv::standins::LongestBody::Levels >> 20).value_or(0));
    arguments.Operands();
    if (fill) {
        hv::load::FillServerFolder(*fill, {.players = players, .teams = teams, .chatLines = chat});
        return 0;
    }
    if (!port) throw hv::UsageError("--port is needed");
    return Load(static_cast<int>(*port), players, seconds, upload);
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Run); }
