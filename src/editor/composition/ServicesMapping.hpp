#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// Binds every service interface of the editor to its implementation, as a singleton of the context.
class ServicesMapping final : public ServicesMappingBase {
public:
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override;
};

}  // namespace hv::editor
