#pragma once

#include "editor/framework/Context.hpp"

namespace hv::editor {

class AuthCommandsMapping final : public CommandsMappingBase {
public:
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
