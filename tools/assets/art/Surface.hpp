#pragma once

#include "tools/assets/art/Picture.hpp"

#include <cairo.h>

#include <memory>
#include <string_view>

namespace hv::pipeline {

class Cache;

/// Pixels that can be drawn on.
class Surface {
public:
    /// The largest side of an atlas page, and so of a sprite.
    static constexpr int LargestSide = 2048;

    Surface(int width, int height);

    static Surface FromPng(std::string_view bytes);
    static Surface Rasterise(const Picture& picture, const Cache& cache);

    int Width() const;
    int Height() const;
    cairo_t* Context() const { return _context.get(); }
    cairo_surface_t* Pixels() const { return cairo_get_target(Context()); }

    /// Copies `source` here with its edge pixels drawn out by `margin` on every side.
    void Stamp(const Surface& source, int x, int y, int margin);

    std::string ToPng() const;

private:
    explicit Surface(cairo_surface_t* pixels);

    std::shared_ptr<cairo_t> _context;
};

}  // namespace hv::pipeline
