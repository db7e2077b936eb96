/*
 * Builds one child image per sprite, placing each where its slice lies on the sheet, scaled to
 * this object's own size. The work is done once per enabling, after which the component switches
 * itself off.
 */
#include "system/views/ImageByMultipleSprite.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::system {

HV_COMPONENT(ImageByMultipleSprite);

void ImageByMultipleSprite::Describe(Fields<ImageByMultipleSprite>& f) {
    f("sprites", &ImageByMultipleSprite::Sprites);
}

void ImageByMultipleSprite::OnEnable() {
    // The list is copied first because destroying a child changes it. Every child goes, including
    // those not made here.
    for (SceneObject* child : std::vector(Object().Children())) child->DestroyImmediate();
    // The first sprite's texture gives the measures for all, so the sprites must come from one
    // sheet.
    if (Sprites.empty() || !Sprites.front() || !Sprites.front().GetTexture()) return;
    const float sheetWidth = static_cast<float>(Sprites.front().GetTexture()->Width());
    const float sheetHeight = static_cast<float>(Sprites.front().GetTexture()->Height());
    const RectTransform* own = Object().FindRectTransform();
    const Vec2 size = own ? own->SizeDelta() : Vec2(0);
    for (const Sprite& sprite : Sprites) {
        if (!sprite) continue;
        SceneObject& slice = SceneObject::Create(sprite.Name(), &Object());
        slice.SetLayer(Object().Layer());
        auto& rect = slice.AddComponent<RectTransform>();
        const PixelRect area = sprite.Area();
        rect.SetSizeDelta(sprite.Size());
        // On a sheet 200 wide shown 100 wide, a slice at x 150 with width 50 has its centre at
        // 175, 75 right of the middle, and lands at 37.5.
        rect.SetAnchoredPosition({(area.x + area.width / 2.0f - sheetWidth / 2) * size.x / sheetWidth,
                                  (area.y + area.height / 2.0f - sheetHeight / 2) * size.y / sheetHeight});
        slice.AddComponent<Image>().SetSprite(sprite);
    }
    SetEnabled(false);
}

}  // namespace hv::system
