#pragma once

#include "framework/context/Manager.hpp"
#include "framework/injection/TypeProvider.hpp"
#include "framework/tasks/ITimer.hpp"

namespace hv {

class TickManager final : public ITick {
public:
    void Tick() override { TICK.Invoke(); }
    void PostTick() override { POST_TICK.Invoke(); }
    void FixedTick() override { Fixed_TICK.Invoke(); }
};

/// Keeps a scalable time over a beat, from its construction on. While it is disabled the times go on, but `TICK`
/// and `ONE_SECOND_TICK` are withheld. The game has one, and each level's board has another.
class TimerManager final : public IBehaviour, public ITimer {
public:
    using Constructor = ConstructorDescription<ITick>;

    explicit TimerManager(ITick& parent);

    /// In seconds.
    double Time() const { return _time; }
    double UnscaladeTime() const { return _unscaledTime; }
    float DeltaTime() const { return _deltaTime; }

    float TimeScale() const { return _scaleTime; }
    /// Never below 0.
    void SetTimeScale(float scale);

    /// Detaches it from the beat.
    void Dispose() override { _subscriptions.Renew(); }

    OneListener<> FIXED_TICK;

private:
    void OnTick();

    Lifeline _subscriptions;
    int64_t _lastMilliseconds;
    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _scaleTime = 1;
};

}  // namespace hv
