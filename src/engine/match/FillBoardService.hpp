#pragma once

#include "engine/host/BaseService.hpp"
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
    bool IsElementCanFall(const GameEntity* entity, Vec2i cell) const;
    /// Whether anything on the board can fall.
    bool ReadyToFall() const;

private:
    bool CoversHole(Vec2i cell, int width, int height) const;

    Inject<TeleportService> _teleports{this};
};

}  // namespace hv::engine
