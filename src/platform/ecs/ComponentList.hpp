#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ecs/Matcher.hpp"

namespace hv::ecs {

/// The name of a component type without the ending "Component".
std::string ComponentNameOf(const std::type_info& type);

/// The component types of one context. A type's place in the list is its slot in every entity.
template <class... Ts>
struct ComponentList {
    static constexpr std::size_t TotalComponents = sizeof...(Ts);
    static_assert(TotalComponents <= MaxComponents);

    template <class T>
    static constexpr std::size_t IndexOf = [] {
        static_assert((std::is_same_v<T, Ts> || ...), "This type is not a component of this context.");
        constexpr bool isSame[] = {std::is_same_v<T, Ts>...};
        std::size_t index = 0;
        while (!isSame[index]) {
            ++index;
        }
        return index;
    }();

    static std::vector<std::string> ComponentNames() { return {ComponentNameOf(typeid(Ts))...}; }
};

}  // namespace hv::ecs
