#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The level options' signals: generator shares, the level ability, star scores and moves.
class OptionsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
