#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The progression flow's pull and push, and its mapping properties.
class SheetsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

/// The settings sync: the catalogue from the sheets, then everything that follows from it.
class SettingsSyncCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
