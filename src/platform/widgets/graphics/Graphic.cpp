/*
 * Holds what all graphics share: Draw skips a transparent one and sets the painter's style before
 * the subclass's Paint runs.
 */
#include "platform/widgets/graphics/Graphic.hpp"

#include "platform/widgets/layout/Layout.hpp"

namespace hv {

void Graphic::Draw(Painter& painter) {
    if (color.a <= 0) return;
    // The stronger grey wins: 0.3 already set and 0.5 here give 0.5.
    painter.style.grey = std::max(painter.style.grey, grey);
    painter.style.blend = blend;
    Paint(painter);
}

void Graphic::OnEnable() {
    GetRectTransform();
    MarkLayoutDirty();
}

void Graphic::MarkLayoutDirty() { Layout::MarkDirty(Object()); }

void Graphic::Describe(Fields<Graphic>& f) {
    f("color", &Graphic::color);
    f("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    f("grey", &Graphic::grey);
    f("blend", &Graphic::blend);
    f("raycast", &Graphic::raycastTarget);
}

}  // namespace hv
