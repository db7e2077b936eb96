#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// Turns the art language's shorthands (gradients, placement, outlines, shadows) into plain SVG for one sprite.
class Effects {
public:
    /// Attribute values by name.
    using Settings = std::map<std::string, std::string>;

    /// Whether this attribute is one that `Wrap` takes.
    static bool IsEffect(std::string_view attribute);

    /// `content` inside the groups that place and decorate it.
    std::string Wrap(std::string content, const Settings& settings);

    /// The value for a fill or stroke: "down #a #b" becomes a gradient, and anything else stays as it is.
    std::string Paint(const std::string& value);

    /// `content` cut to the outline of `shape`.
    std::string Clip(const std::string& content, const std::string& shape);

    /// What the results so far refer to.
    const std::string& Definitions() const { return _definitions; }

private:
    std::string Define(std::string_view element, std::string_view attributes, std::string_view body);

    std::string _definitions;
    int _count = 0;
};

}  // namespace hv::pipeline
