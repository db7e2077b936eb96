/*
 * The command line of the asset tool. ParseArguments separates the options from the plain words,
 * and Run picks a command by the first word. Preview and noto share WriteSheet, which gathers
 * pictures from art paths or Noto names, filters them and writes one contact sheet. Errors travel
 * as exceptions up to main, which prints them and sets the exit status.
 */
#include <cstdio>
#include <span>

#include "tools/assets/Fonts.hpp"
#include "tools/assets/Pipeline.hpp"
#include "tools/assets/Strings.hpp"
#include "tools/assets/art/ArtFolder.hpp"
#include "tools/assets/art/Atlas.hpp"
#include "tools/assets/art/Expander.hpp"
#include "tools/assets/art/NotoSet.hpp"

namespace hv::pipeline {
namespace {

constexpr std::string_view Usage = R"(Makes the game's data from assets/. See docs/assets.md.

halvane-assets build                      brings build/data up to date
halvane-assets preview OUT.png PATH...    a contact sheet of art files or folders
halvane-assets noto OUT.png NAME...       a contact sheet of Noto pictures; "~word" is all that contain the word
halvane-assets search WORD...             the Noto names that contain a word

  --cell N       the largest side of a picture on a sheet (default 150)
  --only TEXT    only the sprites whose names contain this
)";

// The exit status for any exception that reaches main.
constexpr int BadInput = 2;

struct Request {
    std::vector<std::string> Words;
    int Cell = 150;
    std::string Only;
};

// Options may stand anywhere among the words, which keep their order. An option that needs a value
// takes the next argument whatever it looks like.
Request ParseArguments(std::span<char*> arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--cell" && hasValue) {
            // Text that is not a number gives 0, which the check after the loop rejects.
            request.Cell = std::atoi(arguments[++i]);
        } else if (argument == "--only" && hasValue) {
            // Lowered here because WriteSheet compares it with lowered names.
            request.Only = Lower(arguments[++i]);
        } else if (argument.starts_with("--") && argument != "--help") {
            // An option that lacks its value also ends up here. The word --help is let through for
            // Run to find.
            throw SourceError("unknown or incomplete option {}", argument);
        } else {
            request.Words.push_back(argument);
        }
    }
    if (request.Cell < 1) {
        throw SourceError("--cell takes a number of pixels");
    }
    return request;
}

std::vector<Picture> ArtAt(const fs::path& path, const fs::path& assets, const NotoSet& noto) {
    const fs::path art = fs::weakly_canonical(assets / "art");
    // A path that exists as given, seen from the working directory, wins; otherwise it is read as
    // relative to the art folder. Both sides are made canonical, so links and ".." are resolved
    // before they are compared.
    const fs::path inside = fs::weakly_canonical(fs::exists(path) ? path : art / path).lexically_relative(art);
    // A path outside the art folder has no relative form or one that begins with "..".
    if (inside.empty() || *inside.begin() == ".." || !fs::exists(art / inside)) {
        throw SourceError("{} is not in {}", path.string(), art.string());
    }
    if (fs::is_directory(art / inside)) {
        return ArtFolder(assets, inside).Expand(noto);
    }
    // A single file is expanded through its folder, with its name as the filter.
    return ArtFolder(assets, inside.parent_path()).Expand(noto, inside.filename().string());
}

std::vector<Picture> NotoPictures(const std::string& word, int cell, const NotoSet& noto) {
    Scope scope;
    // Without "~" the word itself is the only name, and it is not searched for.
    scope.Set("names", word.starts_with('~') ? noto.Search(word.substr(1)) : std::vector{word});
    scope.Set("side", cell);
    // The sheet is a small art document whose sprite repeats for each name. The word stands in for
    // the file name, so a node's place reads like "cat:1".
    const XmlNode sheet = ParseXml(
        R"(<svg><sprite for="n in names" name="{n}" size="{side}" origin="center"><noto name="{n}" size="{side}"/></sprite></svg>)",
        word);
    return Expander(scope, noto, {}).Expand(sheet);
}

void WriteSheet(const Request& request, const Folders& folders, const Cache& cache) {
    const NotoSet noto(folders.NodeModules);
    std::vector<Picture> pictures;
    // Skips the command and the output path. Run has checked that at least one word follows them.
    for (const auto& word : std::span(request.Words).subspan(2)) {
        auto found =
            request.Words[0] == "noto" ? NotoPictures(word, request.Cell, noto) : ArtAt(word, folders.Assets, noto);
        std::ranges::move(found, std::back_inserter(pictures));
    }
    // Only the first name of a picture is compared. Without --only the text is empty, which is
    // found in every name, so nothing is removed.
    std::erase_if(pictures,
                  [&](const Picture& p) { return Lower(p.Names.front()).find(request.Only) == std::string::npos; });
    // Thrown before anything is written, so an existing sheet stays as it was.
    if (pictures.empty()) {
        throw SourceError("there is no such picture");
    }
    UseFontsInArt(folders.Output / "fonts");
    WriteFile(request.Words[1], ContactSheet(pictures, request.Cell, cache));
}

void Run(const Request& request) {
    const fs::path root = HALVANE_SOURCE_DIR;
    const Folders folders{root / "assets", root / "node_modules", HALVANE_DATA_DIR};
    const Cache cache(HALVANE_ASSET_CACHE, HALVANE_PIPELINE_VERSION);
    const auto& words = request.Words;
    const std::string command = words.empty() ? "" : words.front();

    // Tested before the commands, so "build --help" prints the usage and builds nothing.
    if (std::ranges::count(words, "--help") > 0) {
        fmt::print("{}", Usage);
    } else if (command == "build" && words.size() == 1) {
        BuildAssets(folders, cache);
    } else if ((command == "preview" || command == "noto") && words.size() > 2 && words[1].ends_with(".png")) {
        WriteSheet(request, folders, cache);
    } else if (command == "search" && words.size() > 1) {
        const NotoSet noto(folders.NodeModules);
        // Each word is searched on its own, so a name that matches two of them is printed twice.
        for (const auto& word : std::span(words).subspan(1)) {
            for (const auto& name : noto.Search(word)) {
                fmt::print("{}\n", name);
            }
        }
    } else {
        throw SourceError("expected build, preview, noto or search with its arguments; see --help");
    }
}

}  // namespace
}  // namespace hv::pipeline

int main(int argc, char** argv) {
    using namespace hv::pipeline;
    try {
        // The program's own name in argv[0] is left out.
        Run(ParseArguments({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "halvane-assets: {}\n", error.what());
        return BadInput;
    }
}
