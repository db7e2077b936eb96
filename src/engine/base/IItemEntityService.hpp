#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/model/Element.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

/// The maker of the board's elements as the views and the course of a level see it: the power-ups and cubes that a
/// level's end makes, the giving back of an element that has gone, and the cells on which elements have stood.
class IItemEntityService {
public:
    /// Where the view starts out; the centre of its cell when empty.
    using Start = std::optional<Vec2>;

    virtual ~IItemEntityService() = default;

    /// A cube that is not movable neither falls nor reacts.
    virtual GameEntity* CreateCell(Vec2i cell, const Element& element, bool isMovable, Start start) = 0;
    virtual GameEntity* CreateRadialBomb(Vec2i cell) = 0;
    virtual GameEntity* CreateLinePowerUpRandomDirection(Vec2i cell) = 0;

    /// Gives the view back and strips the entity. An element that is flying to its goal is left to the goal service.
    virtual void PushEntity(GameEntity* entity) = 0;
    /// Reports a cube as collected.
    virtual void DailyTaskEvent(const GameEntity& entity) const = 0;

    /// The number of cells on which an element has been created in this level.
    virtual int GetElementsCount() const = 0;
    /// Those cells, as column and row.
    virtual const std::set<std::pair<int, int>>& Busy() const = 0;
};

}  // namespace hv::engine
