#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// Binds every view class of the editor to its mediator.
class ViewsMapping final : public ViewsMappingBase {
public:
    using ViewsMappingBase::ViewsMappingBase;
    void Map() override;
};

}  // namespace hv::editor
