#pragma once

#include "engine/model/BoardComponents.hpp"
#include "platform/core/Delegate.hpp"

namespace hv {
class SceneObject;
}

// What is happening to an element.
namespace hv::engine {

/// It can take part in matches and taps now.
struct InteractiveComponent {};

/// It falls under gravity.
struct MovableComponent {};

struct FallingComponent {};

struct TeleportingComponent {};

/// It is being destroyed by its normal path.
struct DestroyComponent {};

/// It is removed without its normal reaction to a hit.
struct ForceDestroyComponent {};

/// It is being collected for a goal.
struct GoalComponent {};

/// It has just appeared; fill and fall run again.
struct SpawnElementComponent {};

/// Its arrival makes the reshuffle check run again.
struct UpdateFieldOnAddComponent {};

/// Its removal makes fill and fall run again.
struct UpdateFieldOnRemoveComponent {};

/// It reacts to taps. `IsClicked` marks a tap that nothing has handled yet.
struct TouchItemComponent {
    bool IsClicked = false;
};

/// It has been hit and must play its reaction.
struct CollisionAnimationComponent {
    engine::TypeCollision TypeCollision = engine::TypeCollision::none;
};

/// The hits that a generator has taken since its systems last ran.
struct CollisionsComponent {
    int count = 0;
};

struct FireworkTargetComponent {
    InteractionType type = InteractionType::None;
};

struct DontDestroyOnMatchComponent {
    bool IsActive = false;
};

/// A running straight movement of a view along one axis. The callback hears each cell that the view enters.
struct MoveableComponent {
    Handle<SceneObject> transform;
    Delegate<void(Vec2i)> onItemPositionChangeCallback;
    Orientation orientation = Orientation::Vertical;
    Direction direction = Direction::Down;
    float time = 0;
    float startSpeed = 0;
    float acceleration = 0;
    float startPosition = 0;
    float targetPosition = 0;
};

}  // namespace hv::engine
