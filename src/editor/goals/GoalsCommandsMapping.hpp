#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The goals' signals: switching goals on and off, typed counts, and the two families that turn an element's arrival
/// or departure into a goal change.
class GoalsCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
