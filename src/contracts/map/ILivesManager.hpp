#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::map {

/// The player's lives.
class ILivesManager : public virtual persistence::ISavableManager {
public:
    virtual int LivesCount() const = 0;
    virtual void AddLives(int addCount) = 0;
    virtual void AddUnlimLives(int seconds) = 0;
    virtual void RecalculateLivesCount() = 0;
    virtual DateTime NewLifeReceiveTime() const = 0;
    virtual TimeSpan UnlimitedLivesTimeLeft() const = 0;
    /// Replaces the state by the server's figures.
    virtual void UpdateData(int lastLifeRegenerationSecondsLeft, int unlimLivesSecondsLeft) = 0;
};

}  // namespace hv::map
