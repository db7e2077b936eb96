#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class TeleportService;

/// Says how far elements can fall.
class FillBoardService : public BaseService {
public:
    /// The row that the top of an element of this size can fall to; its own when it cannot fall.
    int GetNextEmptyPosition(Vec2i cell, int width, int height) const;
    /// The lowest free row that something on this cell can reach, through passable holes; or its own.
    int GetNextRowEmptyPosition(Vec2i cell) const;
    /// Whether the fall system takes the element at all: a movable element that holds its cell and is not leaving.
    static bool FallsWithGravity(const GameEntity& entity);
    /// Whether gravity would move the element from the cell now.
    bool IsElementCanFall(const GameEntity* entity, Vec2i cell) const;
    /// Whether anything on the board can fall.
    bool ReadyToFall() const { return FindElementReadyToFall() != nullptr; }
    /// When something can fall, asks gravity and refill for one more pass, as an element that comes in on its own
    /// does; the board reports its stop when that fall has ended. False when nothing can fall.
    bool RestartFall() const;

private:
    /// The lowest, then rightmost, element of the visible board that can fall.
    GameEntity* FindElementReadyToFall() const;
    bool CoversHole(Vec2i cell, int width, int height) const;

    Inject<TeleportService> _teleports{this};
};

}  // namespace hv::engine
