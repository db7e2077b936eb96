#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/records/Value.hpp"

namespace hv {

inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// Replaces the "$name" texts and the "use" members of a document. Names are looked up in `parameters`, then in
/// the theme.
Value SubstituteNames(const Value& document, const Value& parameters);

/// Turns a template as it is written into plain nodes: no includes, overrides, parameters or theme names are left.
class TemplateExpander {
public:
    /// Throws DataError, naming the file.
    static Value Expand(const Value& document, std::string_view name);

private:
    Value ExpandFile(const Value& document, std::string_view name, const Value& arguments);
    Value ExpandNode(const Value& node);
    void Merge(Value& target, const Value& changes);
    void AppendChildren(Value& target, const Value& children);

    /// The files being expanded, outermost first.
    std::vector<std::string> _chain;
};

}  // namespace hv
