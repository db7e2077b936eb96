#pragma once

#include "platform/core/Math.hpp"
#include "platform/ecs/ComponentList.hpp"
#include "platform/ecs/Entity.hpp"

namespace hv::engine {

/// Present while taps are accepted.
struct TouchBeganComponent {};

/// The last accepted tap, in world units.
struct TouchPositionComponent {
    Vec2 position{0};
};

/// The cell under that tap; (-1, -1) outside the board.
struct TouchPositionFieldComponent {
    int X = -1;
    int Y = -1;
};

struct InputComponentsLookup
    : ecs::ComponentList<TouchBeganComponent, TouchPositionComponent, TouchPositionFieldComponent> {};

/// The entity through which taps enter the board.
class InputEntity final : public ecs::EntityOf<InputComponentsLookup> {
public:
    using EntityOf::EntityOf;
};

using InputMatcher = ecs::MatcherOf<InputComponentsLookup>;

}  // namespace hv::engine
