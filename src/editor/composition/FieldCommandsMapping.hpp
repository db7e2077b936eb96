#pragma once

#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// Field editing: taps, placement, the element sequences, searches, layers and the spawn row. The order of the
/// commands in a sequence is part of what editing does: each sees the field as the one before left it.
class FieldCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
