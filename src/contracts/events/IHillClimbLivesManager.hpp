#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::events {

/// The separate lives of the Hill Climb event. Its manager also starts up as the world map's lives do.
class IHillClimbLivesManager : public virtual persistence::ISavableManager {
public:
    virtual int LivesCount() const = 0;
    virtual bool IsNoLives() const = 0;
    virtual bool IsFullLives() const = 0;
    virtual TimeSpan ReceiveNewLifeTimeLeft() const = 0;
    virtual void AddLives(int addCount) = 0;
    virtual void RecalculateLivesCount() = 0;
    virtual int MaxLivesCount() const = 0;
    /// Marks the lives for a refill at the next start, and raises OnChange.
    virtual void ResetEvent() = 0;

    OneListener<> OnTimerChange;
};

}  // namespace hv::events
