#include <fmt/format.h>

#include <random>

#include "game/composition/HalvaneStartBehaviour.hpp"
#include "game/startup/ProfileInUseWindow.hpp"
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

/// Says that another game holds the profile, in a line and, where a window can open, in the game's own window too,
/// until the player closes it. Touches nothing of the profile.
int RefuseTheProfile(hv::Runtime& runtime, const hv::ProfileInUse& inUse) {
    using namespace hv;
    fmt::print(stderr, "halvane: {}\n", inUse.what());
    std::fflush(stderr);
    try {
        Window window("Halvane");
        game::ShowProfileInUse(inUse);
        window.Run(runtime);
    } catch (const DisplayError&) {
        // The line has said it.
    }
    return 1;
}

int Play(hv::CommandLine& arguments) {
    using namespace hv;
    const std::optional<std::string> profile = arguments.Option("--profile");
    const std::vector<std::string> settings = arguments.Options("--set");
    arguments.Operands();

    Runtime runtime(std::random_device{}());
    Clock::UseRealTime();
    for (const std::string& setting : settings) Settings::Assign(setting);
    try {
        profile ? Folders::UseProfile(*profile) : Folders::UseUserProfile();
    } catch (const ProfileInUse& inUse) {
        return RefuseTheProfile(runtime, inUse);
    }

    Window window("Halvane");
    const AudioDevice speakers;
    const Launched game = LaunchGame(runtime);
    window.Run(runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Play); }
