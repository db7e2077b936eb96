#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The level library's own sequences.
class LevelBlocksCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
