#pragma once

#include <string>

namespace hv::levelgen {

/// An SVG picture of the share of the bot's plays won, level by level, from the files of a folder.
std::string WinRatePlot(const std::string& folder);

}  // namespace hv::levelgen

#include <vector>

#include "platform/render/Bitmap.hpp"

namespace hv::levelgen {

/// The opening boards of the levels with these shown numbers that the folder holds, as the board tool's shots show
/// them, a third of their size, ten to a row.
Bitmap ContactSheet(const std::string& folder, const std::vector<int>& shownLevels);

}  // namespace hv::levelgen
