#pragma once

#include <cstddef>
#include <string_view>

#include "platform/records/Value.hpp"

namespace hv {

/// Value::ParseJson, but throws DataError as soon as the document holds more than `mostValues` values (each container
/// and each item or member is one), so that what a document from outside can make its reader hold is bounded by the
/// count and not by its length, of which each byte may be a value.
Value ParseJsonOfAtMost(std::string_view text, size_t mostValues);

}  // namespace hv
