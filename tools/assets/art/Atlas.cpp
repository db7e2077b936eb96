/*
 * Draws pictures, packs them into texture pages and records where each one landed. The pictures
 * are sorted before anything else, since the surfaces and the page slots refer to them by their
 * index in that order. Drawing runs in parallel, while placing is a single pass that depends on
 * the tallest coming first. The contact sheet shares the drawing step but lays out equal cells in
 * the order given.
 */
#include "tools/assets/art/Atlas.hpp"

#include "tools/assets/ParallelFor.hpp"
#include "tools/assets/art/Surface.hpp"

#include <cmath>
#include <optional>

namespace hv::pipeline {
namespace {

/// Drawn-out edge around each sprite, so that smoothing and mip levels never bleed between neighbours.
constexpr int Margin = 4;
// Two neighbours each need their own margin, 4 + 4 = 8 pixels.
constexpr int Gap = 2 * Margin;

/// Fills a page with rows of sprites, which arrive tallest first. The page's own edges need no gap.
class Page {
public:
    struct Slot {
        std::size_t Index;
        int X, Y;
    };

    bool TryPlace(std::size_t index, int width, int height) {
        // Any shelf with enough width will do: sprites come tallest first, so none is higher than
        // the one that opened the shelf. After 100 x 50 at (0, 0), a 60 x 40 sprite goes to (108,
        // 0), and the page is 168 wide and 50 high.
        auto shelf =
            std::ranges::find_if(_shelves, [&](const Shelf& s) { return s.X + width <= Surface::LargestSide; });
        if (shelf == _shelves.end()) {
            const int top = _shelves.empty() ? 0 : Height + Gap;
            if (top + height > Surface::LargestSide) {
                return false;
            }
            // Inserting can move the vector's storage, so the iterator is taken anew.
            shelf = _shelves.insert(shelf, {0, top});
            Height = top + height;
        }
        Slots.push_back({index, shelf->X, shelf->Y});
        Width = std::max(Width, shelf->X + width);
        shelf->X += width + Gap;
        return true;
    }

    std::vector<Slot> Slots;
    int Width = 0;
    int Height = 0;

private:
    // X is where the next sprite goes, gap included; Y is the top that all sprites of the row
    // share.
    struct Shelf {
        int X, Y;
    };

    std::vector<Shelf> _shelves;
};

std::vector<Page> Arrange(const std::vector<Picture>& tallestFirst) {
    std::vector<Page> pages;
    for (std::size_t index = 0; index < tallestFirst.size(); ++index) {
        const auto place = [&](Page& page) {
            return page.TryPlace(index, tallestFirst[index].Texels[0], tallestFirst[index].Texels[1]);
        };
        // The test does the placing: it stops at the first page that accepts the sprite, so
        // earlier pages fill up before a new one opens.
        if (std::ranges::none_of(pages, place)) {
            place(pages.emplace_back());
        }
    }
    return pages;
}

/// Keeps the first mip levels at exactly half the size of the one before.
int PageSide(int used) { return (used + Gap - 1) / Gap * Gap; }

std::vector<std::optional<Surface>> RasteriseAll(const std::vector<Picture>& pictures, const Cache& cache) {
    std::vector<std::optional<Surface>> surfaces(pictures.size());
    ParallelFor(pictures.size(), [&](std::size_t i) { surfaces[i] = Surface::Rasterise(pictures[i], cache); });
    return surfaces;
}

}  // namespace

FileSet BuildAtlas(const std::string& name, std::vector<Picture> pictures, const Cache& cache) {
    // Names break ties between equal heights, so the order in which the pictures arrive does not
    // change the pages.
    std::ranges::sort(pictures, std::greater{}, [](const Picture& p) { return std::tie(p.Texels[1], p.Names); });
    const auto surfaces = RasteriseAll(pictures, cache);
    const auto pages = Arrange(pictures);

    FileSet files;
    for (std::size_t number = 0; number < pages.size(); ++number) {
        const std::string texture = fmt::format("{}-{}", name, number);
        // Sides are rounded up to a multiple of 8: 168 stays 168, and 50 becomes 56.
        Surface page(PageSide(pages[number].Width), PageSide(pages[number].Height));
        for (const auto& [index, x, y] : pages[number].Slots) {
            const Picture& picture = pictures[index];
            if (const std::optional<Surface>& surface = surfaces[index]) page.Stamp(*surface, x, y, Margin);
            const Json record = {{"texture", texture},
                                 {"textureSize", {page.Width(), page.Height()}},
                                 {"rect", {x, y, picture.Texels[0], picture.Texels[1]}},
                                 {"size", picture.Size},
                                 {"pivot", picture.Pivot},
                                 {"border", picture.Border},
                                 {"pixelsPerUnit", picture.PixelsPerUnit}};
            // Aliases repeat the same record, so they take no further space on the page.
            for (const auto& sprite : picture.Names) {
                files[sprite + ".sprite"] = record.dump();
            }
        }
        files[texture + ".png"] = page.ToPng();
    }
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const std::optional<Surface>& surface = surfaces[index];
        if (!pictures[index].Export.empty() && surface) files[pictures[index].Export] = surface->ToPng();
    }
    return files;
}

std::string ContactSheet(const std::vector<Picture>& pictures, int cell, const Cache& cache) {
    constexpr int SheetWidth = 1600;
    constexpr int Spacing = 12;
    constexpr int LabelHeight = 16;
    const int count = static_cast<int>(pictures.size());
    // With cells of 100, 1600 / 112 allows 14 columns, and 30 pictures need (30 + 13) / 14 = 3
    // rows. The inner max keeps the clamp's bounds in order when there are no pictures.
    const int columns = std::clamp(SheetWidth / (cell + Spacing), 1, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const auto surfaces = RasteriseAll(pictures, cache);

    const Surface sheet(columns * (cell + Spacing) + Spacing, rows * (cell + Spacing + LabelHeight) + Spacing);
    cairo_t* context = sheet.Context();
    cairo_set_source_rgb(context, 0.36, 0.47, 0.66);
    cairo_paint(context);
    cairo_set_font_size(context, LabelHeight - 4);
    for (int i = 0; i < count; ++i) {
        const std::optional<Surface>& rasterised = surfaces[i];
        if (!rasterised) continue;  // Each picture rasterises, or the whole sheet has thrown already.
        const Surface& surface = *rasterised;
        // Pictures only ever shrink: 400 x 200 in a cell of 100 is drawn at 0.25 and starts 25
        // pixels down.
        const double zoom = std::min(1.0, double(cell) / std::max(surface.Width(), surface.Height()));
        cairo_save(context);
        const int column = i % columns;
        const int row = i / columns;
        cairo_translate(context, Spacing + column * (cell + Spacing), Spacing + row * (cell + Spacing + LabelHeight));
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_move_to(context, 0, cell + LabelHeight - 2);
        cairo_show_text(context, fs::path(pictures[i].Names.front()).filename().c_str());
        // Starting on whole pixels keeps pictures that are shown at full size from being blurred.
        cairo_translate(context, std::floor((cell - surface.Width() * zoom) / 2),
                        std::floor((cell - surface.Height() * zoom) / 2));
        cairo_scale(context, zoom, zoom);
        cairo_set_source_rgba(context, 0, 0, 0, 0.1);
        cairo_rectangle(context, 0, 0, surface.Width(), surface.Height());
        cairo_fill(context);
        cairo_set_source_surface(context, surface.Pixels(), 0, 0);
        cairo_paint(context);
        cairo_restore(context);
    }
    return sheet.ToPng();
}

}  // namespace hv::pipeline
