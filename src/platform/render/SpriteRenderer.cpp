/*
 * Draws sprites in the world and the shapes of masks. Both go through Paint, which slices a sprite
 * that was given a size and stretches any other over its own bounds. Bounds uses the same area and
 * flips as Draw, so the box follows what is drawn. Draw builds on the transform that the painter
 * already has, whereas DrawShape sets its own.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

Rect AreaOf(const Sprite& sprite, const std::optional<Vec2>& size) {
    // Keeps the pivot at the origin whatever the size: 4 by 2 with a pivot of (0.5, 0) runs from
    // (-2, 0) to (2, 2).
    return size ? Rect::FromMinMax(-*size * sprite.Pivot(), *size * (1.f - sprite.Pivot())) : sprite.Bounds();
}

void Paint(Painter& painter, const Sprite& sprite, const std::optional<Vec2>& size, const Color& color) {
    if (!sprite) return;
    if (size) {
        // The scale is the length of one design pixel in units, 0.01 at the default 100, since
        // borders are kept in design pixels.
        painter.Sliced(sprite, AreaOf(sprite, size), 1 / sprite.PixelsPerUnit(), color);
    } else {
        painter.Stretched(sprite, sprite.Bounds(), color);
    }
}

// Adds two fields for one place: "front" gives "frontLayer" and "frontOrder".
void DescribePlace(Fields<SpriteMask>& f, const std::string& name, SortingPlace SpriteMask::* place) {
    f(
        name + "Layer", [=](const SpriteMask& mask) { return (mask.*place).layer; },
        [=](SpriteMask& mask, SortingLayer layer) { (mask.*place).layer = layer; });
    f(
        name + "Order", [=](const SpriteMask& mask) { return (mask.*place).order; },
        [=](SpriteMask& mask, int order) { (mask.*place).order = order; });
}

}  // namespace

HV_COMPONENT(SpriteRenderer);
HV_COMPONENT(SpriteMask);

Rect SpriteRenderer::Bounds() const { return Flipped(Object().LocalToWorld()).Bounds(AreaOf(sprite, _size)); }

void SpriteRenderer::Draw(Painter& painter) {
    if (flipX || flipY) painter.SetTransform(Flipped(painter.Transform()));
    // Set when off as well as on, so that no earlier value of the style shows through.
    painter.style.grey = grey ? 1 : 0;
    painter.style.blend = blend;
    Paint(painter, sprite, _size, color);
}

// Only the axes turn, not the position, so the sprite mirrors about its pivot and not its middle:
// an area from 0 to 2 along x lands on -2 to 0.
Affine SpriteRenderer::Flipped(Affine transform) const {
    if (flipX) transform.xAxis = -transform.xAxis;
    if (flipY) transform.yAxis = -transform.yAxis;
    return transform;
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Base<Renderer>();
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("alpha", &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f("grey", &SpriteRenderer::grey);
    f("blend", &SpriteRenderer::blend);
    f("size", &SpriteRenderer::_size);
    // A side that stays as it is sets no size, so the clone of a plain sprite still follows its sprite's.
    for (const int axis : {0, 1}) {
        f(
            axis == 0 ? "width" : "height", [=](const SpriteRenderer& renderer) { return renderer.Size()[axis]; },
            [=](SpriteRenderer& renderer, float length) {
                // Changing one side also fixes the other at its present length: a sprite of 2 by 1
                // given a width of 3 has a set size of 3 by 1 from then on, whatever sprite
                // replaces it.
                Vec2 size = renderer.Size();
                if (std::exchange(size[axis], length) != length) renderer.SetSize(size);
            });
    }
}

void SpriteMask::DrawShape(Painter& painter) const {
    painter.SetTransform(Object().LocalToWorld());
    Paint(painter, sprite, size, Color::White());
}

void SpriteMask::Describe(Fields<SpriteMask>& f) {
    f("sprite", &SpriteMask::sprite);
    f("size", &SpriteMask::size);
    f("alphaCutoff", &SpriteMask::alphaCutoff);
    f("hasRange", &SpriteMask::hasRange);
    DescribePlace(f, "front", &SpriteMask::front);
    DescribePlace(f, "back", &SpriteMask::back);
}

}  // namespace hv
