#pragma once

#include <string>
#include <string_view>

#include "platform/records/Codecs.hpp"

namespace hv::test {

/// The JSON of a record read from `json` and written again.
template <class Record>
std::string RoundTrip(std::string_view json) {
    return ToJson(FromJson<Record>(json));
}

}  // namespace hv::test
