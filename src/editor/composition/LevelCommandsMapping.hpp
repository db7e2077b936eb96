#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The life of the open level: create, load, save, remove, play and its meta values, and the conversions between
/// the document and the editing models.
class LevelCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
