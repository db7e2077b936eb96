#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class TaskSequenceBuilder;
}  // namespace hv

namespace hv::events {
class IServerDictionaryManager;
}  // namespace hv::events

namespace hv::game {
class IGameStateManager;
class ILoadingTasks;
}  // namespace hv::game

namespace hv::services {
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services

namespace hv::persistence {

class IIdentityManager;
class ProgressRestorer;

struct ConflictSaveDTO : ManagerSaveDTOBase {
    bool IsProgressConflicted = false;

    std::string ToString() const;
};
HV_RECORD(ConflictSaveDTO, (), (IsProgressConflicted))

/// The other account of a conflict.
struct ConflictingUserData {
    std::string playerId;
    int64_t deviceId = NoDeviceId;
    int level = 0;
};

/// The higher level wins, and the server's progress wins a tie: a push uploads the local progress under the other
/// account's device id, and a pull downloads that account's progress and applies it.
class ConflictManager final : public IConflictManager, public ISavableManager, public Tracked {
public:
    bool IsProgressConflicting() const override { return _isProgressConflicting; }
    void SetConflictingUserData(std::string conflictingPlayerId, int64_t conflictingDeviceId,
                                int conflictingLevel) override;
    void Solve(bool reloadMain) override;
    const GetAllProgressResponseDTO* GetConflictingProgress() const override { return _progress.get(); }
    void SetConflictingProgress(const GetAllProgressResponseDTO& responseDTO) override;
    bool TakeSkipUserCreation() override { return std::exchange(_skipUserCreation, false); }

    void Reset() override;
    SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const SaveRecord& save) override;

    /// Raised when the advertising part of a download has been applied.
    OneListener<> OnFillAds;

private:
    void Push();
    void Pull(bool reloadsMap);
    TaskPtr ApplySteps();
    TaskAction RestoreStep(void (ProgressRestorer::*part)() const);
    void AdoptIdentity(int64_t deviceId);
    void AddConflictDecision(TaskSequenceBuilder& steps) const;
    void Run(const TaskPtr& steps, const Callback& onComplete);
    void Fail();
    void SetConflicting(bool isConflicting);

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::ILoadingTasks> _loadingTasks{this};
    Inject<IIdentityManager> _identityManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<events::IServerDictionaryManager> _serverDictionaryManager{this};

    ConflictingUserData _other;
    std::shared_ptr<const GetAllProgressResponseDTO> _progress;
    bool _isProgressConflicting = false;
    bool _skipUserCreation = false;
};

}  // namespace hv::persistence
