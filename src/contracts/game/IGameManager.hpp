#pragma once

#include <cstdint>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/Locations.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::game {

/// The game's general state and its clock.
class IGameManager : public virtual persistence::ISavableManager,
                     public virtual IEarlyInitializeManager,
                     public virtual IInitializeManager {
public:
    /// Takes the time stamp as the current time and keeps it running.
    virtual void SetServerTime(int64_t time) = 0;
    /// Asks the server for it.
    virtual void GetServerTime() = 0;
    virtual bool ServerTimeRecieved() const = 0;

    /// A window is open or the map is not at rest, so HUD buttons ignore taps.
    virtual bool StateIsBusy() const = 0;
    /// What the build says about itself; null until the early start has read it.
    virtual const persistence::AppDataDTO* AppData() const = 0;
    /// The number of level points of all episodes.
    virtual int MaxLevelInGame() const = 0;

    /// True while the first session's reward is still due.
    virtual bool IsFirstRewardDispatched() const = 0;
    virtual void SetIsFirstRewardDispatched(bool isDue) = 0;
    /// Where a timed event is available.
    virtual const std::vector<services::Locations>& EventsAvailabilities() const = 0;
    virtual void AddEventAvailability(services::Locations location) = 0;
    virtual void RemoveEventAvailability(services::Locations location) = 0;

    /// Whether the safe area is at least 40 pixels lower than the screen.
    virtual bool HasNotch() const = 0;

    void RaiseOnZirur2PendingToStart() { OnZirur2PendingToStart.Invoke(); }

    /// A level is about to be entered.
    OneListener<> OnZirur2PendingToStart;
    OneListener<> OnServerTimeRecieve;
};

}  // namespace hv::game
