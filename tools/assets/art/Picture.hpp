#pragma once

#include <array>
#include <string>
#include <vector>

namespace hv::pipeline {

/// One sprite with everything filled in, ready to rasterise.
struct Picture {
    std::vector<std::string> Names;  ///< The resource name, then its aliases.
    std::string Atlas;               ///< Sets it apart from the rest of its folder; usually empty.
    std::string Svg;
    std::array<double, 2> Size{};   ///< In design pixels.
    std::array<int, 2> Texels{};    ///< `Size` times the density.
    std::array<double, 2> Pivot{};  ///< From the bottom left, 0 to 1.
    std::array<double, 4> Border{};
    double PixelsPerUnit = 0;
    /// Also written whole as a PNG file of the build's data, such as a picture that the servers offer; usually empty.
    std::string Export;
};

}  // namespace hv::pipeline
