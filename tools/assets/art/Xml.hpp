#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// An element of an art file, or a run of text when `Name` is empty.
struct XmlNode {
    std::string Name;
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlNode> Children;
    std::string Place;  ///< "file:line", for messages.

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
};

/// The root element of `text`.
XmlNode ParseXml(std::string_view text, const std::string& fileName);

std::string EscapeXml(std::string_view text);

}  // namespace hv::pipeline
