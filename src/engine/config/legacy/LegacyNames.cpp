/*
 * Reads colours and numbers out of the older format's words.
 */
#include "engine/config/legacy/LegacyNames.hpp"

#include <fmt/format.h>

#include "platform/core/Strings.hpp"

namespace hv::engine::legacy {

ElementColors ColorByName(std::string_view name, ElementColors fallback) {
    if (name.empty()) return fallback;
    if (const auto color = ParseEnum<ElementColors>(name)) return *color;
    throw DataError(fmt::format("there is no colour {:?}", name));
}

std::optional<int> TrailingNumber(std::string_view text) {
    // The last character that is no digit; a text of digits alone has none and is parsed whole.
    const size_t beforeDigits = text.find_last_not_of("0123456789");
    return ParseNumber<int>(beforeDigits == text.npos ? text : text.substr(beforeDigits + 1));
}

}  // namespace hv::engine::legacy
