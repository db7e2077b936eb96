/*
 * Opens a window on a Runtime to which nothing is added, so that what remains is the cost of the
 * platform and graphics alone.
 */
#include "platform/core/Application.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Runtime.hpp"

namespace {

constexpr std::string_view Usage = R"(
halvane-empty-window [--size WxH]

Opens a window of the game's size that draws nothing but an empty screen, through the same graphics as the game, until
it is closed. Its memory is what the game's is measured against.

  --size WxH    the window's size in pixels; 540x960 unless given
)";

int Show(hv::CommandLine& arguments) {
    using namespace hv;
    const Vec2i size = arguments.Size("--size").value_or(Vec2i{540, 960});
    arguments.Operands();
    Runtime runtime;
    Clock::UseRealTime();
    // Window takes just a title here, so the size goes to Screen, before the window is made.
    Screen::SetSize(size);
    Window window("Halvane: an empty window");
    window.Run(runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, Usage, Show); }
