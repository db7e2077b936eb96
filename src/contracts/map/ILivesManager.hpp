#pragma once

#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::map {

/// The player's lives: a stock up to a maximum that regenerates one life an interval, and unlimited lives for a time.
/// Every change of the stock is reported to the server at once.
class ILivesManager : public virtual persistence::ISavableManager, public virtual level::ILoseWarningManager {
public:
    virtual int LivesCount() const = 0;
    virtual DateTime NewLifeReceiveTime() const = 0;
    virtual DateTime UnlimitedLivesEndTime() const = 0;
    virtual TimeSpan ReceiveNewLifeTimeLeft() const = 0;
    virtual TimeSpan UnlimitedLivesTimeLeft() const = 0;
    virtual bool IsNoLives() const = 0;
    virtual bool IsFullLives() const = 0;
    virtual bool IsUnlimitedLives() const = 0;
    /// Takes no life while lives are unlimited.
    virtual void AddLives(int addCount) = 0;
    virtual void AddUnlimLives(int seconds) = 0;
    /// Replaces the state by the server's figures: seconds until full lives, and of unlimited lives.
    virtual void UpdateData(int lastLifeRegenerationSecondsLeft, int unlimLivesSecondsLeft) = 0;
    /// Catches up with the clock after a pause or a closed game.
    virtual void RecalculateLivesCount() = 0;
    virtual int MaxLivesCount() const = 0;

    /// Raised every second, after OnChange.
    OneListener<> OnTimerChange;
};

}  // namespace hv::map
