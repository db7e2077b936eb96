/*
 * Turns changes of two components into calls on the listeners stored on the same entity. Both
 * systems share EventSystem, which collects entities whose value was added or replaced, drops
 * those without a listener list and passes the current value to each listener. The constructor
 * activates both on the game context and adds them to the feature.
 */
#include "engine/model/GameEventSystems.hpp"

#include "engine/model/Contexts.hpp"

namespace hv::engine {
namespace {

template <class Value, class ListComponent, class Listener>
class EventSystem : public ecs::ReactiveSystem<GameEntity> {
protected:
    virtual void Notify(Listener& listener, GameEntity* entity, const Value& value) const = 0;

private:
    // Only the value is watched, so registering a listener on an entity that already has the value
    // does not by itself cause a call.
    Triggers GetTrigger() const final { return {Added<Value>()}; }
    bool Filter(const GameEntity& entity) const final { return entity.Has<Value, ListComponent>(); }

    void Execute(const Entities& entities) final {
        for (GameEntity* entity : entities) {
            if (!Filter(*entity)) continue;  // An earlier listener has removed it.

            // Copies, so that a listener may change the value and the list.
            const Value value = entity->Get<Value>();
            // The member buffer lets its storage be reused from one entity to the next. A listener
            // that an earlier one unregisters in this round is still called, so it must stay alive
            // until the loop ends.
            _listenerBuffer = entity->Get<ListComponent>().value;
            for (Listener* listener : _listenerBuffer) Notify(*listener, entity, value);
        }
    }

    std::vector<Listener*> _listenerBuffer;
};

class EntitiAtGameBoardEventSystem final
    : public EventSystem<EntitiAtGameBoardComponent, EntitiAtGameBoardListenerComponent, IEntitiAtGameBoardListener> {
    void Notify(IEntitiAtGameBoardListener& listener, GameEntity* entity,
                const EntitiAtGameBoardComponent& value) const override {
        listener.OnEntitiAtGameBoard(entity, value.Item, value.Cell);
    }
};

class ItemPositionEventSystem final
    : public EventSystem<ItemPositionComponent, ItemPositionListenerComponent, IItemPositionListener> {
    void Notify(IItemPositionListener& listener, GameEntity* entity,
                const ItemPositionComponent& value) const override {
        listener.OnItemPosition(entity, value.Value);
    }
};

template <class T>
std::unique_ptr<T> Activated(GameContext& context) {
    // The system is activated on the context before the feature takes ownership of it.
    auto system = std::make_unique<T>();
    system->Activate(context);
    return system;
}

}  // namespace

GameEventSystems::GameEventSystems(Contexts& contexts) {
    Add(Activated<EntitiAtGameBoardEventSystem>(contexts.game));
    Add(Activated<ItemPositionEventSystem>(contexts.game));
}

}  // namespace hv::engine
