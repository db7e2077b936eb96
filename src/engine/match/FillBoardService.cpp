/*
 * Works out falls from the current cells without moving anything itself. One column is walked by
 * GetNextRowEmptyPosition, GetNextEmptyPosition combines the columns under an element's full
 * width, and the remaining queries ask whether that result differs from the element's own row.
 * RestartFall only raises a flag on one element that can fall.
 */
#include "engine/match/FillBoardService.hpp"

#include <algorithm>
#include "engine/match/TeleportService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(FillBoardService);

int FillBoardService::GetNextEmptyPosition(Vec2i cell, int width, int height) const {
    int lowestBottom = _gameContext->GameBoard().VisibleRows - 1;
    for (int i = 0; i < width; ++i)
        lowestBottom = std::min(lowestBottom, GetNextRowEmptyPosition(cell + Vec2i(i, height - 1)));

    // The column that stops first limits the whole element. With height 2, top row 3 and columns
    // that reach rows 8 and 6, the bottom can get to 6, so rows 5 and then 4 are tried. Rows where
    // part of the element would rest on a hole are skipped.
    for (int row = lowestBottom - height + 1; row > cell.y; --row) {
        if (!CoversHole({cell.x, row}, width, height)) return row;
    }
    return cell.y;
}

// A hole is passed but never becomes the landing row. From row 3, with 4 free, 5 a hole and 6 free
// above a busy 7, the result is 6; were 6 busy, it would be 4.
int FillBoardService::GetNextRowEmptyPosition(Vec2i cell) const {
    const int visibleRows = _gameContext->GameBoard().VisibleRows;
    int lowest = cell.y;
    for (Vec2i below(cell.x, cell.y + 1); below.y < visibleRows; ++below.y) {
        // Checked before the holder, so a blocking teleport stops the fall even if its cell is
        // free.
        if (_teleports->IsPositionBlockedByTeleport(below)) break;
        const GameEntity* holder = _gameContext->GetEntityWithItemPosition(below);
        if (!holder || holder->IsCell(TypeCell::empty)) {
            lowest = below.y;
        } else if (!holder->IsCell(TypeCell::fly)) {
            break;
        }
    }
    return lowest;
}

bool FillBoardService::FallsWithGravity(const GameEntity& entity) {
    return entity.IsCell(TypeCell::busy) && entity.Has<MovableComponent>() &&
           !entity.HasAny<CollisionAnimationComponent, ForceDestroyComponent>();
}

bool FillBoardService::IsElementCanFall(const GameEntity* entity, Vec2i cell) const {
    if (!entity || !FallsWithGravity(*entity)) return false;
    const Vec2i extent = entity->Extent();
    return GetNextEmptyPosition(cell, extent.x, extent.y) != cell.y;
}

GameEntity* FillBoardService::FindElementReadyToFall() const {
    const GameBoardComponent& board = _gameContext->GameBoard();
    // Starts at the bottom row, so the first hit is the lowest element.
    for (int row = board.VisibleRows - 1; row >= 0; --row) {
        for (int column = board.Columns - 1; column >= 0; --column) {
            GameEntity* holder = _gameContext->GetEntityWithItemPosition({column, row});
            if (IsElementCanFall(holder, {column, row})) return holder;
        }
    }
    return nullptr;
}

bool FillBoardService::RestartFall() const {
    GameEntity* element = FindElementReadyToFall();
    if (!element) return false;
    // Gravity and refill run again when an element raises this flag, so it is raised anew.
    element->Set<SpawnElementComponent>(false);
    element->Set<SpawnElementComponent>(true);
    return true;
}

bool FillBoardService::CoversHole(Vec2i cell, int width, int height) const {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell + Vec2i(x, y));
            if (holder && holder->IsCell(TypeCell::fly)) return true;
        }
    }
    return false;
}

}  // namespace hv::engine
