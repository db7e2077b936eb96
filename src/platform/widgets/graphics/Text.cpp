/*
 * Connects a TextBlock to the object's rectangle, the layout and the painter. Changes of text or
 * style go straight to the block, while its box and readable size are brought up to date when
 * Block is called, so code that needs them current must go through it.
 */
#include "platform/widgets/graphics/Text.hpp"

#include <cmath>

#include "platform/widgets/canvas/Canvas.hpp"

namespace hv {

HV_COMPONENT(Text);

void Text::SetText(std::string text) {
    if (text == GetText()) return;
    _block.SetText(std::move(text));
    if (IsActiveAndEnabled()) MarkLayoutDirty();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == Style()) return;
    _block.SetStyle(style);
    if (IsActiveAndEnabled()) MarkLayoutDirty();
}

const TextBlock& Text::Block() {
    if (_block.Box() != LocalRect()) _block.SetBox(LocalRect());
    const Canvas* canvas = Canvas::RootOf(Object());
    _block.SetReadableSize(canvas ? canvas->ReadableFontSize() : TextStyle::ReadableSize);
    return _block;
}

float Text::PreferredHeight() const {
    // Without a width yet, the height is that of text that is not wrapped to any width.
    return _block.PreferredSize(LocalRect().width > 0 ? LocalRect().width : TextBlock::Unbounded).y;
}

Vec2 Text::PreferredSizeOf(std::string_view text, float width) const {
    return TextBlock::Measure(text, Style(), width);
}

SizeWish Text::Measure(Axis axis) {
    // Rounded up, so 20.3 asks for 21 and the layout does not cut the text short by a fraction.
    return {.preferred = std::ceil(axis == AxisX ? PreferredWidth() : PreferredHeight())};
}

void Text::Paint(Painter& painter) {
    // Rows far outside a list are never laid out; the margin is for outlines and for texts without a box.
    const Vec2 margin(2 * Style().fontSize);
    const bool isBoxed = !LocalRect().IsEmpty() && Style().fit;
    if (isBoxed && !painter.CanSee(Rect::FromCenter(LocalRect().Center(), LocalRect().Size() + margin))) return;

    if (scroll) {
        const Rect box = painter.Transform().Bounds(LocalRect());
        // The clip is taken before the transform moves, so the window stands still while the text
        // scrolls in it.
        painter.SetClip(box.Intersection(painter.Clip().value_or(box)));
        painter.SetTransform(painter.Transform() * Affine{.origin = Vec3(*scroll, 0)});
    }
    Block().Draw(painter, color);
}

void Text::Describe(Fields<Text>& f) {
    f.Base<Graphic>();
    TextStyle::DescribeIn(f, &Text::Style, &Text::SetStyle);
    f("text", &Text::GetText, &Text::SetText);
}

}  // namespace hv
