#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Driver.hpp"

namespace hv::gallery {

/// One picture of the gallery. Each is shown in a run of its own.
struct Page {
    /// The file's name, without ".png".
    std::string name;
    std::function<void(drive::Driver&, const std::string& language)> show;
    /// A screen of its own size, for pages that show both orientations.
    std::optional<Vec2i> size;
    /// Off for the developers' sheets, whose labels may be drawn smaller than a player reads.
    bool isForPlayers = true;
};

struct GalleryOptions {
    std::filesystem::path folder;
    std::string language = "English";
    Vec2i size{540, 960};
    /// Languages that each page then switches to, one after another, as a player can in the settings: their texts are
    /// checked as they are drawn, with no picture.
    std::vector<std::string> alsoIn;
};

std::vector<Page> AllPages();

/// The names of the game's languages but this one.
std::vector<std::string> OtherLanguages(const std::string& language);

/// Writes the page's picture, and returns what is wrong with it: errors while it was shown (a missing sprite or text
/// key is one), and texts that leave their box, cannot be drawn or are drawn too small to read.
std::vector<std::string> Photograph(const Page& page, const GalleryOptions& options);

}  // namespace hv::gallery
