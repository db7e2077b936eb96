/*
 * Turns a folder of level files into two overview pictures: a chart built as SVG text and a sheet
 * of small board images. Both find a level by the same naming, where the file number is one less
 * than the number shown to people. The chart only reads the stored configs, while the sheet starts
 * a runtime and a headless board for each level and photographs it. The two halves share no state.
 */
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
        // The first missing number ends the scan, so levels after a gap in the numbering are not
        // drawn.
        if (!std::filesystem::exists(path)) break;
        const engine::LevelConfig level = engine::LevelConfig::Read(files::Read(path));
        // The file stores the share of plays lost, so a FailRate of 0.27 is plotted as 0.73 won.
        points.push_back({index + 1, 1 - level.FailRate.Basic, level.LevelOptions.LevelDifficulty});
    }
    const int last = std::max(1, points.empty() ? 1 : points.back().shown);
    // Level 1 lands on the left margin and the last level on the right one, at 40 and 960. The
    // inner max keeps a folder with one level or none from dividing by zero.
    const auto x = [&](int shown) { return Margin + (Width - 2 * Margin) * (shown - 1) / std::max(1, last - 1); };
    // SVG counts y downwards, so the share is subtracted from the bottom: 0 gives 320, 0.5 gives
    // 180 and 1 gives 40.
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
    // These colors repeat the ones chosen for the circles above; change both together.
    const std::pair<const char*, const char*> legend[] = {
        {"ordinary", "#2e86c1"}, {"hard", "#e67e22"}, {"very hard", "#c0392b"}};
    for (size_t at = 0; at < std::size(legend); ++at) {
        svg += fmt::format("<text x=\"{}\" y=\"16\" fill=\"{}\">{}</text>\n",
                           Width - Margin - 220 + 75 * static_cast<int>(at), legend[at].second, legend[at].first);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace hv::levelgen

#include "platform/scene/Runtime.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::levelgen {
namespace {

constexpr int Shrink = 3;
constexpr int PerRow = 10;
constexpr int Gap = 6;

Bitmap Shrunk(const Bitmap& picture) {
    // Integer division drops leftover edge pixels: a width of 100 gives 33, and column 99 is never
    // read.
    Bitmap small(picture.Width() / Shrink, picture.Height() / Shrink);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            // Sums need int, since nine channel values can reach 2295, far beyond uint8_t.
            int sum[4] = {};
            for (int dy = 0; dy < Shrink; ++dy) {
                for (int dx = 0; dx < Shrink; ++dx) {
                    const Pixel& pixel = picture.At(x * Shrink + dx, y * Shrink + dy);
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            }
            constexpr int Count = Shrink * Shrink;
            small.At(x, y) = {static_cast<uint8_t>(sum[0] / Count), static_cast<uint8_t>(sum[1] / Count),
                              static_cast<uint8_t>(sum[2] / Count), static_cast<uint8_t>(sum[3] / Count)};
        }
    }
    return small;
}

}  // namespace

Bitmap ContactSheet(const std::string& folder, const std::vector<int>& shownLevels) {
    std::vector<Bitmap> shots;
    for (const int shown : shownLevels) {
        const std::string path = fmt::format("{}/level_{}.json", folder, shown - 1);
        // Unlike the chart, a missing level is skipped and the rest close up, so a place on the
        // sheet need not match a place in the list.
        if (!std::filesystem::exists(path)) continue;
        // A fresh runtime with the same seed for each level; declared before the board that uses
        // it, it is also destroyed after it.
        Runtime run(1);
        tools::HeadlessBoard board(run, engine::LevelConfig::Read(files::Read(path)));
        board.Settle();
        shots.push_back(Shrunk(board.Screenshot()));
    }
    if (shots.empty()) return {};
    // The first shot sets the cell size for all, so the layout relies on shots of equal size.
    const int width = shots.front().Width() + Gap;
    const int height = shots.front().Height() + Gap;
    // Rounds up, so 11 shots take (11 + 9) / 10 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + PerRow - 1) / PerRow;
    Bitmap sheet(width * PerRow + Gap, height * rows + Gap, {255, 255, 255, 255});
    for (size_t at = 0; at < shots.size(); ++at) {
        const int column = static_cast<int>(at) % PerRow;
        const int row = static_cast<int>(at) / PerRow;
        sheet.Paste(shots[at], Gap + column * width, Gap + row * height);
    }
    return sheet;
}

}  // namespace hv::levelgen
