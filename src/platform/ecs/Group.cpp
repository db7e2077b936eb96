#include "platform/ecs/Group.hpp"

#include <algorithm>

#include "platform/ecs/Collector.hpp"
#include "platform/ecs/Entity.hpp"

namespace hv::ecs {

Entity* Group::SingleEntity() const {
    if (_members.size() > 1) {
        throw EntityError("Expected a single entity, found " + _members[0]->ToString() + " and " +
                          _members[1]->ToString() + ".");
    }
    return _members.empty() ? nullptr : _members.front();
}

void Group::Update(Entity& entity, const ComponentSet& before) {
    const bool wasMember = _matcher.Matches(before);
    const bool isMember = _matcher.Matches(entity.Components());
    if (isMember && !wasMember) {
        _members.push_back(&entity);
    } else if (wasMember && !isMember) {
        std::erase(_members, &entity);
    }

    // A member that stays one counts as removed and added again.
    for (const Watcher& watcher : _watchers) {
        const bool firesAsAdded = isMember && watcher.event != GroupEvent::Removed;
        const bool firesAsRemoved = wasMember && watcher.event != GroupEvent::Added;
        if (firesAsAdded || firesAsRemoved) {
            watcher.collector->Collect(entity);
        }
    }
}

void Group::Watch(Collector& collector, GroupEvent event) { _watchers.push_back({&collector, event}); }

void Group::Unwatch(const Collector& collector) {
    std::erase_if(_watchers, [&](const Watcher& watcher) { return watcher.collector == &collector; });
}

void Group::Clear() {
    _members.clear();
    for (const Watcher& watcher : _watchers) {
        watcher.collector->Clear();
    }
}

}  // namespace hv::ecs
