/*
 * Turns text into colours and numbers, numbers into text, and wires click handlers to buttons. The
 * parsers report failure through their result, not by throwing.
 */
#include "editor/base/widgets/ViewUtils.hpp"

#include <fmt/format.h>
#include <charconv>

#include "platform/widgets/controls/Button.hpp"

namespace hv::editor {

namespace ViewUtils {

Color ConvertElementColorToVantor(ElementColor color) {
    switch (color) {
        case ElementColor::Blue: return ParseHexColor("#3A88FF");
        case ElementColor::Green: return ParseHexColor("#1CD91A");
        case ElementColor::Orange: return ParseHexColor("#FF9800");
        case ElementColor::Purple: return ParseHexColor("#9406A6");
        case ElementColor::Red: return ParseHexColor("#E51C23");
        case ElementColor::Yellow: return ParseHexColor("#FFF446");
        case ElementColor::Super: return ParseHexColor("#EC5BFF");
        default: return Color::White();
    }
}

Color ParseHexColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return Color{0, 0, 0, 0};
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing must use up the whole text: "12G456" stops at the G and is refused.
    if (error != std::errc() || end != hex.data() + hex.size()) return Color{0, 0, 0, 0};
    // Six digits get an opaque alpha: 3A88FF becomes 3A88FFFF, so red is 58/255, about 0.23, and
    // alpha is 1.
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px", an empty text and a number too large for an int all give 0, so the result does not
    // tell a failure from a real "0".
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string FormatPercentage(int value) { return fmt::format("{}%", value); }

void Wire(const Handle<Button>& button, const Tracked* owner, std::function<void()> handler, bool on) {
    if (!button) return;
    // Removing first keeps repeated wiring from stacking up, but it also drops whatever other
    // click handlers this owner had on the button.
    button->onClick.RemoveAll(owner);
    if (on) button->onClick.Add(owner, [handler = std::move(handler)] { handler(); });
}

}  // namespace ViewUtils

}  // namespace hv::editor
