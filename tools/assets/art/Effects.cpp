/*
 * Writes the SVG behind the decorating shorthands. Each shorthand is looked up in a table, its
 * words become a filter, gradient or transform, and definitions are appended to one string under
 * fresh ids. What callers get back refers to those ids, so the markup is complete only together
 * with the definitions gathered by the same object. Groups nest outwards: placing first, then the
 * filters in table order, then opacity.
 */
#include "tools/assets/art/Effects.hpp"

#include "tools/assets/Strings.hpp"
#include "tools/assets/art/Expression.hpp"
#include "tools/assets/art/Functions.hpp"

#include <cmath>
#include <numbers>

namespace hv::pipeline {
namespace {

using Words = std::vector<std::string>;

// By default a filter covers only the shape's box and a tenth around it, which would cut wide
// outlines and shadows, and it blends in linear light. This sets a large fixed area and sRGB.
constexpr std::string_view FilterRegion =
    R"(filterUnits="userSpaceOnUse" x="-4096" y="-4096" width="8192" height="8192" color-interpolation-filters="sRGB")";

std::string Flood(const std::string& color, std::string_view shape) {
    Rgba rgba = Rgba::Parse(color);
    // The alpha moves into its own attribute, which leaves an opaque colour for the hex form.
    const double opacity = std::exchange(rgba.A, 1);
    return fmt::format(R"(<feFlood flood-color="{}" flood-opacity="{}"/><feComposite in2="{}" operator="in"/>)",
                       rgba.ToHex(), opacity, shape);
}

// A merge node without `in` takes the result of the step before; the source comes last and so lies
// on top.
constexpr std::string_view UnderSource = R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)";

/// Keeps the picture's light and shade, with its middle tones in the given colour.
std::string Tint(const Words& words) {
    const Rgba color = Rgba::Parse(words[0]);
    // Output at five evenly spaced input levels. A middle of 0.5 gives 0.15, 0.35, 0.5, 0.65 and
    // 0.95, so dark stays dark and light nears white.
    const auto ramp = [](double middle) {
        return fmt::format(R"(type="table" tableValues="{} {} {} {} {}")", middle * 0.3, middle * 0.7, middle,
                           std::lerp(middle, 1, 0.3), std::lerp(middle, 1, 0.9));
    };
    // With the saturation gone, all three channels hold the same lightness, and each ramp then
    // maps it to its own part of the colour.
    return fmt::format(R"(<feColorMatrix type="saturate" values="0"/><feComponentTransfer>)"
                       R"(<feFuncR {}/><feFuncG {}/><feFuncB {}/></feComponentTransfer>)",
                       ramp(color.R), ramp(color.G), ramp(color.B));
}

std::string Hue(const Words& words) {
    return fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", ToNumber(words[0]));
}

std::string Silhouette(const Words& words) { return Flood(words[0], "SourceAlpha"); }

/// Copies of the shape around a circle: SVG's own dilation would give square corners.
std::string Outline(const Words& words) {
    constexpr int Copies = 16;
    const double width = ToNumber(words[0]);
    std::string copies;
    std::string merged;
    for (int i = 0; i < Copies; ++i) {
        // Copies sit 22.5 degrees apart; with a width of 2, copy 4 is moved by (0, 2).
        const double angle = 2 * std::numbers::pi * i / Copies;
        copies += fmt::format(R"(<feOffset in="SourceAlpha" dx="{:.3f}" dy="{:.3f}" result="c{}"/>)",
                              width * std::cos(angle), width * std::sin(angle), i);
        merged += fmt::format(R"(<feMergeNode in="c{}"/>)", i);
    }
    return fmt::format(R"({}<feMerge result="wide">{}</feMerge>{}{})", copies, merged, Flood(words[1], "wide"),
                       UnderSource);
}

std::string Shadow(const Words& words) {
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                       R"(<feOffset dx="{}" dy="{}" result="cast"/>{}{})",
                       ToNumber(words[2]), ToNumber(words[0]), ToNumber(words[1]), Flood(words[3], "cast"),
                       UnderSource);
}

std::string Blur(const Words& words) {
    return fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", ToNumber(words[0]));
}

// `Form` serves twice: its words are counted to check a value, and it is shown when the count is
// wrong.
struct Filter {
    std::string_view Attribute;
    std::string_view Form;
    std::string (*Primitives)(const Words&);
};

