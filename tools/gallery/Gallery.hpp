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
};

struct GalleryOptions {
    std::filesystem::path folder;
    std::string language = "English";
    Vec2i size{540, 960};
};

std::vector<Page> AllPages();

/// Writes the page's picture, and returns what is wrong with it: errors while it was shown (a missing sprite or text
/// key is one), and texts that leave their box or cannot be drawn.
std::vector<std::string> Photograph(const Page& page, const GalleryOptions& options);

}  // namespace hv::gallery
