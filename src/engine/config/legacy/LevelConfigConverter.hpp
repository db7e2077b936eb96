#pragma once

#include <string>
#include <string_view>

namespace hv::engine {

/// Rewrites a level of the older format in the current one.
class LevelConfigConverter {
public:
    static constexpr int OLD_LEVEL_WIDTH = 9;
    static constexpr int OLD_LEVEL_HEIGHT = 9;

    /// Throws DataError for a text that cannot be read or converted.
    static std::string Convert(std::string_view oldConfigJson);
};

}  // namespace hv::engine
