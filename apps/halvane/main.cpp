#include <random>

#include "game/composition/HalvaneStartBehaviour.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/device/StandIns.hpp"

namespace {

constexpr std::string_view Usage = R"(
halvane [--profile DIR] [--set KEY=VALUE]...

Plays Halvane. The mouse is your finger.

  --profile DIR      keep progress and settings in this folder rather than in your home
  --set KEY=VALUE    change a setting for this run; docs/settings.md lists them
)";

/// What the window shows, held for as long as it is open.
using Launched = std::shared_ptr<void>;

/// The whole game, from consent to the map, with the stand-ins for the world outside.
Launched LaunchGame(hv::Runtime&) {
    hv::standins::InstallStandIns();
    hv::game::HalvaneStartBehaviour::Launch();
    return nullptr;
}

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
    const Launched game = LaunchGame(runtime);
    window.Run(runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Play); }
