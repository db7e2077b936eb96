/*
 * Turns colours into text and back, and builds, bounds and inverts transforms of the plane.
 * Compose gets its turns from CosSin, and the results are combined through the inline methods of
 * Affine.
 */
#include "platform/core/Math.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

/// Exact at quarter turns, so that mirrored and upright things stay on whole pixels.
Vec2 CosSin(float degrees) {
    if (degrees == 0) return {1, 0};
    const Vec2 result{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // In floats the cosine of 90 degrees is about -4e-8; rounding makes it 0.
    return std::fmod(degrees, 90.f) == 0 ? glm::round(result) : result;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, rgb] : NamedColors) {
            if (EqualsIgnoreCase(name, text)) return FromRgb(rgb);
        }
        return std::nullopt;
    }
    std::string digits;
    // The size counts the '#', so up to 5 means one digit per channel, and each is doubled: "#F80"
    // becomes "FF8800", then "FF" is added for full alpha.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so it reaches `end` only if
    // all eight are.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return FromRgb(rgba >> 8, (rgba & 0xFF) / 255.f);
}

std::string Color::ToHex() const {
    // Clamping keeps every channel to two digits; 0.5 gives 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Affine Affine::Compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    const Vec2 z = CosSin(eulerDegrees.z);
    // Scale applies before the turn: 90 degrees with scale (2, 1) gives the axes (0, 2) and (-1,
    // 0).
    Affine result{Vec2(z.x, z.y) * scale.x, Vec2(-z.y, z.x) * scale.y, position};
    if (eulerDegrees.x == 0 && eulerDegrees.y == 0) return result;

    const Vec2 x = CosSin(eulerDegrees.x);
    const Vec2 y = CosSin(eulerDegrees.y);
    // The turn about x, then the one about y, with depth dropped. Half a turn about y makes y.x
    // -1, which flips x.
    const Affine tilt{{y.x, 0}, {y.y * x.y, x.x}};
    return {tilt.Direction(result.xAxis), tilt.Direction(result.yAxis), position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Summing the absolute axes spares transforming four corners: a 4 by 2 rectangle turned by 90
    // degrees gets a 2 by 4 box.
    return Rect::FromCenter(Point(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // isnormal also turns down infinite, NaN and denormal determinants, which have no usable
    // reciprocal.
    const float factor = std::isnormal(determinant) ? 1 / determinant : 0;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor};
    // The inverse's own origin is still zero here, so Point only turns and scales; depth is simply
    // negated.
    inverse.origin = -inverse.Point(origin);
    return inverse;
}

}  // namespace hv
