#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace hv::ecs {

class Entity;

/// Finds entities by a key made from one of their components. It follows additions, replacements and removals, but
/// not writes through a reference.
class EntityIndex {
public:
    using Key = std::uint64_t;
    using KeyFunction = Key (*)(const void* component);

    /// A primary index refuses a second entity under one key.
    enum class Kind { Plain, Primary };

    EntityIndex(std::string name, Kind kind, KeyFunction keyOf);

    /// In the order in which they took the key. Valid until the indexed component of any entity changes.
    std::span<Entity* const> Find(Key key) const;

    /// Throws when the entity may not take the key of this component.
    void Check(const Entity& entity, const void* component) const;

    /// Files the entity under the component's key, or drops it when there is no component.
    void Update(Entity& entity, const void* component);

    void Clear();

private:
    std::string _name;
    Kind _kind;
    KeyFunction _keyOf;
    std::unordered_map<Key, std::vector<Entity*>> _entities;
    std::unordered_map<const Entity*, Key> _keys;
};

}  // namespace hv::ecs
