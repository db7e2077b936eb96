#pragma once

#include <string>

namespace hv::levelgen {

/// An SVG picture of the share of the bot's plays won, level by level, from the files of a folder.
std::string WinRatePlot(const std::string& folder);

}  // namespace hv::levelgen
