/*
 * Reads common facts off an entity's components and keeps its listener lists. Type, colour, cell
 * kind, extent and head fall back to a neutral answer when the component is absent, whereas the
 * two positions require theirs. The listener methods share two templates that edit a copy of the
 * list and store it back as a component.
 */
#include "engine/model/GameEntity.hpp"

#include <algorithm>

namespace hv::engine {
namespace {

template <class ListComponent, class Listener>
void AddListener(GameEntity& entity, Listener* listener) {
    // The list is copied and put back through Replace, so a change of listeners counts as a
    // component replacement. Duplicates are not filtered: a listener added twice is called twice.
    auto listeners = entity.Has<ListComponent>() ? entity.Get<ListComponent>().value : std::vector<Listener*>();
    listeners.push_back(listener);
    entity.Replace<ListComponent>(std::move(listeners));
}

template <class ListComponent, class Listener>
void RemoveListener(GameEntity& entity, Listener* listener, bool removeComponentWhenEmpty) {
    // The entity must already have the list component. Only the first entry equal to the listener
    // goes, and an unknown listener leaves the list as it was.
    auto listeners = entity.Get<ListComponent>().value;
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
    // With the flag false, an entity whose last listener leaves keeps an empty list component.
    if (removeComponentWhenEmpty && listeners.empty()) {
        entity.Remove<ListComponent>();
    } else {
        entity.Replace<ListComponent>(std::move(listeners));
    }
}

}  // namespace

Vec2i GameEntity::Position() const { return Get<ItemPositionComponent>().Value; }

Vec2 GameEntity::LocalPosition() const { return Get<ItemLocalPositionComponent>().Value; }

ElementTypes GameEntity::Type() const {
    const auto* type = Find<ElementTypeComponent>();
    return type ? type->Value : ElementTypes::None;
}

ElementColors GameEntity::CubeColor() const {
    const auto* color = Find<ColorComponent>();
    return color ? color->Value : ElementColors::None;
}

bool GameEntity::IsCell(TypeCell typeCell) const {
    const auto* element = Find<GameBoardElementComponent>();
    return element && element->TypeCell == typeCell;
}

Vec2i GameEntity::Extent() const {
    const auto* size = Find<Size>();
    return size ? Vec2i(size->X, size->Y) : Vec2i(1, 1);
}

GameEntity* GameEntity::Head() {
    const auto* parent = Find<ParentComponent>();
    // Goes up one level only, and a parent component that holds null counts as having no parent.
    return parent && parent->Value ? parent->Value : this;
}

void GameEntity::AddItemPositionListener(IItemPositionListener* listener) {
    AddListener<ItemPositionListenerComponent>(*this, listener);
}

void GameEntity::RemoveItemPositionListener(IItemPositionListener* listener, bool removeComponentWhenEmpty) {
    RemoveListener<ItemPositionListenerComponent>(*this, listener, removeComponentWhenEmpty);
}

void GameEntity::AddEntitiAtGameBoardListener(IEntitiAtGameBoardListener* listener) {
    AddListener<EntitiAtGameBoardListenerComponent>(*this, listener);
}

void GameEntity::RemoveEntitiAtGameBoardListener(IEntitiAtGameBoardListener* listener, bool removeComponentWhenEmpty) {
    RemoveListener<EntitiAtGameBoardListenerComponent>(*this, listener, removeComponentWhenEmpty);
}

}  // namespace hv::engine
