/*
 * Signs a collector up with the group of each trigger, and gathers the entities passed to
 * `Collect`. The destructor signs off, so that no group goes on watching for a collector that is
 * gone.
 */
#include "platform/ecs/Collector.hpp"

#include <algorithm>

#include "platform/ecs/Context.hpp"
#include "platform/ecs/Group.hpp"

namespace hv::ecs {

Collector::~Collector() { Deactivate(); }

void Collector::Activate(Context& context, const Triggers& triggers) {
    Deactivate();
    for (const Trigger& trigger : triggers) {
        // Triggers with equal matchers get the same group, which then stands in `_groups` more
        // than once.
        _groups.push_back(context.GetGroup(trigger.Selection));
        _groups.back()->Watch(*this, trigger.Event);
    }
}

void Collector::Deactivate() {
    for (const auto& group : _groups) {
        group->Unwatch(*this);
    }
    _groups.clear();
}

void Collector::Collect(Entity& entity) {
    // A linear search: it keeps the order, but its cost grows until the next `Clear`.
    if (std::ranges::find(_collected, &entity) == _collected.end()) {
        _collected.push_back(&entity);
    }
}

void Collector::Clear() { _collected.clear(); }

}  // namespace hv::ecs
