/*
 * Accepts hex digits in groups of 8-4-4-4-12 with hyphens between them, in either letter case.
 */
#include "editor/common/Guid.hpp"

#include <cctype>

namespace hv::editor {

bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
        // The cast matters because isxdigit is undefined for negative char values.
        if (dash ? text[at] != '-' : !std::isxdigit(static_cast<unsigned char>(text[at]))) return false;
    }
    return true;
}

}  // namespace hv::editor
