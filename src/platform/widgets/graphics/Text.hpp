#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/text/TextBlock.hpp"
#include "platform/widgets/graphics/Graphic.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv {

/// A label. It lets taps through unless it is made a raycast target.
class Text : public Graphic, public ILayoutSource {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _block.Text(); }
    virtual void SetText(std::string text);
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);
    void SetAlign(TextAlign align) { Restyle(&TextStyle::align, align); }
    void SetVerticalAlign(VerticalAlign align) { Restyle(&TextStyle::verticalAlign, align); }
    void SetFontSize(float size) { Restyle(&TextStyle::fontSize, size); }
    void SetLanguage(std::string code) { Restyle(&TextStyle::language, std::move(code)); }
    /// Off, tags are shown as they are written: for what players type.
    void SetRichText(bool rich) { Restyle(&TextStyle::richText, rich); }

    int MaxVisibleCharacters() const { return _block.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _block.maxVisibleCharacters = count; }

    /// The text as it is set in the rectangle now: lines, cursors, links, overflow.
    const TextBlock& Block();
    /// Unwrapped, and wrapped at the width of the rectangle.
    float PreferredWidth() const { return _block.PreferredSize().x; }
    float PreferredHeight() const;
    /// What another text would need in this style.
    Vec2 PreferredSizeOf(std::string_view text, float width = TextBlock::Unbounded) const;
    std::optional<std::string> LinkAt(Vec2 screenPoint) { return Block().LinkAt(ScreenToLocal(screenPoint)); }

    /// When set, the text is moved by so much and clipped to the rectangle, as in an input field.
    std::optional<Vec2> scroll;

    SizeWish Measure(Axis axis) override;

    static void Describe(Fields<Text>& f);

protected:
    void Paint(Painter& painter) override;

private:
    template <class V>
    void Restyle(V TextStyle::* member, V value) {
        TextStyle style = Style();
        style.*member = std::move(value);
        SetStyle(style);
    }

    TextBlock _block;
};

}  // namespace hv
