/*
 * Scans the visible rows for cells where the entity lookup finds nothing; a cell held by an entity
 * of type empty is therefore not reported.
 */
#include "engine/match/EmptyCellService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(EmptyCellService);

std::vector<Vec2i> EmptyCellService::GetEmptyPositions() const {
    const GameBoardComponent& board = _gameContext->GameBoard();
    std::vector<Vec2i> cells;
    for (int x = 0; x < board.Columns; ++x) {
        for (int y = 0; y < board.VisibleRows; ++y) {
            if (!_gameContext->GetEntityWithItemPosition({x, y})) cells.emplace_back(x, y);
        }
    }
    return cells;
}

}  // namespace hv::engine
