#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Matcher.hpp"

namespace hv::ecs {

class Context;
class Entity;
class Group;

/// Gathers the entities on which a trigger fired, each once and in the order of its first firing.
class Collector {
public:
    Collector() = default;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    /// Starts to watch the triggers, in place of those watched so far.
    void Activate(Context& context, const Triggers& triggers);

    /// Stops watching. What was gathered stays.
    void Deactivate();

    void Collect(Entity& entity);
    void Clear();
    const std::vector<Entity*>& Collected() const { return _collected; }

private:
    std::vector<std::shared_ptr<Group>> _groups;
    std::vector<Entity*> _collected;
};

}  // namespace hv::ecs
