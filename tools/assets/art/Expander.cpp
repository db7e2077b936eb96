/*
 * Turns parsed art files into finished SVG pictures. Declarations are stored first; then the tree
 * is walked recursively, where `Sequence` handles variables, loops and conditions, `Instance` adds
 * effects and `Content` chooses between macro, special node and plain element. Scopes chain
 * outwards to the theme, and a `Call` remembers who invoked a macro. Markup is returned upwards as
 * text, whereas each sprite is stored as a picture of its own. The trees passed in must stay alive
 * meanwhile, as pointers to their nodes are kept.
 */
#include "tools/assets/art/Expander.hpp"

#include "tools/assets/Strings.hpp"
#include "tools/assets/art/NotoSet.hpp"

#include <cmath>
#include <set>

namespace hv::pipeline {
namespace {

constexpr int DeepestMacro = 32;

// The capital keeps names such as "feather" free for macros.
bool IsFilterPrimitive(const std::string& name) {
    return name.starts_with("fe") && name.size() > 2 && std::isupper(name[2]);
}

/// Tells a typing error in a macro's name from a real element, which the rasteriser would skip without a word.
bool IsSvgElement(const std::string& name) {
    static const std::set<std::string> elements = {
        "g",     "path", "rect",   "circle",  "ellipse",  "line", "polygon", "polyline",       "text",
        "tspan", "use",  "defs",   "pattern", "clipPath", "mask", "filter",  "linearGradient", "radialGradient",
        "stop",  "svg",  "symbol", "marker",  "textPath"};
    return elements.contains(name) || IsFilterPrimitive(name);
}

bool IsDeclaration(const XmlNode& node) {
    return node.Name == "macro" || node.Name == "let" || node.Name == "data" || node.Name == "defs";
}

/// The attributes that every element takes, and that never reach SVG or a macro's parameters as they are.
bool IsCommon(const XmlNode& node, const std::string& attribute) {
    // Filter primitives have attributes of their own by the same names, such as `scale` on
    // feDisplacementMap, which must reach the SVG.
    return attribute == "for" || attribute == "if" || (Effects::IsEffect(attribute) && !IsFilterPrimitive(node.Name));
}

/// An error that already says where it is.
struct PlacedError : SourceError {
    using SourceError::SourceError;
};

// The innermost failing node gives the error its place. From there it rises through SVG elements
// unchanged, while other nodes, such as macro calls, add theirs as a trail. PlacedError is caught
// first because it is a std::exception too.
template <typename Action>
void AtNode(const XmlNode& node, Action&& action) {
    try {
        action();
    } catch (const PlacedError& error) {
        if (IsSvgElement(node.Name)) {
            throw;
        }
        throw PlacedError("{} (from {})", error.what(), node.Place);
    } catch (const std::exception& error) {
        throw PlacedError("{}: {}", node.Place, error.what());
    }
}

void Let(const XmlNode& node, Scope& scope) {
    for (const auto& [name, value] : node.Attributes) {
        scope.Set(name, Interpolate(value, scope));
    }
}

/// Calls `body` for every combination of `loops`, each of which reads "item in list" or "item, index in list".
void Repeat(std::span<const std::string> loops, const Scope& outer, const std::function<void(const Scope&)>& body) {
    if (loops.empty()) {
        body(outer);
        return;
    }
    constexpr std::string_view In = " in ";
    const std::string& loop = loops.front();
    const auto split = loop.find(In);
    // Without " in " the items stay null, which the check below refuses just like a value that is
    // no list.
    const Json items = split == loop.npos ? Json() : Evaluate(loop.substr(split + In.size()), outer);
    const auto names = Split(loop.substr(0, split), ",");
    if (!items.is_structured() || names.empty()) {
        throw SourceError("write for=\"item in list\", not \"{}\"", loop);
    }
    int index = 0;
    for (const Json& item : items) {
        Scope scope(&outer);
        scope.Set(names.front(), item);
        if (names.size() > 1) {
            scope.Set(names[1], index++);
        }
        // The remaining loops run inside this turn's scope, so a later list can depend on an
        // earlier item. Lists of 2 and 3 items give 6 turns, with the last loop changing fastest.
        Repeat(loops.subspan(1), scope, body);
    }
}

Effects::Settings EffectsOf(const XmlNode& node, const Scope& scope) {
    Effects::Settings settings;
    for (const auto& [name, value] : node.Attributes) {
        if (IsCommon(node, name) && Effects::IsEffect(name)) {
            settings[name] = ToText(Interpolate(value, scope));
        }
    }
    return settings;
}

void AllowOnly(const XmlNode& node, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : node.Attributes) {
        if (!IsCommon(node, name) && std::ranges::count(known, name) == 0) {
            throw SourceError("<{}> has no attribute \"{}\"", node.Name, name);
        }
    }
}

/// Reads numbers from an attribute. Fewer than `Count` repeat, so one number serves for all sides.
template <std::size_t Count>
std::array<double, Count> Numbers(const std::string& text) {
    const auto words = Split(text, " ,");
    // The count must divide evenly: for four numbers, "1 2" becomes 1 2 1 2, while three or five
    // words are refused. The empty case is tested first, as it would divide by zero.
    if (words.empty() || Count % words.size() != 0) {
        throw SourceError("expected {} numbers in \"{}\"", Count, text);
    }
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        numbers[i] = ToNumber(words[i % words.size()]);
    }
    return numbers;
}

