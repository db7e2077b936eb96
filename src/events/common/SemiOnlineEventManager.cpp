/*
 * Runs one timed event against the server. A server record comes in through ApplyServerSaveDTO,
 * which reads the entered id, enters or restores the event and plans a fetch for its end; wins,
 * losses and a new id go out through ReportProgressToServer. Two pending flags are raised before a
 * request is sent and lowered when it succeeds, and RequestActivity or a level-up picks up what is
 * left. An event must have set its end before it hands over to ApplyServerSaveDTO, because the
 * recalculation and the plan both compare it with Now().
 */
#include "events/common/SemiOnlineEventManager.hpp"

#include <algorithm>

#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"

namespace hv::events {

int64_t SemiOnlineEventManager::Now() { return ManagerHelper::Now(); }

bool SemiOnlineEventManager::IsExpired() const { return Now() >= _eventExpireTS; }

bool SemiOnlineEventManager::IsActive() const { return IsAvailable() && !IsExpired() && IsIntroduced(); }

void SemiOnlineEventManager::Init() {
    _playerManager->OnLevelUpEvent.Add(this, &SemiOnlineEventManager::OnPlayerLevelUpCallback);
    ReadServerEventId();
    ScheduleRequestActivity();
}

void SemiOnlineEventManager::ReadServerEventId() { _serverEventId = _serverDictionary->Get(EventIdKey(), -1); }

void SemiOnlineEventManager::ScheduleRequestActivity() {
    // The member is emptied before the abort, so code that the abort runs no longer finds the old
    // plan. Without the abort, an event whose end has moved would still be fetched at its former
    // end.
    if (_scheduledRequestActivityTask) std::exchange(_scheduledRequestActivityTask, nullptr)->Abort();
    if (IsExpired()) return;
    _scheduledRequestActivityTask =
        std::make_shared<PlannedTask>(_eventExpireTS, Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(_scheduledRequestActivityTask);
}

// A report still owed goes ahead of the fetch, so the server has the last progress before it is
// asked for the next event. Passing false lets both join one sequence instead of starting side by
// side.
void SemiOnlineEventManager::RequestActivity() {
    TaskSequenceBuilder sequence;
    if (_isPendingReportProgressToServer) sequence.Add(ReportProgressToServer(false));
    if (IsExpired()) sequence.Add(RequestProgressFromServer(false));
    _taskScheduler->ExecuteImmediately(sequence.Build());
}

TaskPtr SemiOnlineEventManager::ReportProgressToServer(bool autoExecute) {
    // Raised before sending: a save made while the request is in flight then stores the debt, and
    // the next RequestActivity reports again.
    _isPendingReportProgressToServer = true;
    const TaskPtr report = CreateReportProgressToServerTask(*_injector);
    TaskSequenceBuilder sequence;
    sequence.Add(report);
    sequence.Add(std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector));
    sequence.Add(TaskAction(this, [this, report] {
        _isPendingReportProgressToServer = !IsReportProgressToServerSuccessful(*report);
        RaiseOnChange();
    }));
    TaskPtr task = sequence.Build();
    if (autoExecute) _taskScheduler->ExecuteImmediately(task);
    return task;
}

TaskPtr SemiOnlineEventManager::RequestProgressFromServer(bool autoExecute) {
    _isPendingRequestProgressFromServer = true;
    const TaskPtr fetch = CreateRequestProgressFromServerTask(*_injector);
    TaskSequenceBuilder sequence;
    // The dictionary is asked for first because ReadServerEventId takes the entered id from it
    // when the event's record is applied.
    sequence.Add(std::make_shared<persistence::GetServerDictionaryRequestTask>(_identity->PlayerId(),
                                                                               _identity->DeviceId(), *_injector));
    sequence.Add(fetch);
    sequence.Add(TaskAction(
        this, [this, fetch] { _isPendingRequestProgressFromServer = !IsRequestProgressFromServerSuccessful(*fetch); }));
    TaskPtr task = sequence.Build();
    if (autoExecute) _taskScheduler->ExecuteImmediately(task);
    return task;
}

bool SemiOnlineEventManager::IsReportProgressToServerSuccessful(const Task& task) const {
    const auto* request = dynamic_cast<const persistence::ServerRequestTaskBase*>(&task);
    // An aborted task may carry no error, hence the check for completion as well; a task that is
    // no server request counts as failed.
    return request && task.IsCompleted() && !request->HasErrors;
}

bool SemiOnlineEventManager::IsRequestProgressFromServerSuccessful(const Task& task) const {
    return IsReportProgressToServerSuccessful(task);
}

void SemiOnlineEventManager::ReportWin(int) {
    RaiseOnChange();
    ReportProgressToServer(true);
}

void SemiOnlineEventManager::ReportLose(int) {
    RaiseOnChange();
    ReportProgressToServer(true);
}

void SemiOnlineEventManager::OnPlayerLevelUpCallback() {
    // An end of 0 counts as expired, so a player without a running event asks the server again at
    // each level-up.
    if ((_isPendingRequestProgressFromServer && !IsIntroduced()) || IsExpired())
        RequestProgressFromServer(true);
    else
        RecalculateActivity(false);
}

void SemiOnlineEventManager::RecalculateActivity(bool isRestore) {
    if (!IsAvailable()) return;
    if (!IsExpired() && !IsIntroduced()) {
        if (isRestore)
            Restore();
        else
            Restart();
    }
    // Asked after the branch above, since Restore or Restart may just have entered the event.
    if (IsActive()) {
        AddEventsAvailabilities();
    } else {
        RemoveEventsAvailabilities();
    }
    RaiseOnChange();
}

bool SemiOnlineEventManager::IsListedAsAvailable() const {
    const auto& locations = _gameManager->EventsAvailabilities();
    return std::ranges::find(locations, AnalyticsLocationId()) != locations.end();
}

void SemiOnlineEventManager::AddEventsAvailabilities() {
    if (!IsListedAsAvailable()) _gameManager->AddEventAvailability(AnalyticsLocationId());
}

void SemiOnlineEventManager::RemoveEventsAvailabilities() {
    if (IsListedAsAvailable()) _gameManager->RemoveEventAvailability(AnalyticsLocationId());
}

void SemiOnlineEventManager::Restore() {
    _localEventId = _serverEventId;
    RaiseOnChange();
}

void SemiOnlineEventManager::Restart() {
    _analytics->EventAvailable(AnalyticsEventId(), "None", static_cast<int>(_eventExpireTS));
}

void SemiOnlineEventManager::AssignNewEventId() {
    const int id = GenerateNewEventId();
    _localEventId = _serverEventId = id;
    // Kept in the dictionary at once, so that a restart before the next upload still knows the event as entered;
    // the report below sends the dictionary along.
    _serverDictionary->Set(EventIdKey(), id);
    RaiseOnChange();
    ReportProgressToServer(true);
}

persistence::SaveRecord SemiOnlineEventManager::GetServerSaveDTO() {
    // Writes -1 while no event is entered, which is also what a missing key reads as. Set raises
    // the dictionary's OnChange, so collecting a save notifies its listeners.
    _serverDictionary->Set(EventIdKey(), _serverEventId);
    return {};
}

void SemiOnlineEventManager::ApplyServerSaveDTO(const persistence::SaveRecord&, bool isRestore) {
    ReadServerEventId();
    RecalculateActivity(isRestore);
    ScheduleRequestActivity();
}

void SemiOnlineEventManager::SetExpireFromSecondsLeft(int64_t secondsLeft) {
    // With Now() at 1000, 60 seconds left give 1060, while 0 or -5 give 0.
    _eventExpireTS = secondsLeft >= 1 ? Now() + secondsLeft : 0;
}

// Clears just the fields the local save holds; the server's id and the end stay.
void SemiOnlineEventManager::Reset() {
    _isPendingReportProgressToServer = false;
    _localEventId = 0;
}

persistence::SaveRecord SemiOnlineEventManager::GetSaveDTO() { return EventSave(); }

void SemiOnlineEventManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    ApplyEventSave(save.As<SemiOnlineEventSaveDTO>());
}

void SemiOnlineEventManager::ApplyEventSave(const SemiOnlineEventSaveDTO* save) {
    if (!save) return Reset();
    _localEventId = save->EventId;
    _isPendingReportProgressToServer = save->IsPendingReportProgressToServer;
}

void SemiOnlineEventManager::RaiseOnChange() { OnChange.Invoke(); }

}  // namespace hv::events
