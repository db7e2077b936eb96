/*
 * Changes an entity's component set and reports each change to its context. A write has two
 * halves: `CheckWrite` throws while nothing has changed yet, and `Commit` then enters the
 * component and reports it. Destroying an entity empties and disables it, but its memory stays
 * with the context.
 */
#include "platform/ecs/Entity.hpp"

#include <fmt/format.h>

#include "platform/ecs/Context.hpp"

namespace hv::ecs {

void Entity::RemoveAllComponents() {
    // Ends once the set is empty, not at a fixed slot. Each removal is reported singly: slots 1
    // and 4 go from {1, 4} to {4} to {}.
    for (std::size_t index = 0; !_components.IsEmpty(); ++index) {
        if (_components.Contains(index)) {
            RemoveAt(index);
        }
    }
}

void Entity::Destroy() {
    RemoveAllComponents();
    _isEnabled = false;
}

std::string Entity::ToString() const {
    std::string names;
    for (std::size_t index = 0; index < MaxComponents; ++index) {
        if (_components.Contains(index)) {
            names += names.empty() ? "" : ", ";
            names += _context.ComponentName(index);
        }
    }
    // Gives, for example, "Entity_3(Position, Score)", in slot order, or "Entity_3()" without
    // components.
    return fmt::format("Entity_{}({})", _creationIndex, names);
}

void Entity::CheckWrite(std::size_t index, const void* value, bool mayReplace) const {
    if (!_isEnabled) {
        throw EntityError(
            fmt::format("Cannot give {} to {}: it is destroyed.", _context.ComponentName(index), ToString()));
    }
    if (!mayReplace && _components.Contains(index)) {
        throw EntityError(fmt::format("{} already has {}.", ToString(), _context.ComponentName(index)));
    }
    _context.CheckKey(*this, index, value);
}

void Entity::Commit(std::size_t index, const void* value) {
    // Copied before the insertion. When the component was there already, `before` equals the new
    // set, which marks a replacement.
    const ComponentSet before = _components;
    _components.Insert(index);
    _context.OnComponentChanged(*this, index, before, value);
}

void Entity::RemoveAt(std::size_t index) {
    if (!_components.Contains(index)) {
        ThrowAbsent(index);
    }
    const ComponentSet before = _components;
    _components.Erase(index);
    _context.OnComponentChanged(*this, index, before, nullptr);
}

void Entity::ThrowAbsent(std::size_t index) const {
    throw EntityError(fmt::format("{} has no {}.", ToString(), _context.ComponentName(index)));
}

}  // namespace hv::ecs
