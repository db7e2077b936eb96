#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/services/Locations.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/log/DebugLogger.hpp"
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
namespace hv::persistence {
class IOutbox;
class IRuntimeSaveManager;
struct OutboxEntry;
}  // namespace hv::persistence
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
    /// A refresh of the standings comes at most this many seconds after the last, while the server answers.
    static constexpr int64_t RefreshSeconds = 60;
    /// After a failed ask, the wait doubles up to this; a connection that comes back asks at once.
    static constexpr int64_t RefreshSecondsAfterFailures = int64_t{16} * 60;

    /// `markKind` is the outbox's kind of the event's marks of a prize handed out, such as "prize.topteam".
    LeaderboardEventBase(services::Locations location, KestruneEvents analyticsEvent,
                         economy::ProductMovementDTO::TriggerSourceId rewardSource, const char* markKind)
        : _location(location), _analyticsEvent(analyticsEvent), _rewardSource(rewardSource), _markKind(markKind) {}

    static int64_t Now();
    static void Abort(TaskPtr& task);

    /// Asks the server which event runs; the planned tasks call it.
    virtual void RequestActivity() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsActive() const = 0;
    virtual void TryGetLeaderboards() = 0;
    virtual void TryAddTicketsToServer() = 0;
    virtual void ResetEvent() = 0;
    virtual void RaiseOnChange() = 0;
    /// Sends the server's mark that the prize of `eventId` was handed out, under `requestId`; `done` hears whether the
    /// server answered, with the mark or a refusal. A mark already on its way may drop it, `done` and all.
    virtual void SendMark(int64_t eventId, const std::string& requestId, std::function<void(bool isAnswered)> done) = 0;

    /// The start of asking for activity that both events share: the log line, nothing for an event that is not
    /// available or that runs on (one that runs gets fresh standings and sends its points), and for an ended event
    /// whose prize waits only its standings. True when the event is over with nothing waiting, so that the caller asks
    /// the server what follows.
    bool IsOverWithNothingPending(std::string_view logName, LogTags tag);

    bool IsGranted(int64_t eventId) const { return _grantedRewardEventIds.contains(eventId); }
    /// Lists the event among those available, once, and tells the analytics.
    void MarkAvailable();
    void RemoveAvailability();
    /// Plans the ask for the next event at the end of this one.
    void ScheduleRequestActivity();
    /// Plans the next refresh in `task`, no later than the event's end: within a minute after standings came
    /// (`isAnswered`), and twice as long after each ask in a row that got none.
    void ScheduleRefresh(TaskPtr& task, bool isAnswered);
    /// Puts the prize of `eventId` into the inventory, unless it was granted before, and tells the analytics.
    void GrantReward(int64_t eventId, const std::vector<persistence::RewardItem>& prize);
    /// The server's mark that the prize of `eventId` was handed out, through the outbox: kept in the save (with the
    /// prize, when `GrantReward` granted it just before) and sent once that is on the disk, so that a game ended
    /// between the two never leaves a prize that the server has marked and the device has lost; sent again under its
    /// first id at the next start when no answer came. `settled` runs once the request has ended, answered or not.
    void PostMark(int64_t eventId, std::function<void()> settled = {});
    /// Sends again the marks that an earlier run left waiting; the manager's `Init` calls it. The mark of the pending
    /// event, which that run settled with a prize or with none, ends it once it has been sent, as the claim's does.
    void ResumeMarks();
    /// The prize of `eventId` is settled: handed out here even when the server's mark failed, since the id is
    /// remembered and the mark is sent again whenever the server still lists it. With a new event known, it starts.
    void SettleReward(int64_t eventId, bool hasNewEvent);
    void OnNetworkStateChangedCallback(bool isConnected);

    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<persistence::IRuntimeSaveManager> _save{this};
    Inject<persistence::IOutbox> _outbox{this};

    int64_t _eventId = 0;
    int64_t _eventExpireTS = 0;
    int64_t _pendingRewardEventId = 0;
    int _ticketsToReport = 0;
    /// Events whose prize was granted, so that none is granted twice when the server's mark was lost.
    std::set<int64_t> _grantedRewardEventIds;

private:
    void SendMarkEntry(const persistence::OutboxEntry& entry, const std::function<void()>& settled);

    services::Locations _location;
    KestruneEvents _analyticsEvent;
    economy::ProductMovementDTO::TriggerSourceId _rewardSource;
    const char* _markKind;
    TaskPtr _activityTask;
    int _failedRefreshes = 0;
};

}  // namespace hv::events
