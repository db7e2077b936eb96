#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The sync's chains: request, the choices, abort and resolve.
class VCSCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
