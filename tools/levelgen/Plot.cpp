#include "tools/levelgen/Plot.hpp"

#include <fmt/format.h>

#include <filesystem>

#include "engine/config/LevelConfig.hpp"
#include "platform/storage/Files.hpp"

namespace hv::levelgen {
namespace {

constexpr int Width = 1000;
constexpr int Height = 360;
constexpr int Margin = 40;

struct Point {
    int shown;
    float wins;
    engine::LevelDifficulty difficulty;
};

}  // namespace

std::string WinRatePlot(const std::string& folder) {
    std::vector<Point> points;
    for (int index = 0;; ++index) {
        const std::string path = fmt::format("{}/level_{}.json", folder, index);
        if (!std::filesystem::exists(path)) break;
        const engine::LevelConfig level = engine::LevelConfig::Read(files::Read(path));
        points.push_back({index + 1, 1 - level.FailRate.Basic, level.LevelOptions.LevelDifficulty});
    }
    const int last = std::max(1, points.empty() ? 1 : points.back().shown);
    const auto x = [&](int shown) { return Margin + (Width - 2 * Margin) * (shown - 1) / std::max(1, last - 1); };
    const auto y = [&](float wins) { return Height - Margin - static_cast<int>(wins * (Height - 2 * Margin)); };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
        "font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        Width, Height);
    for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 0.9f, 1.f}) {
        svg += fmt::format("<line x1=\"{}\" x2=\"{}\" y1=\"{}\" y2=\"{}\" stroke=\"#ddd\"/>", Margin, Width - Margin,
                           y(share), y(share));
        svg += fmt::format("<text x=\"4\" y=\"{}\">{:.0f}%</text>\n", y(share) + 4, share * 100);
    }
    svg += fmt::format("<text x=\"{}\" y=\"{}\">level 1</text><text x=\"{}\" y=\"{}\">level {}</text>\n", Margin,
                       Height - 12, Width - Margin - 60, Height - 12, last);
    for (const Point& point : points) {
        const char* color = point.difficulty == engine::LevelDifficulty::SuperHard ? "#c0392b"
                            : point.difficulty == engine::LevelDifficulty::Hard    ? "#e67e22"
                                                                                   : "#2e86c1";
        svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"/>\n", x(point.shown), y(point.wins), color);
    }
    svg += fmt::format(
        "<text x=\"{}\" y=\"16\"><tspan fill=\"#2e86c1\">ordinary</tspan>  <tspan fill=\"#e67e22\">hard</tspan>  "
        "<tspan fill=\"#c0392b\">very hard</tspan></text>\n</svg>\n",
        Width - Margin - 200);
    return svg;
}

}  // namespace hv::levelgen
