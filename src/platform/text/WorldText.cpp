/*
 * Draws a text block in the world and describes its fields for data. Bounds and Draw share one
 * block-to-world transform, so the box matches what is drawn.
 */
#include "platform/text/WorldText.hpp"

#include "platform/render/Painter.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(WorldText);

Rect WorldText::Bounds() const { return BlockToWorld().Bounds(_block.Bounds()); }

void WorldText::Draw(Painter& painter) {
    painter.SetTransform(BlockToWorld());
    painter.style.grey = grey ? 1 : 0;
    _block.Draw(painter, color);
}

Affine WorldText::BlockToWorld() const {
    constexpr float Unit = 1 / Sprite::DefaultPixelsPerUnit;
    // The scale applies first, so a box 200 design pixels wide spans 2 units before the object's
    // own transform.
    return Object().LocalToWorld() * Affine{{Unit, 0}, {0, Unit}};
}

void WorldText::Describe(Fields<WorldText>& f) {
    f.Base<Renderer>();
    f("text", &WorldText::GetText, &WorldText::SetText);
    f("color", &WorldText::color);
    f("alpha", &WorldText::Alpha, &WorldText::SetAlpha);
    f("grey", &WorldText::grey);
    f("box", &WorldText::BoxSize, &WorldText::SetBoxSize);
    TextStyle::DescribeIn(f, &WorldText::Style, &WorldText::SetStyle);
}

}  // namespace hv
