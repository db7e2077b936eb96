#include "editor/library/LibraryCommands.hpp"

#include <stdexcept>

namespace hv::editor {

void CheckActiveCDNCommand::Execute() {
    if (!_levels->FindCDNLevels().empty()) Raise<RegisterCDNSignal>();
}

void LevelProgressionMappingModel::AddProperty(const std::string& key, bool flag) {
    if (_properties.contains(key)) throw std::logic_error("The progression mapping has " + key + " already");
    _properties[key] = flag;
}

}  // namespace hv::editor