/// In the order in which they apply.
constexpr Filter Filters[] = {
    {"hue", "DEGREES", Hue},
    {"tint", "COLOUR", Tint},
    {"silhouette", "COLOUR", Silhouette},
    {"outline", "WIDTH COLOUR", Outline},
    {"shadow", "DX DY BLUR COLOUR", Shadow},
    {"blur", "RADIUS", Blur},
};

/// Attribute and SVG transform, outermost first.
constexpr std::pair<std::string_view, std::string_view> Placements[] = {
    {"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}};

struct Gradient {
    std::string_view Word;
    std::string_view Element;
    std::string_view Geometry;
};

constexpr Gradient Gradients[] = {
    {"down", "linearGradient", R"(x2="0" y2="1")"},
    {"across", "linearGradient", R"(x2="1" y2="0")"},
    {"diagonal", "linearGradient", R"(x2="1" y2="1")"},
    {"radial", "radialGradient", ""},
    {"ball", "radialGradient", R"(cx="0.38" cy="0.3" r="0.75")"},
};

}  // namespace

bool Effects::IsEffect(std::string_view attribute) {
    return attribute == "opacity" || std::ranges::count(Filters, attribute, &Filter::Attribute) > 0 ||
           std::ranges::any_of(Placements, [&](const auto& placement) { return placement.first == attribute; });
}

// The transform sits inside the filters, so an outline's width or a shadow's distance is not
// changed by the element's own scale or rotation.
std::string Effects::Wrap(std::string content, const Settings& settings) {
    const auto setting = [&](std::string_view name) {
        const auto found = settings.find(std::string(name));
        return found == settings.end() ? std::string() : found->second;
    };
    const auto group = [&](std::string_view attribute, const std::string& value) {
        if (!value.empty()) {
            content = fmt::format(R"(<g {}="{}">{}</g>)", attribute, value, content);
        }
    };

    std::string transform;
    for (const auto& [attribute, function] : Placements) {
        if (const auto value = setting(attribute); !value.empty()) {
            // For at="10 5" and scale="2" this builds "translate(10 5) scale(2) ": the content is
            // scaled first, then moved.
            transform += fmt::format("{}({}) ", function, value);
        }
    }
    group("transform", transform);
    for (const Filter& filter : Filters) {
        const Words words = Split(setting(filter.Attribute), " ");
        if (words.empty()) {
            continue;
        }
        if (words.size() != Split(filter.Form, " ").size()) {
            throw SourceError("write {}=\"{}\"", filter.Attribute, filter.Form);
        }
        group("filter", Define("filter", FilterRegion, filter.Primitives(words)));
    }
    group("opacity", setting("opacity"));
    return content;
}

std::string Effects::Paint(const std::string& value) {
    const Words words = Split(value, " ");
    // A gradient needs a kind and at least two colours, so shorter values such as "none" pass
    // through.
    if (words.size() < 3) {
        return value;
    }
    const auto* gradient = std::ranges::find(Gradients, words.front(), &Gradient::Word);
    if (gradient == std::end(Gradients)) {
        throw SourceError("\"{}\" is no kind of gradient", words.front());
    }
    std::string stops;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const Words stop = Split(words[i], "@");
        // Stops without an `@` are spread evenly: three colours land at 0, 0.5 and 1. The check
        // above leaves at least two, so the divisor is not zero.
        const double offset = stop.size() > 1 ? ToNumber(stop[1]) : double(i - 1) / double(words.size() - 2);
        Rgba color = Rgba::Parse(stop.at(0));
        const double opacity = std::exchange(color.A, 1);
        stops +=
            fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, color.ToHex(), opacity);
    }
    return Define(gradient->Element, gradient->Geometry, stops);
}

std::string Effects::Clip(const std::string& content, const std::string& shape) {
    // A mask works by brightness as well as alpha; painted white, the shape counts by its alpha
    // alone.
    const auto white = Wrap(shape, {{"silhouette", "#fff"}});
    const auto mask =
        Define("mask", R"(maskUnits="userSpaceOnUse" x="-4096" y="-4096" width="8192" height="8192")", white);
    return fmt::format(R"(<g mask="{}">{}</g>)", mask, content);
}

std::string Effects::Define(std::string_view element, std::string_view attributes, std::string_view body) {
    // The counter keeps ids apart within one object, and so within one sprite's document.
    const std::string id = fmt::format("effect{}", _count++);
    _definitions += fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, body);
    return fmt::format("url(#{})", id);
}

}  // namespace hv::pipeline
