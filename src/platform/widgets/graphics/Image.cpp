/*
 * Paints sprites into an object's rectangle, whole, sliced, partly filled or through a movable
 * window. Image first settles the area, then either clips it for a straight fill or builds a fan
 * of triangles for a round one. RawImage cuts its rectangle into up to nine patches instead. Both
 * work in fractions from 0 to 1, which PointIn maps onto a rectangle or onto the sprite's part of
 * its texture.
 */
#include "platform/widgets/graphics/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/RectTransform.hpp"

namespace hv {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min() + rect.Size() * fraction; }

/// Where a ray from the middle of the unit square leaves it; the angle is in turns, clockwise from the top.
Vec2 EdgeOfSquare(float turns) {
    const Vec2 ray(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    // Dividing by the larger component stretches the ray to the border: an eighth of a turn gives
    // (1, 1), the top right corner, and a quarter gives (1, 0.5).
    return Vec2(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

/// Along one axis of a raw image, the fractions of its rectangle between which the picture changes linearly.
std::array<float, 4> Stops(float start, float length) {
    // A window of no length would divide by zero below; it shows one point of the picture across
    // the whole axis.
    if (length == 0) return {0, 0, 1, 1};
    // These are the places where the window crosses 0 and 1 of the picture: start -0.5 and length
    // 2 give 0.25 and 0.75. A negative length swaps them, hence the sorting.
    const auto [low, high] = std::minmax({Clamp01(-start / length), Clamp01((1 - start) / length)});
    return {0, low, high, 1};
}

}  // namespace

HV_COMPONENT(Image);
HV_COMPONENT(RawImage);

void Image::SetSprite(const Sprite& sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    // A disabled image need not report this, since OnEnable marks the layout anyway.
    if (IsActiveAndEnabled()) MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetRectTransform().SetSize(ShownSprite().Size());
}

SizeWish Image::Measure(Axis axis) {
    const Vec4 border = _sprite.Border() * borderScale;
    // A sliced image asks only for its two borders along the axis, as its middle can stretch.
    return {.preferred = IsSliced() ? border[axis] + border[axis + 2] : _sprite.Size()[axis]};
}

Rect Image::PaintedArea() const {
    const Vec2 shape = ShownSprite().Size();
    if (!preserveAspect || shape.x <= 0 || shape.y <= 0) return LocalRect();
    const Vec2 scales = LocalRect().Size() / shape;
    const Vec2 size = shape * std::min(scales.x, scales.y);
    // Local space has its origin at the pivot, which also decides where the spare room goes. A 100
    // by 50 sprite in a 200 by 200 box becomes 200 by 100, and with a central pivot starts at
    // (-100, -50).
    const Vec2 min = -size * GetRectTransform().Pivot();
    return Rect::FromMinMax(min, min + size);
}

Rect Image::FilledPart(const Rect& area) const {
    const Axis axis = fill == ImageFill::Right || fill == ImageFill::Left ? AxisX : AxisY;
    Vec2 from(0);
    Vec2 to(1);
    if (fill == ImageFill::Right || fill == ImageFill::Up) {
        to[axis] = fillAmount;
    } else {
        // Left and Down keep the far end: an amount of 0.25 leaves 0.75 to 1. Paint has sorted out
        // None and the round fills before this.
        from[axis] = 1 - fillAmount;
    }
    return Rect::FromMinMax(PointIn(area, from), PointIn(area, to));
}

void Image::Paint(Painter& painter) {
    const Rect area = PaintedArea();
    if (area.IsEmpty() || !painter.CanSee(area)) return;

    if (fill != ImageFill::None && fillAmount < 1) {
        if (fillAmount <= 0) return;
        if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) return PaintSector(painter, area);
        const Rect part = painter.Transform().Bounds(FilledPart(area));
        // A clip, unlike a smaller rectangle, leaves the picture unsqueezed. It is narrowed by the
        // clip already in force, if there is one.
        painter.SetClip(part.Intersection(painter.Clip().value_or(part)));
    }
    if (IsSliced()) {
        painter.Sliced(ShownSprite(), area, borderScale, color);
    } else {
        painter.Stretched(ShownSprite(), area, color);
    }
}

void Image::PaintSector(Painter& painter, const Rect& area) const {
    // Both directions are drawn clockwise: a quarter from the top runs from 0 to 0.25 clockwise
    // and from -0.25 to 0 anticlockwise.
    const float from = startAngle / 360 - (fill == ImageFill::Clockwise ? 0 : fillAmount);
    const float to = from + fillAmount;

    // The middle, both ends, and the corners between them, which lie at the odd eighths of a turn.
    std::array<MeshVertex, 8> fan;
    // Paint lets only amounts between 0 and 1 through, so at most four corners lie inside; with
    // the middle and both ends that makes seven points.
    size_t count = 0;
    const auto add = [&](Vec2 at) { fan[count++] = {PointIn(area, at), PointIn(ShownSprite().Uv(), at), color}; };
    add(Vec2(0.5f));
    add(EdgeOfSquare(from));
    // Quarters from an eighth, which a float holds exactly.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float corner = std::ceil(from * 4 - 0.5f) / 4 + 0.125f; corner < to; corner += 0.25f)
        add(EdgeOfSquare(corner));
    add(EdgeOfSquare(to));
    painter.Fan(ShownSprite().GetTexture().get(), std::span(fan).first(count));
}

void Image::Describe(Fields<Image>& f) {
    f.Base<Graphic>();
    f("sprite", &Image::GetSprite, &Image::SetSprite);
    f("sliced", &Image::sliced);
    f("borderScale", &Image::borderScale);
    f("preserveAspect", &Image::preserveAspect);
    f("fill", &Image::fill);
    f("amount", &Image::fillAmount);
    f("startAngle", &Image::startAngle);
}

void RawImage::Paint(Painter& painter) {
    // A sprite's neighbours in the atlas must not show, so the picture is cut where the window leaves it.
    const std::array<float, 4> xs = Stops(uv.x, uv.width);
    const std::array<float, 4> ys = Stops(uv.y, uv.height);
    // Clamping is what repeats the edge: in a patch outside the picture both ends fall on the same
    // texel coordinate. The default window leaves only the middle patch with any area.
    const auto texel = [&](Vec2 at) { return PointIn(sprite.Uv(), glm::clamp(PointIn(uv, at), 0.f, 1.f)); };
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Vec2 from(xs[column], ys[row]);
            const Vec2 to(xs[column + 1], ys[row + 1]);
            const Rect area = Rect::FromMinMax(PointIn(LocalRect(), from), PointIn(LocalRect(), to));
            if (!area.IsEmpty())
                painter.Quad(GetTexture().get(), area, Rect::FromMinMax(texel(from), texel(to)), color);
        }
    }
}

void RawImage::Describe(Fields<RawImage>& f) {
    f.Base<Graphic>();
    f("sprite", &RawImage::sprite);
    f("uv", &RawImage::uv);
}

}  // namespace hv
