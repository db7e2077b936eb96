#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/records/Fields.hpp"

namespace hv {

enum class TextAlign { Left, Center, Right };
HV_ENUM(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
HV_ENUM(VerticalAlign, Top, Middle, Bottom)

/// How a text is set, apart from its colour.
struct TextStyle {
    /// The smallest em that a player reads with ease, in the units of the game's UI, whose canvas is 1080 wide: some
    /// 10 pixels of a window 372 pixels wide, and more of a larger one.
    static constexpr float ReadableSize = 28;

    std::string font = "Nunito Black";
    /// The language that the text is written in, as "ja", when it is not the game's: its fonts and the shapes of its
    /// letters draw it.
    std::string language;
    /// The em, in the units of the text's box.
    float fontSize = 48;
    /// Shrinks a text that is too large for its box, down to `minScale` of its size and no smaller than what reads.
    /// A text that would need to shrink further leaves its box: its layout is to give it room, or lines to wrap in.
    bool fit = true;
    float minScale = 0.35f;
    /// The least that reads, in the units of the box; unset, that of the place where the text stands (its canvas's
    /// for a label of the UI). A text whose own size is smaller does not shrink.
    std::optional<float> minFontSize;
    bool wrap = true;
    /// Wrapped lines are made as even as the box allows, so that the last is not left with a word of its own: for a
    /// message that is read as one, such as a lesson's.
    bool balance = false;
    /// Off, tags are shown as they are written.
    bool richText = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;

    /// In ems, as is the shadow's offset, so one style serves every size. The look is about 0.09 and [0, -0.07].
    float outline = 0;
    Color outlineColor = Color::Black();
    /// A copy of the outlined letters behind them; none at zero.
    Vec2 shadow{0};
    /// The outline's colour unless it is set.
    std::optional<Color> shadowColor;

    bool operator==(const TextStyle&) const = default;

    /// Gives a component the members above as fields of its own, under the same names.
    template <class T>
    static void DescribeIn(Fields<T>& f, const TextStyle& (T::*get)() const, void (T::*set)(const TextStyle&)) {
        const auto add = [&]<class V>(const char* name, V TextStyle::* member) {
            f(
                name, [=](const T& owner) { return (owner.*get)().*member; },
                [=](T& owner, const V& value) {
                    TextStyle style = (owner.*get)();
                    style.*member = value;
                    (owner.*set)(style);
                });
        };
        add("font", &TextStyle::font);
        add("language", &TextStyle::language);
        add("fontSize", &TextStyle::fontSize);
        add("fit", &TextStyle::fit);
        add("minScale", &TextStyle::minScale);
        add("minFontSize", &TextStyle::minFontSize);
        add("wrap", &TextStyle::wrap);
        add("balance", &TextStyle::balance);
        add("richText", &TextStyle::richText);
        add("align", &TextStyle::align);
        add("verticalAlign", &TextStyle::verticalAlign);
        add("lineSpacing", &TextStyle::lineSpacing);
        add("outline", &TextStyle::outline);
        add("outlineColor", &TextStyle::outlineColor);
        add("shadow", &TextStyle::shadow);
        add("shadowColor", &TextStyle::shadowColor);
    }
};

}  // namespace hv
