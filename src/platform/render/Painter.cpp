/*
 * Turns quads, meshes, fans and nine-slices into convex shapes in world space and adds them to a
 * draw list. The public calls apply the transform and hand three or four corners to Emit, which
 * drops what is out of view and sends shapes that cross a clip through EmitClipped. Append then
 * maps the corners to the -1 to 1 range and applies the style. Transform, clip and style are state
 * that the caller sets beforehand, and they affect only later shapes.
 */
#include "platform/render/Painter.hpp"

#include <array>
#include <cmath>

#include "platform/render/DrawList.hpp"

namespace hv {
namespace {

/// Each of the four sides of a clip adds at most one corner to a convex shape; the rest is room for rounding.
struct Polygon {
    static constexpr std::size_t Capacity = 12;

    // Corners beyond the capacity are dropped without a word, so rounding can't write past the
    // array.
    void Add(const MeshVertex& corner) {
        if (count < Capacity) corners[count++] = corner;
    }

    std::array<MeshVertex, Capacity> corners;
    std::size_t count = 0;
};

// Colours are mixed before tint and premultiplying, which Append does later.
MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

/// The part that lies on the `side` (1 or -1) of `limit` along an axis.
Polygon Cut(const Polygon& shape, int axis, float limit, float side) {
    // Walks the edges in turn, so the kept corners stay in order around the shape and it stays
    // convex.
    Polygon kept;
    for (std::size_t i = 0; i < shape.count; ++i) {
        const MeshVertex& from = shape.corners[i];
        const MeshVertex& to = shape.corners[(i + 1) % shape.count];
        // Multiplying by the side makes depth positive on the part to keep, for lower and upper
        // limits alike.
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.Add(from);
        // Only an edge with ends strictly on opposite sides adds a crossing, so a corner right on
        // the line isn't added twice. Depths of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way.
        if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

// The comparison is false for NaN, which therefore becomes 0. A channel of 0.5 gives 127.5 and
// rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround((channel > 0 ? Clamp01(channel) : 0) * 255));
}

// Red at half alpha becomes (128, 0, 0, 128), or (128, 0, 0, 0) when additive. Channels are
// clamped only after the multiplication, so a red of 2 at half alpha still reaches 255.
Pixel Premultiplied(const Color& color, BlendMode blend) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == BlendMode::Additive ? 0 : alpha)};
}

/// The four lines that cut one axis into a border, a middle and a border.
std::array<float, 4> SliceLines(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 8 and 12 in a length of 10 shrink by half, giving lines at 0, 4, 4 and 10 from a
    // start of 0. A negative length turns the borders round with it: start 10, length -10 and
    // borders 2 and 3 give 10, 8, 3 and 0.
    const float scale = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1, length);
    return {start, start + firstBorder * scale, start + length - lastBorder * scale, start + length};
}

}  // namespace

// The scale comes from the height alone: 720 pixels over 7.2 units make 100 pixels a unit.
Painter::Painter(DrawList& list, const Rect& view, Vec2i pixelSize)
    : _list(list), _view(view), _pixelsPerUnit(static_cast<float>(pixelSize.y) / view.height), _visible(view) {}

void Painter::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
    // Emit and CanSee look only at _visible, so it has to change together with the clip.
    _visible = clip ? _view.Intersection(*clip) : _view;
}

float Painter::PixelScale() const {
    // Under uneven scaling the longer axis counts.
    return std::max(glm::length(_transform.xAxis), glm::length(_transform.yAxis)) * _pixelsPerUnit;
}

bool Painter::CanSee(const Rect& area) const { return _transform.Bounds(area).Overlaps(_visible); }

// Every sprite and letter comes through here, so the arithmetic is on plain numbers: it stays quick unoptimised.
void Painter::Quad(Texture* texture, const Rect& area, const Rect& uv, const Color& color) {
    // Additive shapes can be skipped too, because their colour is multiplied by alpha and would
    // add nothing.
    if (color.a * style.tint.a <= 0) return;
    const Affine& m = _transform;
    const auto corner = [&](float across, float up) {
        const float x = area.x + area.width * across;
        const float y = area.y + area.height * up;
        return MeshVertex{{m.xAxis.x * x + m.yAxis.x * y + m.origin.x, m.xAxis.y * x + m.yAxis.y * y + m.origin.y},
                          {uv.x + uv.width * across, uv.y + uv.height * up},
                          color};
    };
    const MeshVertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    Emit(texture, corners);
}

void Painter::Mesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices) {
    const auto vertex = [&](std::size_t i) -> const MeshVertex& {
        // The cast turns a negative index into a huge one, so this check catches it as well.
        // Triangles before the bad index have already been added by then.
        if (static_cast<std::size_t>(indices[i]) >= vertices.size()) throw std::out_of_range("A mesh lacks a vertex");
        return vertices[indices[i]];
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) Triangle(texture, vertex(i), vertex(i + 1), vertex(i + 2));
}

void Painter::Fan(Texture* texture, std::span<const MeshVertex> vertices) {
    // Four vertices give the triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (std::size_t i = 2; i < vertices.size(); ++i) Triangle(texture, vertices[0], vertices[i - 1], vertices[i]);
}

