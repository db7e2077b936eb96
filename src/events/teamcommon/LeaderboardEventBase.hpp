#pragma once

#include <cstdint>
#include <set>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/services/Locations.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameManager;
}
namespace hv::services {
class IAnalyticManager;
}

namespace hv::events {

/// What the team tournament and the royal rush keep alike: the event that runs and until when, the points still to
/// send, the ended event whose prize waits, the events whose prize was granted here, the event's place among the
/// events available to the player, and the planned asks for the next event and for fresh standings.
class LeaderboardEventBase : public virtual Injectable, public Tracked {
public:
    bool IsExpired() const { return Now() >= _eventExpireTS; }
    int TicketsToReport() const { return _ticketsToReport; }

protected:
    /// A refresh of the standings comes at most this many seconds after the last.
    static constexpr int64_t RefreshSeconds = 60;

    LeaderboardEventBase(services::Locations location, KestruneEvents analyticsEvent,
                         economy::ProductMovementDTO::TriggerSourceId rewardSource)
        : _location(location), _analyticsEvent(analyticsEvent), _rewardSource(rewardSource) {}

    static int64_t Now();
    static void Abort(TaskPtr& task);

    /// Asks the server which event runs; the planned tasks call it.
    virtual void RequestActivity() = 0;
    virtual void TryAddTicketsToServer() = 0;
    virtual void ResetEvent() = 0;
    virtual void RaiseOnChange() = 0;

    bool IsGranted(int64_t eventId) const { return _grantedRewardEventIds.contains(eventId); }
    /// Lists the event among those available, once, and tells the analytics.
    void MarkAvailable();
    void RemoveAvailability();
    /// Plans the ask for the next event at the end of this one.
    void ScheduleRequestActivity();
    /// Plans the next refresh in `task`, within a minute and no later than the event's end.
    void ScheduleRefresh(TaskPtr& task);
    /// Puts the prize of `eventId` into the inventory, unless it was granted before, and tells the analytics.
    void GrantReward(int64_t eventId, const std::vector<persistence::RewardItem>& prize);
    /// The prize of `eventId` is settled: handed out here even when the server's mark failed, since the id is
    /// remembered and the mark is sent again whenever the server still lists it. With a new event known, it starts.
    void SettleReward(int64_t eventId, bool hasNewEvent);
    void OnNetworkStateChangedCallback(bool isConnected);

    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};

    int64_t _eventId = 0;
    int64_t _eventExpireTS = 0;
    int64_t _pendingRewardEventId = 0;
    int _ticketsToReport = 0;
    /// Events whose prize was granted, so that none is granted twice when the server's mark was lost.
    std::set<int64_t> _grantedRewardEventIds;

private:
    services::Locations _location;
    KestruneEvents _analyticsEvent;
    economy::ProductMovementDTO::TriggerSourceId _rewardSource;
    TaskPtr _activityTask;
};

}  // namespace hv::events
