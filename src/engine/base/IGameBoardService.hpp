#pragma once

#include "engine/model/GameEntity.hpp"

namespace hv::engine {

/// The board as the views and the course of a level see it: what it is busy with, the lock on taps, where its cells
/// lie, and the switches that its blasts share.
class IGameBoardService {
public:
    virtual ~IGameBoardService() = default;

    /// The activities under way; None on an idle board.
    virtual ActiveState State() const = 0;
    /// The first activity on an idle board clears the record of the completed ones.
    virtual void AddState(ActiveState state) = 0;
    virtual void RemoveState(ActiveState state) = 0;

    /// A flag, not a counter.
    virtual void SetLockTouch(bool value) = 0;

    virtual const GameBoardComponent& GameBoard() const = 0;
    /// The centre of a cell. The index by point is exact, so every such centre must come from here.
    virtual Vec2 ConvertToLocalPosition(Vec2i cell) const = 0;
    /// The nearest cell, which may lie outside the board.
    virtual Vec2i ConvertToItemPosition(Vec2 point) const = 0;
    /// The cell that a tap at this point hits, or (-1, -1).
    virtual Vec2i CellUnder(Vec2 point) const = 0;

    /// No new element enters a teleport.
    bool LockTeleportSystem = false;
    /// A group of Super cubes is at work, which counts as a power-up in play.
    bool IsSuperCubeMatching = false;
    /// What that group makes.
    PowerUp SuperCubeCountCombinationType = PowerUp::None;
};

}  // namespace hv::engine