// A leading slash counts from the resource root instead of the folder. In folder "ui",
// "../icons/a" becomes "icons/a", and "../../a" is refused because it still begins with ".." after
// normalising.
std::string ResourceName(const std::string& folder, const std::string& name) {
    const fs::path path =
        (name.starts_with('/') ? fs::path(name.substr(1)) : fs::path(folder) / name).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        throw SourceError("\"{}\" is not a resource name", name);
    }
    return path;
}

}  // namespace

Expander::Expander(const Scope& theme, const NotoSet& noto, std::string folder)
    : _globals(&theme), _noto(noto), _folder(std::move(folder)) {}

// Later macros replace earlier ones of the same name. Variables are worked out at once and see
// only what was set before them, while macros and defs wait as pointers until they are used.
void Expander::Declare(const XmlNode& root) {
    for (const XmlNode& node : root.Children) {
        AtNode(node, [&] {
            if (node.Name == "macro") {
                _macros[node.Require("name")] = &node;
            } else if (node.Name == "let") {
                Let(node, _globals);
            } else if (node.Name == "data") {
                const std::string text = node.Children.empty() ? "" : node.Children.front().Text;
                _globals.Set(node.Require("name"), Json::parse(text, nullptr, true, /*ignore_comments=*/true));
            } else if (node.Name == "defs") {
                _definitions.push_back(&node);
            }
        });
    }
}

std::vector<Picture> Expander::Expand(const XmlNode& root) {
    _root = &root;
    // The whole file is declared before its sprites are drawn, so they can use a macro written
    // further down.
    Declare(root);
    for (const XmlNode& node : root.Children) {
        if (!IsDeclaration(node)) {
            Sequence({&node, 1}, _globals, nullptr);
        }
    }
    return std::move(_pictures);
}

std::string Expander::Sequence(std::span<const XmlNode> nodes, const Scope& outer, const Call* call) {
    // A `let` is seen by the siblings after it and by what they contain, and ends with this
    // sequence.
    Scope scope(&outer);
    std::string svg;
    for (const XmlNode& node : nodes) {
        AtNode(node, [&] {
            if (node.Name == "let") {
                Let(node, scope);
                return;
            }
            const auto* loops = node.Find("for");
            const auto* condition = node.Find("if");
            Repeat(Split(loops ? *loops : "", ";"), scope, [&](const Scope& turn) {
                // The condition is tested in each turn, after the loop variables are set, so it
                // can leave out single items.
                if (!condition || IsTrue(Evaluate(*condition, turn))) {
                    svg += Instance(node, turn, call);
                }
            });
        });
    }
    return svg;
}

