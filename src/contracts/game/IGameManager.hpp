#pragma once

#include <cstdint>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::game {

/// The game's general state and its clock.
class IGameManager : public virtual persistence::ISavableManager,
                     public virtual IEarlyInitializeManager,
                     public virtual IInitializeManager {
public:
    /// Takes the time stamp as the current time and keeps it running.
    virtual void SetServerTime(int64_t time) = 0;
    /// Whether the safe area is at least 40 pixels lower than the screen.
    virtual bool HasNotch() const = 0;

    void RaiseOnZirur2PendingToStart() { OnZirur2PendingToStart.Invoke(); }

    /// A level is about to be entered.
    OneListener<> OnZirur2PendingToStart;
};

}  // namespace hv::game
