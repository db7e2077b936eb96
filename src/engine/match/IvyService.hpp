#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

/// Says which cells ivy covers. What is under it cannot be tapped, matched or chosen as a target.
class IvyService : public BaseService {
public:
    /// Ivy that has just been hit no longer counts.
    bool IsIvy(Vec2i cell) const;
    /// False for an entity that holds no cell.
    bool IsIvy(const GameEntity& entity) const;
    /// The ivy on the cell, even while it is being destroyed; or null.
    GameEntity* GetIvy(Vec2i cell) const;
    /// Whether the entity is ivy that can be hit now.
    bool IsIvyValid(const GameEntity& element) const;
    Entities IvyList() const;
};

}  // namespace hv::engine
