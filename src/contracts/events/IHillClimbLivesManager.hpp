#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::events {

/// The separate lives of the Hill Climb event.
class IHillClimbLivesManager : public virtual persistence::ISavableManager,
                               public virtual game::IEarlyInitializeManager,
                               public virtual game::IInitializeManager {
public:
    virtual int LivesCount() const = 0;
    virtual bool IsNoLives() const = 0;
    virtual bool IsFullLives() const = 0;
    virtual TimeSpan ReceiveNewLifeTimeLeft() const = 0;
    virtual void AddLives(int addCount) = 0;
    virtual void RecalculateLivesCount() = 0;

    OneListener<> OnTimerChange;
};

}  // namespace hv::events
