#pragma once

#include "contracts/events/IEventManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The event that replays levels for players who have passed them all.
class IRoyalRushManager : public virtual IEventManager,
                          public virtual persistence::ISavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsRoyalRushGame() const = 0;
    virtual bool NeedToShowAlternativeUI() const = 0;
    /// The step of the event, from 0, and the regular level that it stands for.
    virtual int LevelIndex() const = 0;
    /// For testers: the event's step to play next.
    virtual void SetLevelIndex(int index) = 0;
    virtual int RealLevelIndex() const = 0;
    virtual bool IsPendingEventRewards() const = 0;
    virtual int RewardCount() const = 0;
    /// The stars of the current run, and the tickets that the last run cashed in.
    virtual int StarsCount() const = 0;
    virtual int TicketsCashed() const = 0;
    /// The player's group and place in the event's leaderboard, and the event's id.
    virtual int GroupID() const = 0;
    virtual int LeaderboradPlace() const = 0;
    virtual int64_t EventId() const = 0;
    virtual int LeaderBoardPlaceCashed() const = 0;

    bool HasSeenFirstWinIntro = false;
    bool HasSeenStart = false;
    bool HasSeenResults = false;
    bool IsNeedToAnimateProgressIcon = false;
};

}  // namespace hv::events
