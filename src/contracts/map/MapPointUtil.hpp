#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/save/MapProgressRecords.hpp"

namespace hv::map {

/// The attempts mask that the server keeps for a level: per mechanics, two digits of attempts and two of completions.
class MapPointUtil {
public:
    /// Counts above 99 are written as 99.
    static std::string Encode(const std::vector<MapPointAttemps>& attempts);
    /// Empty unless the length is a multiple of four. A half that is not a number counts as 0.
    static std::vector<MapPointAttemps> DecodeAttempts(std::string_view text);
    /// Drops a shorter remainder.
    static std::vector<std::string_view> Split(std::string_view text, size_t chunkSize);
};

}  // namespace hv::map
