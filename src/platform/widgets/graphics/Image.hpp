#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/widgets/graphics/Graphic.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv {

/// The way in which a partly filled image grows.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
HV_ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// A sprite in a rectangle, or plain colour when there is none.
class Image : public Graphic, public ILayoutSource {
public:
    const Sprite& GetSprite() const { return _sprite; }
    virtual void SetSprite(const Sprite& sprite);
    /// Shown in place of the sprite until it is set to none.
    void SetOverrideSprite(const Sprite& sprite) { _overrideSprite = sprite; }
    const Sprite& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    /// Whether the sprite's border, if it has one, keeps its size.
    bool sliced = true;
    float borderScale = 1;
    bool preserveAspect = false;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    /// Where a round fill starts, in degrees clockwise from the top.
    float startAngle = 0;

    SizeWish Measure(Axis axis) override;

    static void Describe(Fields<Image>& f);

protected:
    void Paint(Painter& painter) override;
    /// The rectangle, or the part of it that keeps the sprite's proportions.
    Rect PaintedArea() const;

private:
    bool IsSliced() const { return sliced && ShownSprite().HasBorder(); }
    Rect FilledPart(const Rect& area) const;
    void PaintSector(Painter& painter, const Rect& area) const;

    Sprite _sprite;
    Sprite _overrideSprite;
};

/// A whole texture, or a sprite, seen through a movable window. Past its edges the edge is repeated.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return sprite.GetTexture(); }
    void SetTexture(const TexturePtr& texture) { sprite = Sprite::FromTexture(texture); }

    Sprite sprite;
    /// From (0, 0) at the bottom left of the picture to (1, 1); a negative width or height mirrors.
    Rect uv{0, 0, 1, 1};

    static void Describe(Fields<RawImage>& f);

protected:
    void Paint(Painter& painter) override;
};

}  // namespace hv
