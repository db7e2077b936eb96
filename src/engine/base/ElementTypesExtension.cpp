/*
 * Turns enumeration values into lower-case keys through one lookup shared by all three overloads.
 */
#include "engine/base/ElementTypesExtension.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/Strings.hpp"

namespace hv::engine {
namespace {

template <class E>
std::string KeyOf(E value) {
    // Compares by number, since an enumeration's values may have gaps. If two entries shared a
    // number, the first would win.
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return ToLowerAscii(entry.name);
    }
    throw std::out_of_range(fmt::format("Type {} not presents in cases.", static_cast<int>(value)));
}

}  // namespace

std::string ToLower(ElementTypes type) { return KeyOf(type); }

std::string ToLower(PowerUp kind) { return KeyOf(kind); }

std::string ToLower(ElementColors color) { return KeyOf(color); }

}  // namespace hv::engine
