#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// Binds every model of the editor to itself as a singleton of the context.
class ModelsMapping final : public ModelsMappingBase {
public:
    using ModelsMappingBase::ModelsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
