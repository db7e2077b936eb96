#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/Strings.hpp"
#include "platform/records/Enum.hpp"

namespace hv {

/// The object as a T; std::invalid_argument, naming both classes, when it is not one.
template <class T, class From>
T& CastTo(From& target) {
    if (auto* result = dynamic_cast<T*>(&target)) return *result;
    throw std::invalid_argument(fmt::format("Cannot cast {} to {}", TypeName(typeid(target)), TypeName(typeid(T))));
}

struct EnumConverter {
    /// The value of exactly that name, letter case included; otherwise std::invalid_argument.
    template <class T>
        requires std::is_enum_v<T>
    static T ToEnum(std::string_view text) {
        if (text.empty()) throw std::invalid_argument("Value cant be null!");
        for (const EnumEntry& entry : EnumEntries<T>()) {
            if (entry.name == text) return static_cast<T>(entry.value);
        }
        throw std::invalid_argument(fmt::format("Value ({}) not found in {}!", text, TypeName(typeid(T))));
    }
};

}  // namespace hv
