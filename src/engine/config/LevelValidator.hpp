#pragma once

namespace hv::engine {

struct LevelConfig;

/// Throws DataError, naming the member and the fault in one line, for a level that the board could not build or play.
void ValidateLevel(const LevelConfig& level);

}  // namespace hv::engine
