/*
 * Declares the command table that the context registers twelfth among its command tables.
 */
#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

class PupUpsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
