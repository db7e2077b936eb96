/*
 * Makes a component's name from its type name by cutting the ending once: "ScoreComponent" gives
 * "Score", and a name without the ending stays whole.
 */
#include "platform/ecs/ComponentList.hpp"

#include "platform/core/Strings.hpp"

namespace hv::ecs {

std::string ComponentNameOf(const std::type_info& type) {
    constexpr std::string_view Ending = "Component";
    std::string name = TypeName(type);
    if (name.ends_with(Ending)) name.resize(name.size() - Ending.size());
    return name;
}

}  // namespace hv::ecs
