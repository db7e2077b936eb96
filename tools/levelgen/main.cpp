/*
 * Makes campaign or Hill Climb levels as JSON files, or measures and draws those already there.
 * Run reads the options and picks one mode: the plot and sheet, the casual measurement and the
 * printed plans run in this process and return early, while making and retuning deal a list of
 * levels out to forked workers. A worker tunes and writes one level after another and reports
 * failure through its exit status. Level numbers on the command line and in printed lines count
 * from 1, indexes and file names from 0.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/config/LevelConfig.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Files.hpp"
#include "tools/levelgen/Campaign.hpp"
#include "tools/levelgen/Plot.hpp"
#include "tools/levelgen/Tuning.hpp"

namespace hv::levelgen {
namespace {

// The figures in this text are typed in, so they do not follow the constants that the code uses; a
// change to the default worker count or to `CasualLevelsWon` has to be made here as well.
constexpr std::string_view Usage = R"(usage: halvane-levelgen [--from N] [--to N] [--jobs N] [--force] [--out DIR]
       halvane-levelgen --stars [--from N] [--to N] [--jobs N] [--out DIR]
       halvane-levelgen --climb [--from N] [--to N] [--jobs N] [--force] [--out DIR]
       halvane-levelgen --plot FILE.svg [--sheet FILE.png] [--out DIR]
       halvane-levelgen --casual TRIES [--from N] [--to N] [--out DIR]

Plans the campaign's levels, tunes each by the bot's plays on the real engine, sets its stars beside a casual
player's plays as --stars does, and writes it as DIR/level_N.json (N counts from 0; DIR is assets/levels/Json). A level whose file exists is kept, so a run that was stopped goes on
where it ended; --force makes the levels again. The same level number always gives the same level.

  --from N, --to N  the shown level numbers to make, from 1 (default: all 2620)
  --jobs N          worker processes (default 3)
  --climb           makes the Hill Climb's steps instead, 1 to 20 (ten for each episode of the event), as
                    DIR/level_N.json (DIR is assets/levels/HillClimb): easy boards of their own from the stage of
                    the map at which the climb opens, that a player who wins most levels there climbs to the top
  --stars           keeps the boards and goals of the levels in DIR and sets only their stars again, from the plays
                    of the bot and of a casual player, and the moves of the first episode, so that the casual
                    player wins most of its tries there
  --show            prints the plans of the levels, every composition that each may try, and plays nothing
  --casual TRIES    plays each level in DIR that many times as a casual player, on other seeds than the stars were
                    set with, and prints how many tries it won and how many stars its median win earned; taken three
                    at a time, the tries are players of three tries, and it says for how many of them at least 15
                    levels are won in two tries of three, half of those with two stars
  --plot FILE.svg   draws the measured win rate of every level in DIR against its number
  --sheet FILE.png  puts the opening boards of sixty levels side by side: the first twelve, the tutorials from
                    level 13 on and eleven others
)";

// Nothing removes duplicates, so a tutorial level that is also among the eleven fixed ones would
// be drawn twice.
std::vector<int> SheetLevels() {
    std::vector<int> levels;
    for (int shown = 1; shown <= 12; ++shown) levels.push_back(shown);
    for (const int shown : TutorialLevels()) {
        if (shown > 12) levels.push_back(shown);
    }
    for (const int shown : {25, 50, 75, 150, 250, 400, 600, 700, 800, 900, 950}) levels.push_back(shown);
    std::ranges::sort(levels);
    return levels;
}

// `index` counts from 0, so the level shown as 1 lives in level_0.json.
std::string FileOf(const std::string& folder, int index) { return fmt::format("{}/level_{}.json", folder, index); }

std::string_view DifficultyName(engine::LevelDifficulty difficulty) {
    switch (difficulty) {
        case engine::LevelDifficulty::Hard: return "hard";
        case engine::LevelDifficulty::SuperHard: return "very hard";
        default: return "";
    }
}

/// Plans the level of a file, in one of its compositions: the campaign's, or the Hill Climb's steps.
using Planner = const Blueprint& (*)(int index, int variant);

/// Makes one level; a generated one that the bot cannot win is planned again, differently.
void MakeLevel(const std::string& folder, int index, Planner plan = PlanLevel) {
    const auto started = std::chrono::steady_clock::now();
    // The pointer is kept while further variants are planned, so a Planner has to return
    // references that stay valid across later calls.
    const Blueprint* blueprint = &plan(index, 0);
    std::optional<TunedLevel> tuned;
    // How far a share of wins lies outside the plan's band, 0 inside it. With a band of 0.4 to
    // 0.6, a share of 0.3 misses by 0.1, 0.75 by 0.15 and 0.5 by 0.
    const auto miss = [&](const Blueprint& plan, float wins) {
        return wins < plan.fewestWins ? plan.fewestWins - wins : std::max(0.f, wins - plan.mostWins);
    };
    // The first composition whose wins fall in the band, or else the one that comes nearest.
    for (int variant = 0; variant < (blueprint->isHandMade ? 1 : Variants); ++variant) {
        const Blueprint& composition = plan(index, variant);
        std::optional<TunedLevel> attempt = Tune(composition);
        // `blueprint` and `tuned` change together, so that each share is measured against the band
        // of its own composition. The comparison is strict: on a tie the earlier variant stays. An
        // attempt without a win never replaces anything.
        if (attempt && (!tuned || miss(composition, attempt->wins) < miss(*blueprint, tuned->wins))) {
            tuned = std::move(attempt);
            blueprint = &composition;
        }
        // The comparison with 0 is exact, since `miss` yields a plain zero for a share inside the
        // band or on its edge.
        if (tuned && miss(*blueprint, tuned->wins) == 0) break;
    }
    // The loop stops at `Variants` - 1, so this composition is one that it never tried. It is a
    // last resort for when none of those gave a single win, and its result is taken however far it
    // lies from the band.
    if (!tuned && !blueprint->isHandMade) {
        blueprint = &plan(index, Variants);
        tuned = Tune(*blueprint);
    }
    if (!tuned) throw std::runtime_error(fmt::format("level {}: the bot wins no play", index + 1));
    // The stars (and a first-episode level's moves) are set beside the casual player at once, from the level as its
    // file will hold it, as --stars would set them afterwards.
    const std::string text = CompactText(tuned->level);
    const Retuned retuned = RetuneForPlayers(engine::LevelConfig::Read(text), blueprint->index);
    // Written only after both tunings have succeeded: a level that throws leaves no new file, and
    // the next run takes it up again.
    files::Write(FileOf(folder, index), CompactText(retuned.level));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The share of wins is the bot's from `Tune`, while the moves are those after retuning. In the
    // first episode these may be more than the share was measured with.
    fmt::print("level {:4}  {:3.0f}% won  {:2} moves  {:<9} {:<10} won {}/{} casually  stars {}  {:.1f} s\n", index + 1,
               tuned->wins * 100, retuned.level.Moves.Basic, blueprint->shape, DifficultyName(blueprint->difficulty),
               retuned.casualWins, StarTries, fmt::join(retuned.level.StarsScores, " "), seconds);
    // The worker ends through `_Exit`, which need not write out buffered output, so a line left in
    // the buffer could be lost. It also shows progress when the output goes to a file or pipe.
    std::fflush(stdout);
}

/// Sets the stars of a committed level again, and the moves of a first-episode level.
void RetuneLevel(const std::string& folder, int index) {
    const auto started = std::chrono::steady_clock::now();
    const engine::LevelConfig committed = engine::LevelConfig::Read(files::Read(FileOf(folder, index)));
    // `committed` is passed by value and stays as it was read, so the line below can print the old
    // moves beside the new ones.
    const Retuned retuned = RetuneForPlayers(committed, index);
    files::Write(FileOf(folder, index), CompactText(retuned.level));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("level {:4}  won {}/{} casually, {}/{} by the bot  {:2} moves (were {:2})  stars {}  {:.1f} s\n",
               index + 1, retuned.casualWins, StarTries, retuned.botWins, StarTries, retuned.level.Moves.Basic,
               committed.Moves.Basic, fmt::join(retuned.level.StarsScores, " "), seconds);
    std::fflush(stdout);
}

/// A casual player's tries of the committed levels, on seeds that their stars were not set with: the levels that it
/// wins in two tries of three (or the share that `tries` asks), and those whose median win earns two stars. Taken
/// three at a time, the tries are also so many players of three tries each, and it says for how many of them the
/// first city's promise to such a player holds.
void MeasureCasually(const std::string& folder, int from, int to, int tries) {
    CasualVerdict overall;
    // Whole players only: 10 tries make 3 players, and the tenth counts in `overall` alone. One or
    // two tries make none.
    std::vector<CasualVerdict> players(static_cast<size_t>(tries / 3));
    for (int shown = from; shown <= to; ++shown) {
        const engine::LevelConfig level = engine::LevelConfig::Read(files::Read(FileOf(folder, shown - 1)));
        std::vector<Play> plays;
        // The seeds of a level run on from its own start: index 0 uses 1001 onwards, index 1
        // starts at 2001. Up to 1000 tries therefore stay clear of the next level's seeds.
        for (int at = 0; at < tries; ++at)
            plays.push_back(
                PlayOnce(level, CasualCheckSeed(shown - 1) + static_cast<uint64_t>(at), true, Player::casual));
        const CasualTries tally = TallyCasually(level, plays);
        overall.Add(tally);
        // The plays are made once and tallied twice. Player 0 takes plays 0 to 2, player 1 takes 3
        // to 5; the rounding down of `tries / 3` keeps the last span inside the list.
        for (size_t player = 0; player < players.size(); ++player)
            players[player].Add(TallyCasually(level, std::span(plays).subspan(3 * player, 3)));
        fmt::print("level {:4}  won {}/{}  its median win earns {} stars  (stars at {})\n", shown, tally.wins, tries,
                   tally.medianStars, fmt::join(level.StarsScores, " "));
    }
    fmt::print("{} of {} levels won in two tries of three, of which {} earn two stars by a median win\n", overall.won,
               overall.levels, overall.withTwoStars);
    // One player has no spread to report, and with none the `front` and `back` below would read
    // empty lists. So fewer than six tries end here.
    if (players.size() < 2) return;
    std::vector<int> won;
    std::vector<int> withTwoStars;
    for (const CasualVerdict& player : players) {
        won.push_back(player.won);
        withTwoStars.push_back(player.withTwoStars);
    }
    // Each list is sorted by itself for its own extremes and median, so equal positions no longer
    // belong to the same player. For an even count the median is the upper middle value: of 10
    // players, the sixth.
    std::ranges::sort(won);
    std::ranges::sort(withTwoStars);
    // Counted from `players`, not from the sorted lists, since the verdict needs both numbers of
    // one player: 16 levels won need 8 with two stars, 17 need 9.
    const auto holds = std::ranges::count_if(players, &CasualVerdict::Holds);
    fmt::print(
        "as {} players of three tries each: levels won in two of them {} to {} (median {}), of which with two "
        "stars {} to {}; at least {} won and half of them with two stars for {} of the {} players\n",
        players.size(), won.front(), won.back(), won[won.size() / 2], withTwoStars.front(), withTwoStars.back(),
        CasualLevelsWon, holds, players.size());
}

/// Worker `worker` of `jobs` takes every jobs-th level of the list.
int Work(const std::string& folder, const std::vector<int>& levels, int worker, int jobs, bool retunes, bool climbs) {
    int failures = 0;
    // With 3 jobs, worker 1 takes positions 1, 4, 7 and so on. No two workers get the same
    // position, so they never write the same file, and a worker numbered beyond the list has
    // nothing to do and succeeds.
    for (size_t at = static_cast<size_t>(worker); at < levels.size(); at += static_cast<size_t>(jobs)) {
        // Caught for each level, so that one failure does not cost the worker its remaining
        // levels, nor unwind into the child's copy of `Run`.
        try {
            if (retunes) {
                RetuneLevel(folder, levels[at]);
            } else {
                MakeLevel(folder, levels[at], climbs ? PlanClimbStep : PlanLevel);
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {}: {}\n", levels[at] + 1, error.what());
            ++failures;
        }
    }
    // Not the count itself, because an exit status keeps only its low eight bits: 256 failures
    // would read as success.
    return failures == 0 ? 0 : 1;
}

int Run(CommandLine& arguments) {
    const int from = static_cast<int>(arguments.Number("--from", 1, CampaignLevels).value_or(1));
    // 0 stands for "not given" until it is known whether the campaign or the climb sets the last
    // level.
    int to = static_cast<int>(arguments.Number("--to", 1, CampaignLevels).value_or(0));
    const int jobs = static_cast<int>(arguments.Number("--jobs", 1, 64).value_or(3));
    const bool force = arguments.Flag("--force");
    const bool climbs = arguments.Flag("--climb");
    const std::string folder =
        arguments.Option("--out").value_or(climbs ? "assets/levels/HillClimb" : "assets/levels/Json");
    const auto plot = arguments.Option("--plot");
    const auto sheet = arguments.Option("--sheet");
    const bool shows = arguments.Flag("--show");
    const bool retunes = arguments.Flag("--stars");
    // The upper bound matches the spacing of 1000 between the first seeds of neighbouring levels
    // in `CasualCheckSeed`.
    const auto casualTries = arguments.Number("--casual", 1, 1000);
    arguments.Operands();
    Console::SetEcho(Console::Echo::Nothing);
    if (climbs && (to > ClimbLevels || retunes)) throw std::runtime_error("the climb has its steps 1 to 20, made anew");
    if (to == 0) to = climbs ? ClimbLevels : CampaignLevels;

    // The modes are tested in order: plot and sheet, which may be asked for together, come before
    // `--casual`, and that before `--show`. Each returns before any level is made.
    if (plot || sheet) {
        if (plot) files::Write(*plot, WinRatePlot(folder));
        if (sheet) files::Write(*sheet, ContactSheet(folder, SheetLevels()).EncodePng());
        return 0;
    }
    if (casualTries) {
        MeasureCasually(folder, from, to, static_cast<int>(*casualTries));
        return 0;
    }
    if (shows) {
        for (int shown = from; shown <= to; ++shown) {
            // Runs up to and including `Variants`, since `MakeLevel` may fall back on that last
            // composition too.
            for (int variant = 0; variant <= Variants; ++variant) {
                const Blueprint& plan = PlanLevel(shown - 1, variant);
                fmt::print("level {} ({}), composition {}: {}   falls {}\n{}\n\n", shown, plan.shape, variant,
                           plan.goals, plan.refill, fmt::join(plan.rows, "\n"));
                if (plan.isHandMade) break;
            }
        }
        return 0;
    }
    std::filesystem::create_directories(folder);
    // The plan itself is dropped. Whatever the planner sets up on its first call is then done
    // once, before the fork, and the workers start with a copy of it; an error in it also ends the
    // run here.
    if (climbs) {
        PlanClimbStep(0);
    } else {
        PlanLevel(0);
    }
    std::vector<int> levels;
    for (int shown = from; shown <= to; ++shown) {
        const bool exists = std::filesystem::exists(FileOf(folder, shown - 1));
        // Retuning needs a file to start from and ignores `--force`. With 4 of 10 levels present,
        // a plain run makes 6 and keeps 4, while `--stars` retunes 4 and reports 6 missing.
        if (retunes ? exists : force || !exists) levels.push_back(shown - 1);
    }
    fmt::print("{} levels to {}, {} {}, with {} workers\n", levels.size(), retunes ? "retune" : "make",
               to - from + 1 - std::ssize(levels), retunes ? "missing" : "kept", jobs);
    // A fork copies unwritten output too, so without this each worker could print the heading
    // again.
    std::fflush(stdout);

    // The engine keeps its state per process, so each worker is a process of its own.
    std::vector<pid_t> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker");
        // The child must end here: going on with the loop, it would start workers of its own.
        // `_Exit` also skips the exit handlers and static destructors that belong to the parent.
        if (pid == 0) std::_Exit(Work(folder, levels, worker, jobs, retunes, climbs));
        workers.push_back(pid);
    }
    int failed = 0;
    for (const pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A worker killed by a signal counts as failed; its exit code means something only when it
        // ended normally, so that is tested first.
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace hv::levelgen

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, hv::levelgen::Usage, hv::levelgen::Run); }
