/*
 * Runs the game from text commands on standard input and answers on standard output. The options
 * are read first, then one Driver serves all the commands. The first line with text is read ahead
 * of the rest, because it decides whether the game is started at all. The exit status joins two
 * signals: commands that failed, and exceptions that were logged to the console.
 */
#include <atomic>
#include <iostream>
#include <sstream>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace {

constexpr std::string_view Usage = R"(
halvane-drive [--profile DIR] [--seed N] [--size WxH] [--set KEY=VALUE]... [--journal FILE] [--clock virtual|now]
              < commands

Runs with no window. Reads one command a line and answers each with a line of JSON. Points are pixels from the top
left. The exit status is 1 if a command failed or an exception escaped a frame, or if another game plays on the
profile, which is then left untouched.

  --clock virtual   (the default) time is the frames': every run starts at the same moment, each frame moves the
                    clocks on by exactly 1/60 s, and nothing passes between commands
  --clock now       the machine's clock, as the game in a window keeps it: frames come at most 60 a second, and
                    time passes between commands too (for a driven designer beside one in a window)

  wait SECONDS, until idle             run frames
  until state NAME                     runs frames until the game is in that state, agreeing to the privacy policy
  state, reach LEVEL                   where the game is; makes a level the highest open one
  tap PATH, tap-at X Y                 a unique end of a path is enough
  drag X1 Y1 X2 Y2, wheel X Y NOTCHES
  type TEXT, key NAME, back
  pause, resume, skip SECONDS          application events; moves the clocks on
  server up|down|stall|garbage         how the local servers answer from now on
  server fail STATUS
  monkey SECONDS                       seeded random input
  replay JOURNAL [FRAME]               runs the commands of a --journal again, each at its frame
  road LEVELS                          plays on as a player would until that many more levels are won
  frames                               what the frames since the last `frames` took
  nodes, tree [PATH], calls            what is on the screen, in the scene, and was asked of the outside world
  load TEMPLATE                        shows a template by itself; as the first command, the game is not started
  shot FILE.png
)";

// An option left out keeps the default that DriverOptions gives it; an unknown clock throws
// instead of falling back to one.
hv::drive::DriverOptions ReadOptions(hv::CommandLine& arguments) {
    hv::drive::DriverOptions options;
    options.profile = arguments.Option("--profile");
    options.seed = arguments.Number("--seed").value_or(options.seed);
    options.size = arguments.Size("--size").value_or(options.size);
    options.settings = arguments.Options("--set");
    if (std::optional<std::string> journal = arguments.Option("--journal")) options.journal = std::move(*journal);
    if (const std::optional<std::string> clock = arguments.Option("--clock")) {
        if (*clock != "virtual" && *clock != "now")
            throw hv::UsageError("--clock is \"virtual\" or \"now\", not \"" + *clock + "\"");
        options.isOnMachineClock = *clock == "now";
    }
    // The clock goes on from where the last run on the profile stopped.
    options.keepsClock = options.profile.has_value();
    arguments.Operands();
    return options;
}

bool ServeStandardInput(const hv::drive::DriverOptions& options) {
    hv::drive::Driver driver(options);
    std::string first;
    // Skips blank lines. If the input ends first, `first` stays blank, so the game is started and
    // there is nothing to serve.
    while (hv::Trim(first).empty() && std::getline(std::cin, first)) {
    }
    // The DrivenGame is a temporary that is gone at the end of this statement, so later commands
    // can't count on this object. The space in "load " matters: a bare "load" is trimmed to four
    // letters, does not match, and the game starts.
    if (!hv::Trim(first).starts_with("load ")) hv::drive::DrivenGame{driver};

    // The first line has already been taken from std::cin, so it is served from a stream of its
    // own; without this it would be lost. The same driver then goes on with the rest.
    std::istringstream firstCommand(first);
    driver.Serve(firstCommand, std::cout);
    driver.Serve(std::cin, std::cout);
    return !driver.HasCommandFailed();
}

}  // namespace

int main(int argc, char** argv) {
    return hv::RunProgram(argc, argv, Usage, [](hv::CommandLine& arguments) {
        // Declared before the subscription, so it outlives the callback that writes to it. Being
        // atomic, it can be set from whichever thread logs the line.
        std::atomic<bool> hasThrown = false;
        const hv::Console::Subscription watch([&](const hv::ConsoleLine& line) {
            if (line.type == hv::LogType::Exception) hasThrown = true;
        });
        // The flag is read after ServeStandardInput has returned and its driver is destroyed, so
        // an exception logged during that teardown still gives status 1.
        return ServeStandardInput(ReadOptions(arguments)) && !hasThrown ? 0 : 1;
    });
}
