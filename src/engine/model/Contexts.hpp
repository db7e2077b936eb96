#pragma once

#include "engine/model/GameEntity.hpp"
#include "engine/model/InputEntity.hpp"
#include "platform/ecs/Context.hpp"

namespace hv::engine {

/// The entities of the board, with their indices by cell and by point.
class GameContext final : public ecs::ContextOf<GameEntity> {
public:
    GameContext();

    /// The entity that holds the cell, or null.
    GameEntity* GetEntityWithItemPosition(Vec2i cell) const;

    /// The entities at exactly this point, in the order in which they came there.
    Entities GetEntitiesWithItemLocalPosition(Vec2 point) const;

    /// The entity with the geometry, the activity flags and the last match; null before the board is built.
    GameEntity* GameBoardEntity() const { return UniqueEntity<GameBoardComponent>(); }
    const GameBoardComponent& GameBoard() const;
    const GameBoardStateComponent& GameBoardState() const;

private:
    const ecs::EntityIndex& _byLocalPosition;
    const ecs::EntityIndex& _byPosition;
};

/// Holds the one touch entity of a level.
class InputContext final : public ecs::ContextOf<InputEntity> {
public:
    InputContext();

    /// Null while taps are refused. Within a level it is always the same entity.
    InputEntity* TouchBeganEntity() const { return UniqueEntity<TouchBeganComponent>(); }
    bool IsTouchBegan() const { return Any<TouchBeganComponent>(); }

    /// Refusing taps also drops a tap that has not been handled yet.
    void SetTouchBegan(bool value);

    void Reset() override;

private:
    InputEntity* _touchEntity = nullptr;
};

struct Contexts {
    /// The contexts that every level uses in turn.
    static Contexts& SharedInstance();

    void Reset();

    GameContext game;
    InputContext input;
};

}  // namespace hv::engine
