#pragma once

#include "engine/model/GameComponents.hpp"
#include "platform/ecs/Entity.hpp"

namespace hv::engine {

/// Anything on the board: an element, a part of a large one, an overlay, a hole, or the board itself.
class GameEntity final : public ecs::EntityOf<GameComponentsLookup> {
public:
    using EntityOf::EntityOf;

    /// The cell that it holds; throws when it holds none.
    Vec2i Position() const;
    Vec2 LocalPosition() const;

    /// `None` for an entity that has no type, such as one that has gone back to the pool.
    ElementTypes Type() const;
    bool Is(ElementTypes type) const { return Has<ElementTypeComponent>() && Type() == type; }

    /// The colour of a cube; `None` for anything else.
    ElementColors CubeColor() const;

    /// Whether it makes this of its cell. An overlay makes nothing of it.
    bool IsCell(TypeCell typeCell) const;

    /// Its size in cells: 1 by 1 unless it is the head of a large element.
    Vec2i Extent() const;

    /// The element that this is a part of, or else itself.
    GameEntity* Head();

    void AddItemPositionListener(IItemPositionListener* listener);
    void RemoveItemPositionListener(IItemPositionListener* listener, bool removeComponentWhenEmpty = true);
    void AddEntitiAtGameBoardListener(IEntitiAtGameBoardListener* listener);
    void RemoveEntitiAtGameBoardListener(IEntitiAtGameBoardListener* listener, bool removeComponentWhenEmpty = true);
};

using GameMatcher = ecs::MatcherOf<GameComponentsLookup>;
using ecs::Triggers;

/// Fires when an entity comes to have all the components, and on every replacement of one of them.
template <class... Ts>
constexpr ecs::Trigger Added() {
    return GameMatcher::AllOf<Ts...>().Added();
}

/// Fires when an entity that had all the components loses one, and on every replacement of one of them.
template <class... Ts>
constexpr ecs::Trigger Removed() {
    return GameMatcher::AllOf<Ts...>().Removed();
}

template <class... Ts>
constexpr ecs::Trigger AddedOrRemoved() {
    return GameMatcher::AllOf<Ts...>().AddedOrRemoved();
}

}  // namespace hv::engine
