#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/ecs/Matcher.hpp"

namespace hv::ecs {

class Context;

/// Misuse of an entity, a context or an index. The call that throws it has changed nothing.
class EntityError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The part of an entity that does not depend on the component types. It lives until its context is reset, also
/// after `Destroy`, and is never handed out again, so a plain pointer to it is safe for that long.
class Entity {
public:
    Entity(Context& context, int creationIndex) : _context(context), _creationIndex(creationIndex) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    int CreationIndex() const { return _creationIndex; }
    bool IsEnabled() const { return _isEnabled; }
    const ComponentSet& Components() const { return _components; }

    void RemoveAllComponents();

    /// Removes every component and disables the entity for good.
    void Destroy();

    /// For example "Entity_12(Cell, Color)".
    std::string ToString() const;

protected:
    /// Throws unless `value` may be stored in the slot.
    void CheckWrite(std::size_t index, const void* value, bool mayReplace) const;

    /// Tells groups and indices that the slot has just been written.
    void Commit(std::size_t index, const void* value);

    void RemoveAt(std::size_t index);
    [[noreturn]] void ThrowAbsent(std::size_t index) const;

    ComponentSet _components;

private:
    Context& _context;
    int _creationIndex;
    bool _isEnabled = true;
};

/// An entity with one slot for each type of `List`. Components are aggregates; an empty one is a flag.
///
/// A slot's storage is reused by `Replace` and outlasts `Remove`: a reference from `Get` never dangles, but it shows
/// the new value after a replacement. Writing through that reference notifies nobody.
template <class List>
class EntityOf : public Entity {
public:
    using ComponentTypes = List;
    using Entity::Entity;

    /// Whether the entity has every one of the components.
    template <class... Ts>
    bool Has() const {
        return (_components.Contains(List::template IndexOf<Ts>) && ...);
    }

    template <class... Ts>
    bool HasAny() const {
        return (_components.Contains(List::template IndexOf<Ts>) || ...);
    }

    /// The component, or null.
    template <class T>
    T* Find() const {
        static_assert(!std::is_empty_v<T>, "A flag has no value: use Has.");
        return Has<T>() ? static_cast<T*>(_slots[List::template IndexOf<T>].get()) : nullptr;
    }

    /// The component; throws when it is absent.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) {
            ThrowAbsent(List::template IndexOf<T>);
        }
        return *component;
    }

    /// Adds the component made from its fields in order; throws when it is present.
    template <class T, class... Fields>
    void Add(Fields&&... fields) {
        Write(T{std::forward<Fields>(fields)...}, false);
    }

    /// Adds or overwrites the component. Collectors fire even when the value is the same.
    template <class T, class... Fields>
    void Replace(Fields&&... fields) {
        Write(T{std::forward<Fields>(fields)...}, true);
    }

    /// Throws when the component is absent.
    template <class T>
    void Remove() {
        RemoveAt(List::template IndexOf<T>);
    }

    template <class... Ts>
    void RemoveIfPresent() {
        ((Has<Ts>() ? Remove<Ts>() : void()), ...);
    }

    /// Raises or clears a flag; setting it to what it is does nothing.
    template <class T>
    void Set(bool value) {
        static_assert(std::is_empty_v<T>, "Only a flag can be set: use Replace.");
        if (!value) {
            RemoveIfPresent<T>();
        } else if (!Has<T>()) {
            Add<T>();
        }
    }

private:
    struct Deleter {
        void (*destroy)(void*) = nullptr;
        void operator()(void* component) const { destroy(component); }
    };
    using Slot = std::unique_ptr<void, Deleter>;

    template <class T>
    void Write(T value, bool mayReplace) {
        constexpr std::size_t index = List::template IndexOf<T>;
        CheckWrite(index, &value, mayReplace);
        Slot& slot = _slots[index];
        if constexpr (!std::is_empty_v<T>) {
            if (slot) {
                *static_cast<T*>(slot.get()) = std::move(value);
            } else {
                slot = Slot(new T(std::move(value)), {[](void* component) { delete static_cast<T*>(component); }});
            }
        }
        Commit(index, slot.get());
    }

    std::array<Slot, List::TotalComponents> _slots;
};

}  // namespace hv::ecs
