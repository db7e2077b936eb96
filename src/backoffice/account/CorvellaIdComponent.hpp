#pragma once

#include "platform/scene/Component.hpp"

namespace hv::backoffice {

/// The account SDK's own scene object, "CorvellaId", which lasts for the run; its other components go on it.
class CorvellaIdVantorComponent final : public Component {
public:
    static constexpr const char* ObjectName = "CorvellaId";
    static CorvellaIdVantorComponent& Instance();
    static void Describe(Fields<CorvellaIdVantorComponent>&) {}
};

}  // namespace hv::backoffice
