#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class GameBoardConfigService;
class GameBoardEventsServices;

/// What the board is busy with, the lock on taps, and where cells lie.
class GameBoardService : public BaseService {
public:
    void Cleanup() override;

    /// The activities under way; None on an idle board.
    ActiveState State() const;
    /// The first activity on an idle board clears the record of the completed ones.
    void AddState(ActiveState state);
    void RemoveState(ActiveState state);
    bool HasCompletedState(ActiveState state) const;
    /// The board is idle, and what kept it busy was a move rather than a booster.
    bool MoveWasMade() const;
    bool AbilityWasUsed() const;

    /// Also true while the game blocks input.
    bool LockTouch() const;
    /// A flag, not a counter.
    void SetLockTouch(bool value);

    bool IsShuffleEnabled() const { return _isShuffleEnabled; }
    /// Switching it on reshuffles a dead board at once.
    void SetIsShuffleEnabled(bool value);
    /// For tear-down, where nothing may react.
    void SetIsShuffleEnabledSilently(bool value) { _isShuffleEnabled = value; }

    /// Whether the Super cubes among the entities are enough for a power-up.
    bool IsSuperCellPowerUpActivation(const Entities& entities) const;

    const GameBoardComponent& GameBoard() const;
    /// Whether the cell is one of the board's Columns by Rows.
    bool Contains(Vec2i cell) const;
    /// The centre of a cell. The index by point is exact, so every such centre must come from here.
    Vec2 ConvertToLocalPosition(Vec2i cell) const;
    /// The nearest cell, which may lie outside the board.
    Vec2i ConvertToItemPosition(Vec2 point) const;
    /// The cell that a tap at this point hits, or (-1, -1).
    Vec2i CellUnder(Vec2 point) const;

    /// No new element enters a teleport.
    bool LockTeleportSystem = false;
    /// A group of Super cubes is at work, which counts as a power-up in play.
    bool IsSuperCubeMatching = false;
    /// What that group makes.
    PowerUp SuperCubeCountCombinationType = PowerUp::None;
    Vec3 CenterCameraPosition{0};

private:
    Inject<GameBoardConfigService> _boardConfig{this};
    Inject<GameBoardEventsServices> _events{this};
    bool _isShuffleEnabled = false;
    bool _lockTouch = false;
};

}  // namespace hv::engine