void Painter::Stretched(const Sprite& sprite, const Rect& area, const Color& color) {
    Quad(sprite.GetTexture().get(), area, sprite.Uv(), color);
}

void Painter::Sliced(const Sprite& sprite, const Rect& area, float borderScale, const Color& color, bool fillCenter) {
    if (!sprite.HasBorder()) return Stretched(sprite, area, color);
    const Rect& uv = sprite.Uv();
    // Borders are in sprite pixels, and the texture lines leave borderScale out, so a border shows
    // the same part of the picture at any scale. With 0.005 of the texture to a pixel, a border of
    // 20 covers 0.1 of it, and a borderScale of 0.01 draws it 0.2 units wide.
    const Vec2 uvPerPixel = uv.Size() / sprite.Size();
    const Vec4 border = sprite.Border();
    const auto xs = SliceLines(area.x, area.width, border[0] * borderScale, border[2] * borderScale);
    const auto ys = SliceLines(area.y, area.height, border[1] * borderScale, border[3] * borderScale);
    const auto us = SliceLines(uv.x, uv.width, border[0] * uvPerPixel.x, border[2] * uvPerPixel.x);
    const auto vs = SliceLines(uv.y, uv.height, border[1] * uvPerPixel.y, border[3] * uvPerPixel.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Neighbours share their corners exactly, or a seam would show between them.
            const auto corner = [&](int right, int up) {
                return MeshVertex{_transform.Point(Vec2(xs[column + right], ys[row + up])),
                                  {us[column + right], vs[row + up]},
                                  color};
            };
            const MeshVertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            Emit(sprite.GetTexture().get(), corners);
        }
    }
}

void Painter::Triangle(Texture* texture, MeshVertex a, MeshVertex b, MeshVertex c) {
    MeshVertex corners[] = {a, b, c};
    for (MeshVertex& corner : corners) corner.position = _transform.Point(corner.position);
    Emit(texture, corners);
}

void Painter::Emit(Texture* texture, std::span<const MeshVertex> corners) {
    float left = INFINITY;
    float right = -INFINITY;
    float bottom = INFINITY;
    float top = -INFINITY;
    for (const MeshVertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    const float visibleWidth = std::min(right, _visible.x + _visible.width) - std::max(left, _visible.x);
    const float visibleHeight = std::min(top, _visible.y + _visible.height) - std::max(bottom, _visible.y);
    // Both sizes must be above zero, so shapes that merely touch the edge, or have no width or
    // height, are dropped too.
    if (!(visibleWidth > 0 && visibleHeight > 0)) return;

    // A shape from 0 to 10 with only 4 onwards visible shows 6 of its 10 units, so it is cut. With
    // no clip it goes on whole, since the graphics card trims at the edge of the picture.
    const bool isCut = visibleWidth < right - left || visibleHeight < top - bottom;
    if (_clip && isCut) {
        EmitClipped(texture, corners, visibleWidth * visibleHeight);
    } else {
        Append(texture, corners, visibleWidth * visibleHeight);
    }
}

void Painter::EmitClipped(Texture* texture, std::span<const MeshVertex> corners, float worldArea) {
    Polygon shape;
    for (const MeshVertex& corner : corners) shape.Add(corner);
    for (const int axis : {0, 1}) {
        shape = Cut(shape, axis, _visible.Min()[axis], 1);
        shape = Cut(shape, axis, _visible.Max()[axis], -1);
    }
    // A slanted shape can miss the visible area though its bounds overlap it, and then too few
    // corners are left.
    if (shape.count >= 3) Append(texture, {shape.corners.data(), shape.count}, worldArea);
}

// Needs at least one corner, which Emit ensures: an empty shape has no visible size. The area is
// that of the visible bounds, so for a slanted or triangular shape it is an upper estimate.
void Painter::Append(Texture* texture, std::span<const MeshVertex> corners, float worldArea) {
    const std::uint8_t grey = ToByte(style.grey);
    // Half a square unit at 100 pixels a unit is 5000 pixels.
    const float pixelArea = worldArea * _pixelsPerUnit * _pixelsPerUnit;
    const float scaleX = 2 / _view.width;
    const float scaleY = 2 / _view.height;
    DrawVertex* vertex = _list.AddShape(texture, static_cast<int>(corners.size()), pixelArea, grey > 0).data();
    const Color& firstColor = corners[0].color;
    // Corners mostly share one colour, so it is converted once and worked out again only for a
    // corner that differs.
    const Pixel firstPixel = Premultiplied(firstColor * style.tint, style.blend);
    for (const MeshVertex& corner : corners) {
        // With a view from -5 and 10 wide, a world x of 0 gives 5 * 0.2 - 1 = 0, the middle.
        vertex->x = (corner.position.x - _view.x) * scaleX - 1;
        vertex->y = (corner.position.y - _view.y) * scaleY - 1;
        vertex->u = corner.uv.x;
        vertex->v = corner.uv.y;
        vertex->color = corner.color == firstColor ? firstPixel : Premultiplied(corner.color * style.tint, style.blend);
        vertex->grey = grey;
        ++vertex;
    }
}

}  // namespace hv
