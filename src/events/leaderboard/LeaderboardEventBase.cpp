#include "events/leaderboard/LeaderboardEventBase.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::events {

int64_t LeaderboardEventBase::Now() { return TimeHelper::UtcTimestamp(); }

void LeaderboardEventBase::Abort(TaskPtr& task) {
    if (task) std::exchange(task, nullptr)->Abort();
}

bool LeaderboardEventBase::IsOverWithNothingPending(std::string_view logName, LogTags tag) {
    DebugLogger::Log(
        fmt::format("{} expired: {}, currentTS: {}, expireTS: {}", logName, IsExpired(), Now(), _eventExpireTS), tag);
    if (!IsAvailable()) return false;
    if (IsActive()) {
        TryGetLeaderboards();
        TryAddTicketsToServer();
        return false;
    }
    if (!IsExpired()) return false;
    if (_pendingRewardEventId != 0) {
        if (_eventId > 0) TryGetLeaderboards();
        return false;
    }
    return true;
}

void LeaderboardEventBase::MarkAvailable() {
    const auto& available = _gameManager->EventsAvailabilities();
    if (std::ranges::find(available, _location) != available.end()) return;
    _gameManager->AddEventAvailability(_location);
    _analyticManager->EventAvailable(_analyticsEvent, std::to_string(_eventId), static_cast<int>(_eventExpireTS));
}

void LeaderboardEventBase::RemoveAvailability() {
    const auto& available = _gameManager->EventsAvailabilities();
    if (std::ranges::find(available, _location) != available.end()) _gameManager->RemoveEventAvailability(_location);
}

void LeaderboardEventBase::ScheduleRequestActivity() {
    Abort(_activityTask);
    if (IsExpired()) return;
    MarkAvailable();
    _activityTask = std::make_shared<PlannedTask>(_eventExpireTS, Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(_activityTask);
}

void LeaderboardEventBase::ScheduleRefresh(TaskPtr& task, bool isAnswered) {
    Abort(task);
    const int64_t now = Now();
    if (now >= _eventExpireTS) return;
    _failedRefreshes = isAnswered ? 0 : std::min(_failedRefreshes + 1, 8);
    const int64_t wait = std::min(RefreshSeconds << _failedRefreshes, RefreshSecondsAfterFailures);
    task = std::make_shared<PlannedTask>(std::min(now + wait, _eventExpireTS),
                                         Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(task);
}

void LeaderboardEventBase::GrantReward(int64_t eventId, const std::vector<persistence::RewardItem>& prize) {
    if (IsGranted(eventId)) return;
    _grantedRewardEventIds.insert(eventId);  // Before the items, so that nothing grants them twice.
    const auto movement = economy::ProductMovementDTO::Rewarded(_rewardSource, std::to_string(eventId));
    for (const persistence::RewardItem& item : prize)
        _inventoryManager->Add(item.Id, item.Quantity, false, movement.Of(item.Id, item.Quantity));
    _analyticManager->RewardCollect(prize, _location, "", economy::AdsPlacementId::None, 0);
    RaiseOnChange();
}

void LeaderboardEventBase::PostMark(int64_t eventId, std::function<void()> settled) {
    _outbox->Post(_markKind, ToJson(std::vector<int64_t>{eventId}),
                  {this, [this, settled = std::move(settled)](const persistence::OutboxEntry& entry) {
                       SendMarkEntry(entry, settled);
                   }});
}

void LeaderboardEventBase::ResumeMarks() {
    _outbox->Resume(_markKind, {this, [this](const persistence::OutboxEntry& entry) {
                                    SendMarkEntry(entry, [this, entry] {
                                        // The end that the ended game settled, with its prize or with none, now
                                        // marked: its event is over here.
                                        const auto eventIds = FromJson<std::vector<int64_t>>(entry.Request);
                                        const int64_t eventId = eventIds.front();
                                        if (_pendingRewardEventId == eventId) SettleReward(eventId, false);
                                    });
                                }});
}

void LeaderboardEventBase::SendMarkEntry(const persistence::OutboxEntry& entry, const std::function<void()>& settled) {
    std::vector<int64_t> eventIds;
    try {
        eventIds = FromJson<std::vector<int64_t>>(entry.Request);
    } catch (const std::exception& error) {
        DebugLogger::LogError(fmt::format("A kept mark of a prize cannot be read and is dropped: {}", error.what()));
    }
    if (eventIds.size() != 1) {
        _outbox->Settle(entry.RequestId);
        return;
    }
    SendMark(eventIds.front(), entry.RequestId, [this, id = entry.RequestId, settled](bool isAnswered) {
        // A mark that got no answer stays for the next start; the server answers its id again with the first answer.
        // An answered one leaves the outbox in the save that ends its event, so that no start plays the end again.
        if (isAnswered) {
            _outbox->Settle(id, settled);
        } else if (settled) {
            settled();
        }
    });
}

void LeaderboardEventBase::SettleReward(int64_t eventId, bool hasNewEvent) {
    _grantedRewardEventIds.insert(eventId);
    _pendingRewardEventId = 0;
    if (hasNewEvent) ResetEvent();
    // The answer that told of the next event may have been cleared by a later ask, as every ask starts afresh: an
    // ended event asks again, which takes up the next one if there is one.
    if (hasNewEvent || IsExpired()) RequestActivity();
    RaiseOnChange();
    // Kept at once: a save that still named the ended event would play its end again at the next start.
    if (_save) _save->SaveAtOnce();
}

void LeaderboardEventBase::OnNetworkStateChangedCallback(bool isConnected) {
    if (!isConnected) return;
    RequestActivity();
    TryAddTicketsToServer();
}

}  // namespace hv::events
