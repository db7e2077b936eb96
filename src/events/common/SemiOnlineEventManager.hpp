#pragma once

#include <cstdint>
#include <string>

#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/Locations.hpp"
#include "contracts/shell/Initialization.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/records/Fields.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class IGameManager;
}
namespace hv::persistence {
class IIdentityManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::events {

class IServerDictionaryManager;

/// What every weekly event keeps of itself; the events' own records extend it.
struct SemiOnlineEventSaveDTO : persistence::ManagerSaveDTOBase {
    int EventId = 0;
    bool IsPendingReportProgressToServer = false;
};
HV_RECORD(SemiOnlineEventSaveDTO, (), (EventId, IsPendingReportProgressToServer))

/// A weekly event whose progress is counted here and mirrored to the server. The server says whether one runs, under
/// which week and until when; the event enters a new one by itself, reports after every change, fetches the next one
/// at the end, and keeps a report or fetch that failed pending until it succeeds.
class SemiOnlineEventManager : public virtual IEventManager,
                               public virtual persistence::ISavableManager,
                               public virtual persistence::IServerSavableManager,
                               public virtual game::IInitializeManager,
                               public Tracked {
public:
    int64_t EventExpireTS() const override { return _eventExpireTS; }
    /// Now is at or after the end; an end of 0 is over.
    bool IsExpired() const;
    /// Available, running and entered.
    bool IsActive() const override;

    void Init() override;
    void RequestActivity() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    /// Writes the entered event's id into the server dictionary; the events return their own record.
    persistence::SaveRecord GetServerSaveDTO() override;
    /// The part after an event has taken its own record: the entered id, then the recalculation and the planned fetch.
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    int LocalEventId() const { return _localEventId; }
    /// -1 while the dictionary has no key for the event.
    int ServerEventId() const { return _serverEventId; }
    bool IsPendingReportProgressToServer() const { return _isPendingReportProgressToServer; }
    bool IsPendingRequestProgressFromServer() const { return _isPendingRequestProgressFromServer; }
    /// The task that asks for the next event at the end of this one; null while the event is over.
    const TaskPtr& ScheduledRequestActivityTask() const { return _scheduledRequestActivityTask; }

protected:
    /// The server dictionary's key for the entered event's id.
    virtual std::string EventIdKey() const = 0;
    virtual KestruneEvents AnalyticsEventId() const = 0;
    virtual services::Locations AnalyticsLocationId() const = 0;
    virtual int GenerateNewEventId() = 0;
    virtual TaskPtr CreateReportProgressToServerTask(IInjector& injector) = 0;
    virtual TaskPtr CreateRequestProgressFromServerTask(IInjector& injector) = 0;
    /// Both are true for a server request that completed without an error.
    virtual bool IsReportProgressToServerSuccessful(const Task& task) const;
    virtual bool IsRequestProgressFromServerSuccessful(const Task& task) const;

    virtual void OnPlayerLevelUpCallback();
    virtual void RecalculateActivity(bool isRestore);
    /// Adopts the server's id for the local progress.
    virtual void Restore();
    /// Enters the new event; the events reset their progress here and call AssignNewEventId.
    virtual void Restart();
    virtual void RaiseOnChange();

    /// Takes the shared part of an event's save, or resets for none.
    void ApplyEventSave(const SemiOnlineEventSaveDTO* save);
    SemiOnlineEventSaveDTO EventSave() const { return {{}, _localEventId, _isPendingReportProgressToServer}; }
    /// The end from the seconds left that a server record carries: none for less than one.
    void SetExpireFromSecondsLeft(int64_t secondsLeft);
    void SetEventExpireTS(int64_t timestamp) { _eventExpireTS = timestamp; }
    /// Reads the entered id from the dictionary again.
    void ReadServerEventId();

    void AssignNewEventId();
    TaskPtr ReportProgressToServer(bool autoExecute);
    TaskPtr RequestProgressFromServer(bool autoExecute);
    void ScheduleRequestActivity();
    static int64_t Now();

    Inject<IInjector> _injector{this};
    Inject<persistence::IIdentityManager> _identity{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IServerDictionaryManager> _serverDictionary{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<services::IAnalyticManager> _analytics{this};

    int _localEventId = 0;
    int _serverEventId = -1;

private:
    /// The game's list of running events, for the analytics, names this one while it is active.
    void AddEventsAvailabilities();
    void RemoveEventsAvailabilities();
    bool IsListedAsAvailable() const;

    int64_t _eventExpireTS = 0;
    bool _isPendingReportProgressToServer = false;
    bool _isPendingRequestProgressFromServer = false;
    TaskPtr _scheduledRequestActivityTask;
};

}  // namespace hv::events