std::string Expander::Instance(const XmlNode& node, const Scope& scope, const Call* call) {
    if (node.Name == "sprite") {
        // A sprite yields no markup to its surroundings and applies its own effects itself.
        Sprite(node, scope, call);
        return {};
    }
    return _effects.Wrap(Content(node, scope, call), EffectsOf(node, scope));
}

std::string Expander::Content(const XmlNode& node, const Scope& scope, const Call* call) {
    // Macros are looked up first, so one can stand in for an SVG element of the same name, and can
    // be called outside a sprite to produce sprites.
    if (const auto macro = _macros.find(node.Name); macro != _macros.end()) {
        return Macro(*macro->second, node, scope, call);
    }
    if (node.Name == "children" && call) {
        // The caller's nodes are expanded with the caller's variables and the call that it stood
        // in itself, so a nested `children` means the next macro outwards rather than this one
        // again.
        return Sequence(call->Node.Children, call->Variables, call->Outer);
    }
    if (!_inSprite && node.Name != "g") {
        throw SourceError("<{}> stands outside any <sprite>", node.Name);
    }
    if (node.Name.empty()) {
        return EscapeXml(ToText(Interpolate(node.Text, scope)));
    }
    if (node.Name == "noto") {
        return Noto(node, scope);
    }
    if (node.Name == "inside" && !node.Children.empty()) {
        const std::span children(node.Children);
        // The first child is both drawn and used as the cutting shape; the others lie on top of
        // it, cut to its outline.
        const std::string shape = Sequence(children.first(1), scope, call);
        return shape + _effects.Clip(Sequence(children.subspan(1), scope, call), shape);
    }
    return Element(node, scope, call);
}

std::string Expander::Element(const XmlNode& node, const Scope& scope, const Call* call) {
    if (!IsSvgElement(node.Name)) {
        throw SourceError("<{}> is neither an SVG element nor a macro", node.Name);
    }
    std::string attributes;
    for (const auto& [name, source] : node.Attributes) {
        if (!IsCommon(node, name)) {
            const std::string value = ToText(Interpolate(source, scope));
            const bool isPaint = name == "fill" || name == "stroke";
            attributes += fmt::format(R"( {}="{}")", name, EscapeXml(isPaint ? _effects.Paint(value) : value));
        }
    }
    return fmt::format("<{0}{1}>{2}</{0}>", node.Name, attributes, Sequence(node.Children, scope, call));
}

std::string Expander::Macro(const XmlNode& macro, const XmlNode& node, const Scope& scope, const Call* call) {
    // Depth counts nested calls from 1, so the 33rd inside one another throws instead of
    // exhausting the stack.
    const Call inner{node, scope, call, call ? call->Depth + 1 : 1};
    if (inner.Depth > DeepestMacro) {
        throw SourceError("<{}> calls itself without end", node.Name);
    }
    for (const auto& [name, value] : node.Attributes) {
        if (!IsCommon(node, name) && (name == "name" || !macro.Find(name))) {
            throw SourceError("<{}> has no parameter \"{}\"", node.Name, name);
        }
    }
    Scope parameters(&scope);
    for (const auto& [name, fallback] : macro.Attributes) {
        if (name != "name") {
            const auto* given = node.Find(name);
            // Given values are read in the caller's scope, fallbacks in the new one, so a fallback
            // can build on a parameter set before it.
            parameters.Set(name, given ? Interpolate(*given, scope) : Interpolate(fallback, parameters));
        }
    }
    return Sequence(macro.Children, parameters, &inner);
}

