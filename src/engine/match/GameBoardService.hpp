#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class GameBoardConfigService;
class GameBoardEventsServices;

/// What the board is busy with, the lock on taps, and where cells lie.
class GameBoardService : public BaseService, public IGameBoardService {
public:
    void Cleanup() override;

    ActiveState State() const override;
    void AddState(ActiveState state) override;
    void RemoveState(ActiveState state) override;
    bool HasCompletedState(ActiveState state) const;
    /// The board is idle, and what kept it busy was a move rather than a booster.
    bool MoveWasMade() const;
    bool AbilityWasUsed() const;

    /// Also true while the game blocks input.
    bool LockTouch() const;
    void SetLockTouch(bool value) override;

    bool IsShuffleEnabled() const { return _isShuffleEnabled; }
    /// Switching it on reshuffles a dead board at once.
    void SetIsShuffleEnabled(bool value);
    /// For tear-down, where nothing may react.
    void SetIsShuffleEnabledSilently(bool value) { _isShuffleEnabled = value; }

    /// Whether the Super cubes among the entities are enough for a power-up.
    bool IsSuperCellPowerUpActivation(const Entities& entities) const;

    const GameBoardComponent& GameBoard() const override;
    /// Whether the cell is one of the board's Columns by Rows.
    bool Contains(Vec2i cell) const;
    Vec2 ConvertToLocalPosition(Vec2i cell) const override;
    Vec2i ConvertToItemPosition(Vec2 point) const override;
    Vec2i CellUnder(Vec2 point) const override;

    Vec3 CenterCameraPosition{0};

private:
    Inject<GameBoardConfigService> _boardConfig{this};
    Inject<GameBoardEventsServices> _events{this};
    bool _isShuffleEnabled = false;
    bool _lockTouch = false;
};

}  // namespace hv::engine
