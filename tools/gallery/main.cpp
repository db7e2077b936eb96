/*
 * Turns the command line into options, keeps the pages whose names match the prefix and
 * photographs them one after another, printing each fault to the error stream after its page's
 * name.
 */
#include <fmt/core.h>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "tools/gallery/Gallery.hpp"

namespace {

using namespace hv;
using namespace hv::gallery;

constexpr std::string_view Usage = R"(
halvane-gallery DIR [--language NAME] [--size WxH] [--only PREFIX] [--every-language]

Writes a PNG of every page, or of those whose names start with PREFIX, into DIR. Ends with status 1 on a missing sprite
or text key, on text that leaves its box and on text drawn too small to read. With --every-language, each page then
switches to each other language of the game, whose texts are checked as well.
)";

int Run(CommandLine& arguments) {
    GalleryOptions options;
    options.language = arguments.Option("--language").value_or(options.language);
    options.size = arguments.Size("--size").value_or(options.size);
    const std::string prefix = arguments.Option("--only").value_or("");
    // Needs the final language, since the others are worked out from it.
    if (arguments.Flag("--every-language")) options.alsoIn = OtherLanguages(options.language);
    options.folder = arguments.Operands(1, 1).front();

    std::vector<Page> pages = AllPages();
    // An empty prefix, the default, matches every name and so removes nothing.
    std::erase_if(pages, [&](const Page& page) { return !page.name.starts_with(prefix); });
    if (pages.empty()) throw UsageError(fmt::format("no page's name starts with \"{}\"", prefix));
    std::error_code error;
    // With an error code this reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(options.folder, error);
    if (error) throw UsageError(fmt::format("cannot make the folder {}: {}", options.folder.string(), error.message()));

    Console::SetEcho(Console::Echo::Nothing);
    bool isSound = true;
    for (const Page& page : pages) {
        // A fault only marks the run, so one call reports the faults of all chosen pages.
        for (const std::string& fault : Photograph(page, options)) {
            fmt::print(stderr, "{}: {}\n", page.name, fault);
            isSound = false;
        }
    }
    return isSound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Usage, Run); }
