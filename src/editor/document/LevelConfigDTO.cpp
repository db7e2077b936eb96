/*
 * Turns a level into JSON text and back, and copies it, by way of its record codecs.
 */
#include "editor/document/LevelConfigDTO.hpp"

namespace hv::editor {

std::string LevelConfigDTO::ToJson() const { return hv::ToJson(*this); }

LevelConfigDTO LevelConfigDTO::FromJson(std::string_view json) {
    // Blank text is rejected before parsing.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) throw DataError("the document is empty");
    return hv::FromJson<LevelConfigDTO>(json);
}

LevelConfigDTO LevelConfigDTO::Clone() const { return FromValue<LevelConfigDTO>(ToValue(*this)); }

}  // namespace hv::editor
