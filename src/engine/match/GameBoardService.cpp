/*
 * Keeps the board's running and completed states, the touch lock, and the conversion between cells
 * and points. AddState and RemoveState replace the state component as a whole, and the queries
 * about moves and abilities read what has completed once nothing runs any more.
 */
#include "engine/match/GameBoardService.hpp"

#include <cmath>
#include "engine/config/GameBoardConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/session/BoardSignals.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(GameBoardService, IGameBoardService);

void GameBoardService::Cleanup() {
    BaseService::Cleanup();
    LockTeleportSystem = false;
    IsSuperCubeMatching = false;
    SetLockTouch(false);
}

ActiveState GameBoardService::State() const { return _gameContext->GameBoardState().State; }

void GameBoardService::AddState(ActiveState state) {
    // Copies the values, because the component they come from is replaced below.
    const auto [running, completed] = _gameContext->GameBoardState();
    if (HasFlag(running, state)) return;
    // Leaving idle clears the completed states; joining a running state keeps them. If Match
    // starts, PowerUp joins and both end, both are completed, until the next state starts from
    // idle.
    _gameContext->ReplaceUnique<GameBoardStateComponent>(running | state,
                                                         running == ActiveState::None ? ActiveState::None : completed);
}

void GameBoardService::RemoveState(ActiveState state) {
    const auto [running, completed] = _gameContext->GameBoardState();
    if (!HasFlag(running, state)) return;
    _gameContext->ReplaceUnique<GameBoardStateComponent>(running & ~state, completed | state);
}

bool GameBoardService::HasCompletedState(ActiveState state) const {
    return HasFlag(_gameContext->GameBoardState().CompletedState, state);
}

// An ability that completed in the same busy spell takes precedence, so this and AbilityWasUsed
// are never both true.
bool GameBoardService::MoveWasMade() const {
    return State() == ActiveState::None && !HasCompletedState(ActiveState::Ability) &&
           (HasCompletedState(ActiveState::Match) || HasCompletedState(ActiveState::PowerUp));
}

bool GameBoardService::AbilityWasUsed() const {
    return State() == ActiveState::None && HasCompletedState(ActiveState::Ability);
}

bool GameBoardService::LockTouch() const { return _lockTouch || BoardSignals::Instance().IsInputBlock; }

void GameBoardService::SetLockTouch(bool value) {
    // Without contexts the call changes nothing, not even the flag, so flag and input stay in
    // step.
    if (!_contexts) return;
    _lockTouch = value;
    _contexts->input.SetTouchBegan(!value);
}

void GameBoardService::SetIsShuffleEnabled(bool value) {
    // Set before the event, so its handlers already read the new value.
    _isShuffleEnabled = value;
    if (value) _events->OnEnableShuffle();
}

bool GameBoardService::IsSuperCellPowerUpActivation(const Entities& entities) const {
    const auto superCubes = std::ranges::count(entities, ElementColors::Super, &GameEntity::CubeColor);
    return _boardConfig->CanCreateAnyPowerUp(static_cast<int>(superCubes));
}

const GameBoardComponent& GameBoardService::GameBoard() const { return _gameContext->GameBoard(); }

bool GameBoardService::Contains(Vec2i cell) const {
    const GameBoardComponent& board = GameBoard();
    // Tests against Rows, so cells below the visible part count as inside.
    return cell.x >= 0 && cell.y >= 0 && cell.x < board.Columns && cell.y < board.Rows;
}

Vec2 GameBoardService::ConvertToLocalPosition(Vec2i cell) const {
    const GameBoardComponent& board = GameBoard();
    // LeftUpPosField is the centre of cell (0, 0). Height is negated because rows grow downwards
    // while y grows upwards.
    return board.LeftUpPosField + Vec2(board.WidthItem, -board.HeightItem) * Vec2(cell);
}

Vec2i GameBoardService::ConvertToItemPosition(Vec2 point) const {
    const GameBoardComponent& board = GameBoard();
    // Inverse of ConvertToLocalPosition, without a range check: a point off the board gives a cell
    // off the board.
    const Vec2 inCells = (point - board.LeftUpPosField) / Vec2(board.WidthItem, -board.HeightItem);
    return {std::lrint(inCells.x), std::lrint(inCells.y)};  // Halves go to the even neighbour.
}

Vec2i GameBoardService::CellUnder(Vec2 point) const {
    const GameBoardComponent& board = GameBoard();
    const Vec2 step(board.WidthItem, -board.HeightItem);
    // Measured from the corner of the first cell, half a step before its centre: a point 2.6 steps
    // from that centre becomes 3.1 and falls in cell 3.
    const Vec2 inCells = (point - (board.LeftUpPosField - step / 2.f)) / step;
    // Tested before the cast, which would truncate -0.4 to 0 and take a point just outside for the
    // first cell.
    const bool isInside = inCells.x >= 0 && inCells.y >= 0 && inCells.x < board.Columns && inCells.y < board.Rows;
    return isInside ? Vec2i(inCells) : Vec2i(-1);
}

}  // namespace hv::engine
