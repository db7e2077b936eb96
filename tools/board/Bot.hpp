#pragma once

#include <vector>

#include "tools/board/BoardSnapshot.hpp"

namespace hv::tools {

/// One cell for each move that the board offers, the most promising first. It looks one move ahead, at nothing but
/// the snapshot: what serves the goals, makes a power-up or merges two. The same board always gives the same order.
std::vector<Vec2i> RankTaps(const BoardSnapshot& board);

/// Whether the cell holds a rocket, a bomb or a colour bomb, which a tap fires.
bool IsPowerUpAt(const BoardSnapshot& board, Vec2i cell);

}  // namespace hv::tools
