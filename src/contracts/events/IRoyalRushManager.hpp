#pragma once

#include <optional>
#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The event that replays levels for players who have passed them all.
class IRoyalRushManager : public virtual IEventManager,
                          public virtual persistence::ISavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager {
public:
    virtual int EventActiveForAnalytics() const = 0;
    virtual bool IsRoyalRushGame() const = 0;
    virtual bool NeedToShowAlternativeUI() const = 0;
    /// The step of the event, from 0, and the regular level that it stands for.
    virtual int LevelIndex() const = 0;
    /// For testers: the event's step to play next.
    virtual void SetLevelIndex(int index) = 0;
    virtual int RealLevelIndex() const = 0;
    virtual bool IsPendingEventRewards() const = 0;
    virtual int64_t PendingRewardEventId() const = 0;
    /// The points of a won step.
    virtual int RewardCount() const = 0;
    /// The running event is announced (map levels are still open), or its start is to be shown.
    virtual bool NeedShowAnnounce() const = 0;
    virtual bool NeedShowStart() const = 0;
    /// The own points, and the points that were last known.
    virtual int StarsCount() const = 0;
    virtual int TicketsCashed() const = 0;
    virtual int Members() const = 0;
    /// The player's group and place in the event's leaderboard, and the event's id.
    virtual int GroupID() const = 0;
    virtual int LeaderboradPlace() const = 0;
    virtual int64_t EventId() const = 0;
    virtual int LeaderBoardPlaceCashed() const = 0;
    /// The group's rows ordered by place, absent until one arrives.
    virtual const std::optional<std::vector<persistence::RoyalRushPlayerDTO>>& Leaderboard() const = 0;
    /// The prize of a place, or none.
    virtual std::optional<std::vector<persistence::RewardItem>> PositionPrize(int position) const = 0;
    /// The prize of the own place, or none.
    virtual std::optional<std::vector<persistence::RewardItem>> Rewards() const = 0;
    virtual rewards::ChestType ChestType() const = 0;
    /// The chest picture of a place, none when the place has no prize.
    virtual shell::AsyncSpritePtr GetChestIcon(int position) const = 0;
    virtual void DispatchReward() = 0;
    virtual void TryGetLeaderboards() = 0;

    bool HasSeenFirstWinIntro = false;
    bool HasSeenStartupIntro = false;
    bool HasSeenStart = false;
    bool HasSeenResults = false;
    bool IsNeedToAnimateProgressIcon = false;
};

}  // namespace hv::events
