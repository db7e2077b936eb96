#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ecs/Entity.hpp"
#include "platform/ecs/Group.hpp"

namespace hv::ecs {

class EntityIndex;

/// Owns a set of entities and keeps their groups and indices current.
class Context {
public:
    Context(std::string name, std::vector<std::string> componentNames);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    const std::string& Name() const { return _name; }
    const std::string& ComponentName(std::size_t index) const { return _componentNames[index]; }

    /// How many entities have been created, and not destroyed, since the last reset.
    int EntityCount() const;

    /// Grows with every addition, replacement and removal of a component.
    std::uint64_t ChangeCount() const { return _changeCount; }

    /// Equal matchers share one group. A new group starts with its entities in creation order.
    const std::shared_ptr<Group>& GetGroup(const Matcher& matcher);

    /// Frees every entity without firing any collector. Creation indices start again at 0.
    virtual void Reset();

protected:
    int NextCreationIndex() const { return static_cast<int>(_entities.size()); }
    void Adopt(std::unique_ptr<Entity> entity);

    /// The group of all entities that have one component; it exists from the start.
    const Group& GroupOf(std::size_t component) const { return *_groups[component]; }

    /// Call it before any entity has the component.
    const EntityIndex& AddEntityIndex(std::size_t component, EntityIndex index);

    [[noreturn]] void ThrowNoUnique(std::size_t component) const;
    [[noreturn]] void ThrowSecondUnique(std::size_t component) const;

private:
    friend class Entity;

    void CheckKey(const Entity& entity, std::size_t component, const void* value) const;
    void OnComponentChanged(Entity& entity, std::size_t component, const ComponentSet& before, const void* value);
    void LinkGroup(Group& group);

    std::string _name;
    std::vector<std::string> _componentNames;
    std::vector<std::unique_ptr<Entity>> _entities;
    std::vector<std::shared_ptr<Group>> _groups;
    std::vector<std::vector<Group*>> _groupsByComponent;
    std::vector<std::unique_ptr<EntityIndex>> _indexByComponent;
    std::uint64_t _changeCount = 0;
};

/// A context of `TEntity`, an `EntityOf<List>` or a class derived from one.
template <class TEntity>
class ContextOf : public Context {
public:
    using List = typename TEntity::ComponentTypes;
    using EntityList = std::vector<TEntity*>;

    explicit ContextOf(std::string name) : Context(std::move(name), List::ComponentNames()) {}

    TEntity* CreateEntity() {
        auto entity = std::make_unique<TEntity>(*this, NextCreationIndex());
        TEntity* created = entity.get();
        Adopt(std::move(entity));
        return created;
    }

    /// A snapshot of the entities that have all the components, in the order in which they got the first one.
    template <class T, class... Others>
    EntityList With() const {
        return With<T, Others...>([](const TEntity&) { return true; });
    }

    /// The same snapshot, narrowed by a test of `const TEntity&`.
    template <class T, class... Others, class Predicate>
    EntityList With(Predicate passes) const {
        EntityList entities;
        entities.reserve(Members<T>().size());
        for (Entity* member : Members<T>()) {
            auto* entity = static_cast<TEntity*>(member);
            if (entity->template Has<Others...>() && passes(std::as_const(*entity))) entities.push_back(entity);
        }
        return entities;
    }

    /// A snapshot of the matcher's group.
    EntityList GetEntities(const Matcher& matcher) { return Typed(GetGroup(matcher)->Members()); }

    template <class T>
    int Count() const {
        return static_cast<int>(Members<T>().size());
    }

    template <class T>
    bool Any() const {
        return !Members<T>().empty();
    }

    /// The one entity that carries a unique component, or null.
    template <class T>
    TEntity* UniqueEntity() const {
        return static_cast<TEntity*>(GroupOf(List::template IndexOf<T>).SingleEntity());
    }

    /// The unique component; throws when no entity carries it.
    template <class T>
    T& Unique() const {
        return RequireUniqueEntity<T>().template Get<T>();
    }

    /// Creates the entity of a unique component; throws when there is one already.
    template <class T, class... Fields>
    TEntity* SetUnique(Fields&&... fields) {
        if (Any<T>()) {
            ThrowSecondUnique(List::template IndexOf<T>);
        }
        return ReplaceUnique<T>(std::forward<Fields>(fields)...);
    }

    template <class T, class... Fields>
    TEntity* ReplaceUnique(Fields&&... fields) {
        TEntity* entity = Any<T>() ? UniqueEntity<T>() : CreateEntity();
        entity->template Replace<T>(std::forward<Fields>(fields)...);
        return entity;
    }

    /// Destroys the entity of a unique component, with everything else on it.
    template <class T>
    void RemoveUnique() {
        RequireUniqueEntity<T>().Destroy();
    }

protected:
    static EntityList Typed(std::span<Entity* const> members) {
        EntityList entities;
        entities.reserve(members.size());
        for (Entity* member : members) {
            entities.push_back(static_cast<TEntity*>(member));
        }
        return entities;
    }

private:
    template <class T>
    const std::vector<Entity*>& Members() const {
        return GroupOf(List::template IndexOf<T>).Members();
    }

    template <class T>
    TEntity& RequireUniqueEntity() const {
        TEntity* entity = UniqueEntity<T>();
        if (!entity) {
            ThrowNoUnique(List::template IndexOf<T>);
        }
        return *entity;
    }
};

}  // namespace hv::ecs
