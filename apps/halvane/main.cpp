#include <random>

#include "platform/audio/AudioOutput.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Folders.hpp"
#include "tools/board/QuickPlay.hpp"

namespace {

constexpr std::string_view Usage = R"(
halvane [--profile DIR] [--set KEY=VALUE]...

Plays Halvane. The mouse is your finger.

  --profile DIR      keep progress and settings in this folder rather than in your home
  --set KEY=VALUE    change a setting for this run; docs/settings.md lists them
)";

int Play(hv::CommandLine& arguments) {
    using namespace hv;
    const std::optional<std::string> profile = arguments.Option("--profile");
    const std::vector<std::string> settings = arguments.Options("--set");
    arguments.Operands();

    Runtime runtime(std::random_device{}());
    Clock::UseRealTime();
    for (const std::string& setting : settings) Settings::Assign(setting);
    profile ? Folders::UseProfile(*profile) : Folders::UseUserProfile();

    Window window("Halvane");
    const AudioDevice speakers;
    const tools::QuickPlay game(runtime);
    window.Run(runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Play); }
