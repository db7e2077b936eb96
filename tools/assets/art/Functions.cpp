/*
 * Supplies the functions that expressions can call, and the colour type behind the colour
 * functions. CallFunction finds the name in a fixed table, checks the number of arguments and
 * passes them on wrapped in Arguments, which converts each one when it is asked for. Colours
 * travel between calls as hex text: they are parsed to channels from 0 to 1, changed, and written
 * back with ToHex, so one result can be the argument of the next call.
 */
#include "tools/assets/art/Functions.hpp"

#include "tools/assets/Bytes.hpp"
#include "tools/assets/Strings.hpp"
#include "tools/assets/art/Expression.hpp"

#include <cmath>
#include <numbers>

namespace hv::pipeline {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

// Holds a reference to the list, so it must not outlive the call. The indexes are not checked
// here: an entry may read only positions below its LeastArguments, which CallFunction has
// verified.
class Arguments {
public:
    explicit Arguments(const Json& values) : All(values) {}

    double Number(std::size_t index) const { return ToNumber(All[index]); }
    std::string Text(std::size_t index) const { return ToText(All[index]); }
    Rgba Color(std::size_t index) const { return Rgba::Parse(Text(index)); }

    const Json& All;
};

// Blends each channel, alpha included: 0 gives `from` and 1 gives `to`. An amount outside that
// range overshoots, and ToHex clamps the result.
Json Mix(const Rgba& from, const Rgba& to, double amount) {
    return Rgba{std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
                std::lerp(from.A, to.A, amount)}
        .ToHex();
}

// Replaces the alpha rather than scaling it.
Json WithAlpha(Arguments a) {
    Rgba color = a.Color(0);
    color.A = a.Number(1);
    return color.ToHex();
}

/// From 0 up to 1, and always the same for the same arguments.
Json Scatter(Arguments a) {
    constexpr int Digits = 8;
    // Reads the first eight hex digits of the hash as a 32-bit number and divides by 2^32, so
    // "80000000" gives 0.5 and 1 is never reached. Arguments are hashed as text, so numbers that
    // round alike in ToText give the same result.
    return std::ldexp(std::stoul(Hash(ToText(a.All)).substr(0, Digits), nullptr, 16), -4 * Digits);
}

/// The corners of a star around the origin with one tip up.
Json StarPoints(Arguments a) {
    // Tips and notches alternate, so five tips make ten corners, 36 degrees apart.
    const int corners = 2 * static_cast<int>(a.Number(0));
    Json points = Json::array();
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        // Even corners take argument 1, the tip radius, and odd ones argument 2, the notch radius.
        const double radius = a.Number(1 + i % 2);
        // The cosine is negated because y grows downwards in SVG, which puts corner 0 at the top.
        points.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return points;
}

Json Capitalised(Arguments a) {
    std::string text = a.Text(0);
    if (!text.empty()) {
        text.front() = static_cast<char>(std::toupper(text.front()));
    }
    return text;
}

// LeastArguments is a minimum: further values are accepted, and `rand` makes use of them.
struct Function {
    std::string_view Name;
    std::size_t LeastArguments;
    Json (*Call)(Arguments);
};

// Angles are in degrees, so sin(30) is 0.5. `lighten` and `darken` blend towards white or black
// that carries the colour's own alpha, which leaves transparency unchanged: lighten(#000, 0.5) is
// #808080.
constexpr Function Functions[] = {
    {"sin", 1, [](Arguments a) { return Json(std::sin(a.Number(0) * RadiansPerDegree)); }},
    {"cos", 1, [](Arguments a) { return Json(std::cos(a.Number(0) * RadiansPerDegree)); }},
    {"abs", 1, [](Arguments a) { return Json(std::abs(a.Number(0))); }},
    {"floor", 1, [](Arguments a) { return Json(std::floor(a.Number(0))); }},
    {"sqrt", 1, [](Arguments a) { return Json(std::sqrt(a.Number(0))); }},
    {"min", 2, [](Arguments a) { return Json(std::min(a.Number(0), a.Number(1))); }},
    {"max", 2, [](Arguments a) { return Json(std::max(a.Number(0), a.Number(1))); }},
    {"len", 1, [](Arguments a) { return Json(a.All[0].size()); }},
    {"lower", 1, [](Arguments a) { return Json(Lower(a.Text(0))); }},
    {"cap", 1, Capitalised},
    {"rand", 1, Scatter},
    {"star", 3, StarPoints},
    {"mix", 3, [](Arguments a) { return Mix(a.Color(0), a.Color(1), a.Number(2)); }},
    {"lighten", 2, [](Arguments a) { return Mix(a.Color(0), {1, 1, 1, a.Color(0).A}, a.Number(1)); }},
    {"darken", 2, [](Arguments a) { return Mix(a.Color(0), {0, 0, 0, a.Color(0).A}, a.Number(1)); }},
    {"alpha", 2, WithAlpha},
};

}  // namespace

Rgba Rgba::Parse(std::string_view text) {
    // For empty text this wraps to a huge number, which fails `fits` before `front` is reached.
    const std::size_t digits = text.size() - 1;
    const bool fits = digits == 3 || digits == 4 || digits == 6 || digits == 8;
    if (!fits || text.front() != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw SourceError("\"{}\" is not a colour", text);
    }
    // Short forms have one digit per channel, divided by 15 so that "f" is a full 1. A channel
    // beyond the end of the text is 1, which makes a colour without alpha opaque: "#f80" gives 1,
    // 8/15, 0 and 1.
    const std::size_t width = digits <= 4 ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        if (index * width >= digits) {
            return 1.0;
        }
        return std::stoi(std::string(text.substr(1 + index * width, width)), nullptr, 16) / (width == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// An alpha of 1 or more is left out, giving the six-digit form.
std::string Rgba::ToHex() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(R), byte(G), byte(B));
    return A >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byte(A));
}

Json CallFunction(const std::string& name, const Json& arguments) {
    const auto* function = std::ranges::find(Functions, name, &Function::Name);
    if (function == std::end(Functions)) {
        throw SourceError("unknown function \"{}\"", name);
    }
    // Must come before the call, as the table's entries index their arguments unchecked.
    if (arguments.size() < function->LeastArguments) {
        throw SourceError("{}() takes {} values", name, function->LeastArguments);
    }
    return function->Call(Arguments(arguments));
}

}  // namespace hv::pipeline
