/*
 * Declares the mapping whose Map() binds the auth signals to their command chains.
 */
#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

class AuthCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
