#pragma once

#include "engine/elements/ElementSystems.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {

class TimerService;

/// The Idle role: elements stir at a steady interval while the player does nothing. Every tap restarts the wait.
class IdleSystem : public ElementSystem {
protected:
    IdleSystem(ElementTypes type, double delay) : ElementSystem(type), _delay(delay) {}

    virtual void PlayIdle() = 0;

    /// Not the game's, so that how long the player thinks has no effect on what falls.
    RandomStream _random;

private:
    Triggers GetTrigger() const final { return {Added<TouchItemComponent>()}; }
    void Execute(const Entities&) final { Postpone(); }
    void Initialize() final;
    void Cleanup() final;

    void OnTick();
    void Postpone();

    Inject<TimerService> _timer{this};
    double _delay;
    double _nextTime = 0;
};

}  // namespace hv::engine