std::string Expander::Noto(const XmlNode& node, const Scope& scope) const {
    AllowOnly(node, {"name", "size"});
    const auto* size = node.Find("size");
    const double zoom = size ? ToNumber(Interpolate(*size, scope)) / NotoSet::Side : 1;
    // The drawing's centre is moved to the origin before scaling, so it stays centred at any size.
    // A size of half `Side` gives a zoom of 0.5.
    return fmt::format(R"svg(<g transform="scale({0}) translate({1} {1})">{2}</g>)svg", zoom, -NotoSet::Side / 2,
                       _noto.Body(ToText(Interpolate(node.Require("name"), scope))));
}

void Expander::Sprite(const XmlNode& node, const Scope& outer, const Call* call) {
    if (_inSprite) {
        throw SourceError("a <sprite> cannot hold another");
    }
    AllowOnly(node, {"name", "also", "folder", "atlas", "size", "box", "origin", "pivot", "joint", "border", "density",
                     "pixelsPerUnit", "export"});
    Scope scope(&outer);
    // The sprite's own attribute wins, then one on the file's root, then the fallback, so a root
    // can set defaults for all its sprites.
    const auto setting = [&](std::string_view name, const std::string& fallback = {}) {
        const auto* text = node.Find(name) ? node.Find(name) : _root->Find(name);
        return text ? ToText(Interpolate(*text, scope)) : fallback;
    };

    const auto [left, top, width, height] = [&] {
        if (node.Find("box")) {
            return Numbers<4>(setting("box"));
        }
        const auto [w, h] = Numbers<2>(setting("size"));
        // A centred size of 40 x 20 gives the box -20, -10, 40, 20.
        return setting("origin") == "center" ? std::array{-w / 2, -h / 2, w, h} : std::array{0.0, 0.0, w, h};
    }();
    // From here on, settings can use `w` and `h`; the box or size above cannot, as it defines
    // them.
    scope.Set("w", width);
    scope.Set("h", height);

    Picture picture;
    const std::string folder = setting("folder", _folder);
    picture.Names = {ResourceName(folder, ToText(Interpolate(node.Require("name"), outer)))};
    for (const auto& alias : Split(setting("also"), ",")) {
        picture.Names.push_back(ResourceName(folder, alias));
    }
    picture.Atlas = setting("atlas");
    if (const auto* exported = node.Find("export")) picture.Export = ToText(Interpolate(*exported, scope));
    picture.Size = {width, height};
    const double density = ToNumber(setting("density", "1"));
    picture.Texels = {static_cast<int>(std::lround(width * density)), static_cast<int>(std::lround(height * density))};
    picture.Pivot = Numbers<2>(setting("pivot", "0.5"));
    if (node.Find("joint")) {
        const auto [x, y] = Numbers<2>(setting("joint"));
        // A joint is a point in the drawing, with y downwards; the pivot is a fraction with y
        // upwards. In the box -20 -10 40 20, the joint 0 10 gives 20 / 40 = 0.5 and 1 - 20 / 20 =
        // 0, the middle of the bottom edge.
        picture.Pivot = {(x - left) / width, 1 - (y - top) / height};
    }
    picture.Border = Numbers<4>(setting("border", "0"));
    picture.PixelsPerUnit = ToNumber(setting("pixelsPerUnit", "100"));

    // Drops the last sprite's definitions, so that this picture carries only its own.
    _effects = {};
    _inSprite = true;
    std::string body;
    for (const XmlNode* definitions : _definitions) {
        // Shared defs are written anew into every sprite, because each is an SVG document by
        // itself.
        body += Element(*definitions, _globals, nullptr);
    }
    body += _effects.Wrap(Sequence(node.Children, scope, call), EffectsOf(node, scope));
    _inSprite = false;
    // The definitions are read only now, once the body has added all of its own. Rounding to whole
    // texels can change the proportions slightly, so the view box is stretched to fill the
    // picture.
    picture.Svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        picture.Texels[0], picture.Texels[1], left, top, width, height, _effects.Definitions(), body);
    _pictures.push_back(std::move(picture));
}

}  // namespace hv::pipeline
