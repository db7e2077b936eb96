#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The choices of the active tool: the kind, colour and cell state in hand, the teleport pair, the spawn row's kind
/// and the condition.
class ActiveToolCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
