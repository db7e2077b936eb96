#pragma once

namespace hv::engine {

struct LevelConfig;

/// Throws DataError, naming the member and the fault in one line, for a level that the board could not build or play.
void ValidateLevel(const LevelConfig& level);

/// Throws DataError for an element matrix of more rows or columns than the largest board has. A level is read only
/// once its matrix has passed this, so that a huge file is refused before it is built.
void ValidateBoardSize(int rows, int columns);

}  // namespace hv::engine
