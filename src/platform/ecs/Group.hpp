#pragma once

#include <vector>

#include "platform/ecs/Matcher.hpp"

namespace hv::ecs {

class Collector;
class Entity;

/// The live set of the entities that a matcher selects, in the order in which they joined.
class Group {
public:
    explicit Group(const Matcher& matcher) : _matcher(matcher) {}

    const Matcher& Selection() const { return _matcher; }
    const std::vector<Entity*>& Members() const { return _members; }
    bool IsWatched() const { return !_watchers.empty(); }

    /// Null when the group is empty; throws when it holds more than one entity.
    Entity* SingleEntity() const;

    /// Follows a change of one of the matcher's components; `before` is what the entity had until then.
    void Update(Entity& entity, const ComponentSet& before);

    void Watch(Collector& collector, GroupEvent event);
    void Unwatch(const Collector& collector);

    /// Forgets the members, here and in the watching collectors, without any notice.
    void Clear();

private:
    friend class Context;

    struct Watcher {
        Collector* collector;
        GroupEvent event;
    };

    Matcher _matcher;
    std::vector<Entity*> _members;
    std::vector<Watcher> _watchers;
};

}  // namespace hv::ecs
