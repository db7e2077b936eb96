#pragma once

#include <optional>

#include "platform/render/Painter.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {

/// A sprite in the world, with its pivot at the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    BlendMode blend = BlendMode::Normal;

    /// The drawn size in local units: the sprite's own until it is set. A sprite with a border is then sliced.
    Vec2 Size() const { return _size.value_or(sprite.Bounds().Size()); }
    void SetSize(Vec2 size) { _size = size; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The upright box around it in the world.
    Rect Bounds() const;

    void Draw(Painter& painter) override;

    /// sprite, color, alpha, flipX, flipY, grey, blend, size; width and height for clips.
    static void Describe(Fields<SpriteRenderer>& f);

private:
    Affine Flipped(Affine transform) const;

    std::optional<Vec2> _size;
};

/// A shape that hides or reveals the renderers that ask for it by `maskInteraction`. It is not seen itself.
class SpriteMask final : public Component {
public:
    Sprite sprite;
    /// Stretches or slices the sprite, in local units.
    std::optional<Vec2> size;
    /// Texels that are less opaque are outside.
    float alphaCutoff = 0.5f;
    /// With a range, it applies only to the places behind or at `front` and in front of `back`.
    bool hasRange = false;
    SortingPlace front;
    SortingPlace back;

    bool AppliesTo(SortingPlace place) const { return !hasRange || (back < place && place <= front); }
    void DrawShape(Painter& painter) const;

    /// sprite, size, alphaCutoff, hasRange, frontLayer, frontOrder, backLayer, backOrder.
    static void Describe(Fields<SpriteMask>& f);
};

}  // namespace hv
