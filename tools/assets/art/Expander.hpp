#pragma once

#include "tools/assets/art/Effects.hpp"
#include "tools/assets/art/Expression.hpp"
#include "tools/assets/art/Picture.hpp"
#include "tools/assets/art/Xml.hpp"

#include <span>

namespace hv::pipeline {

class NotoSet;

/// Runs one file of the art language (docs/assets.md) and gives a plain SVG document for each sprite.
class Expander {
public:
    Expander(const Scope& theme, const NotoSet& noto, std::string folder);

    /// Takes in a file's macros, variables, data and definitions. `root` must outlive the expander.
    void Declare(const XmlNode& root);

    std::vector<Picture> Expand(const XmlNode& root);

private:
    /// The macro call being expanded, whose children `<children/>` stands for.
    struct Call {
        const XmlNode& Node;
        const Scope& Variables;
        const Call* Outer;
        int Depth;
    };

    std::string Sequence(std::span<const XmlNode> nodes, const Scope& outer, const Call* call);
    std::string Instance(const XmlNode& node, const Scope& scope, const Call* call);
    std::string Content(const XmlNode& node, const Scope& scope, const Call* call);
    std::string Element(const XmlNode& node, const Scope& scope, const Call* call);
    std::string Macro(const XmlNode& macro, const XmlNode& node, const Scope& scope, const Call* call);
    std::string Noto(const XmlNode& node, const Scope& scope) const;
    void Sprite(const XmlNode& node, const Scope& outer, const Call* call);

    Scope _globals;
    const NotoSet& _noto;
    std::string _folder;
    std::map<std::string, const XmlNode*> _macros;
    std::vector<const XmlNode*> _definitions;
    const XmlNode* _root = nullptr;
    Effects _effects;
    bool _inSprite = false;
    std::vector<Picture> _pictures;
};

}  // namespace hv::pipeline
