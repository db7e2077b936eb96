#pragma once

#include <vector>

#include "platform/ecs/Collector.hpp"

namespace hv::ecs {

/// One step of a pipeline: initialised once, updated every frame, cleaned up at tear-down.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Initialize() {}
    virtual void Update() {}
    virtual void Cleanup() {}

    /// Makes a reactive system stop collecting and forget what it has collected.
    virtual void Deactivate() {}
};

/// Acts on the entities that changed since it last ran. `Base` is `System` or a class derived from it.
template <class TEntity, class Base = System>
class ReactiveSystem : public Base {
public:
    /// Starts collecting. It is a step of its own because a constructor cannot reach `GetTrigger`.
    void Activate(Context& context) { _collector.Activate(context, GetTrigger()); }

    void Deactivate() final {
        _collector.Deactivate();
        _collector.Clear();
    }

    void Update() final {
        if (_collector.Collected().empty()) {
            return;
        }
        _batch.clear();
        for (Entity* collected : _collector.Collected()) {
            auto* entity = static_cast<TEntity*>(collected);
            if (Filter(*entity)) {
                _batch.push_back(entity);
            }
        }
        _collector.Clear();
        if (!_batch.empty()) {
            Execute(_batch);
        }
    }

protected:
    virtual Triggers GetTrigger() const = 0;

    /// Tested when the system runs, not when the entity was collected.
    virtual bool Filter(const TEntity& /*entity*/) const { return true; }

    /// Never called with an empty list. What it changes is collected for the next run.
    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

private:
    Collector _collector;
    std::vector<TEntity*> _batch;
};

}  // namespace hv::ecs
