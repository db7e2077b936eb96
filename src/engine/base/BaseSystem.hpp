#pragma once

#include "engine/base/BoardPart.hpp"
#include "platform/ecs/System.hpp"

namespace hv::engine {

/// A step of the board's pipeline; derive from it directly, and override Update, for one that runs every frame.
/// Enrol it with HV_BOARD_SYSTEM. Services are reachable from Initialize on, not in the constructor.
class BaseSystem : public ecs::System, public BoardPart {
public:
    /// At tear-down only. It stops the system's tasks and tweens, so an override calls it.
    void Cleanup() override { StopWork(); }
};

/// A system that acts on the board entities that changed: override GetTrigger, Execute and, if needed, Filter.
class BaseReactiveSystem : public ecs::ReactiveSystem<GameEntity, BaseSystem> {
private:
    void OnAttached() final { Activate(_contexts->game); }
};

/// Takes away, one by one, the entities flagged for destruction that pass the subclass's filter.
class BasePowerUpDestroySystem : public BaseReactiveSystem {
protected:
    virtual void Destroy(GameEntity* entity) = 0;

private:
    Triggers GetTrigger() const final { return {Added<DestroyComponent>()}; }

    void Execute(const Entities& entities) final {
        for (GameEntity* entity : entities) Destroy(entity);
    }
};

/// The same for the touch entity, with triggers from InputMatcher.
class InputReactiveSystem : public ecs::ReactiveSystem<InputEntity, BaseSystem> {
private:
    void OnAttached() final { Activate(_contexts->input); }
};

}  // namespace hv::engine
