#pragma once

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "game/pending/InactiveParts.hpp"

// No event is running.
namespace hv::events {

class InactiveTopTeamManager final : public ITopTeamManager,
                                     public game::NoEvent,
                                     public game::NoSave,
                                     public game::NoEarlyInit,
                                     public game::NoInit,
                                     public game::NoIcon {
public:
    int EventActiveForAnalytics() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
};

class InactiveRoyalRushManager final : public IRoyalRushManager,
                                       public game::NoEvent,
                                       public game::NoSave,
                                       public game::NoEarlyInit,
                                       public game::NoInit,
                                       public game::NoIcon {
public:
    bool IsRoyalRushGame() const override { return false; }
    bool NeedToShowAlternativeUI() const override { return false; }
    int LevelIndex() const override { return 0; }
    void SetLevelIndex(int) override {}
    int RealLevelIndex() const override { return 0; }
    bool IsPendingEventRewards() const override { return false; }
    int RewardCount() const override { return 0; }
    int StarsCount() const override { return 0; }
    int TicketsCashed() const override { return 0; }
    int GroupID() const override { return 0; }
    int LeaderboradPlace() const override { return 0; }
    int64_t EventId() const override { return 0; }
    int LeaderBoardPlaceCashed() const override { return 0; }
};

}  // namespace hv::events
