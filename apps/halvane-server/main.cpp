#include <fmt/core.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Memory.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"

namespace {

constexpr std::string_view Usage = R"(Usage: halvane-server [--data DIR] [--port N] [--set KEY=VALUE]...

Runs Halvane's servers for the players on this machine, until it is interrupted.
Point a game at it with: halvane --set server=URL

  --data DIR         where accounts are kept (default: SharedServer in the game's data folder)
  --port N           the loopback port; 0 takes a free one (default: 8720)
  --set KEY=VALUE    a setting, as the game takes it; docs/settings.md lists them (logs.token, operator.token...)
)";

constexpr int DefaultPort = 8720;
constexpr int HighestPort = 65535;
/// A worker that carries a write waits for its commit, and for the disk, with it: there are enough for the writes of
/// many players to wait together for one commit while the reads of as many others go on beside them. A waiting
/// worker costs a thread's stack, and a reading one a connection to the database.
constexpr int Workers = 128;

/// Each player's connection is a file, and the first limit of a process is often a low one.
void AllowAllFiles() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

std::filesystem::path DefaultFolder() {
    hv::Folders::UseUserProfile();
    return hv::Folders::Persistent() / "SharedServer";
}

int Serve(hv::CommandLine& arguments) {
    const std::optional<std::string> data = arguments.Option("--data");
    const int port = static_cast<int>(arguments.Number("--port", 0, HighestPort).value_or(DefaultPort));
    const std::vector<std::string> settings = arguments.Options("--set");
    arguments.Operands();
    for (const std::string& setting : settings) hv::Settings::Assign(setting);

    // Blocked before the threads start, so that they inherit it and only sigwait gets the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    hv::Clock::UseRealTime();
    AllowAllFiles();
    // The bodies of large requests, and what is made of them, are freed by the worker that answered them: with their
    // own pages, what they took goes back whatever came before them.
    hv::Memory::GiveLargeBlocksPagesOfTheirOwn();
    std::optional<hv::standins::StandInServers> servers;
    try {
        servers.emplace(hv::standins::StandInServers::Options{data ? *data : DefaultFolder().string(), port, Workers});
    } catch (const std::runtime_error& error) {
        throw hv::UsageError(error.what());
    }
    fmt::print("{}\n", servers->Url());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Serve); }
