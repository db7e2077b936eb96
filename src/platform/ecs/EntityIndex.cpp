#include "platform/ecs/EntityIndex.hpp"

#include <fmt/format.h>

#include "platform/ecs/Entity.hpp"

namespace hv::ecs {

EntityIndex::EntityIndex(std::string name, Kind kind, KeyFunction keyOf)
    : _name(std::move(name)), _kind(kind), _keyOf(keyOf) {}

std::span<Entity* const> EntityIndex::Find(Key key) const {
    const auto found = _entities.find(key);
    return found == _entities.end() ? std::span<Entity* const>() : found->second;
}

void EntityIndex::Check(const Entity& entity, const void* component) const {
    if (_kind != Kind::Primary) {
        return;
    }
    const auto holders = Find(_keyOf(component));
    if (!holders.empty() && holders.front() != &entity) {
        throw EntityError(
            fmt::format("{} cannot take the {} that {} holds.", entity.ToString(), _name, holders.front()->ToString()));
    }
}

void EntityIndex::Update(Entity& entity, const void* component) {
    if (const auto filed = _keys.find(&entity); filed != _keys.end()) {
        std::erase(_entities[filed->second], &entity);
        _keys.erase(filed);
    }
    if (component) {
        const Key key = _keyOf(component);
        _keys.emplace(&entity, key);
        _entities[key].push_back(&entity);
    }
}

void EntityIndex::Clear() {
    _entities.clear();
    _keys.clear();
}

}  // namespace hv::ecs
