/*
 * Settles a conflict between the local progress and another account's by running one sequence of
 * tasks. SetConflictingUserData names the other account, then Solve compares the levels and
 * chooses Push or Pull. Pull expects its requests to deliver the download through
 * SetConflictingProgress, and the later steps read it from _progress, which GetConflictingProgress
 * also lends to the map and postcard tasks. It must therefore stay in place until the sequence
 * ends, when Reset clears it together with the other account. The outcome is told through
 * OnConflictSolved or OnSolveFailed.
 */
#include "persistence/sync/ConflictManager.hpp"

#include <fmt/format.h>
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/save/SaveModelsPerformer.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "persistence/sync/ApplyServerProgressTasks.hpp"
#include "persistence/sync/ProgressRestorer.hpp"

namespace hv::persistence {

std::string ConflictSaveDTO::ToString() const {
    return fmt::format(" - Conflict Save - \nis progress conflicted : {}\n", IsProgressConflicted ? "True" : "False");
}

void ConflictManager::SetConflictingUserData(std::string conflictingPlayerId, int64_t conflictingDeviceId,
                                             int conflictingLevel) {
    _other = {std::move(conflictingPlayerId), conflictingDeviceId, conflictingLevel};
    SetConflicting(true);
}

void ConflictManager::SetConflictingProgress(const GetAllProgressResponseDTO& responseDTO) {
    _progress = std::make_shared<GetAllProgressResponseDTO>(responseDTO);
}

void ConflictManager::Solve(bool reloadMain) {
    if (_other.deviceId <= 0) {  // A bare error answer names no account.
        Fail();
    } else if (_other.level < _playerManager->Level()) {
        Push();
    } else {
        Pull(reloadMain || _gameStateManager->IsCurrent(game::GameState::Main));
    }
}

void ConflictManager::Push() {
    // The id changes before the requests are built and run, so that the upload goes out under the
    // other account's device id.
    AdoptIdentity(_other.deviceId);
    TaskSequenceBuilder steps;
    steps.Add(std::make_shared<ProgressSendAllRequestTask>(*_injector));
    steps.Add(std::make_shared<ReportServerDictionaryRequestTask>(*_injector));
    AddConflictDecision(steps);
    SetConflicting(false);
    Run(steps.Build(), [this] {
        Reset();
        OnConflictSolved.Invoke();
    });
}

void ConflictManager::Pull(bool reloadsMap) {
    struct Attempt {
        SaveRecord ownDictionary;
        bool hasFailed = false;
    };
    // The steps run after this method has returned, so what they share lives on the heap and each
    // lambda holds a reference to it.
    const auto attempt = std::make_shared<Attempt>();
    // Built ahead of the outer sequence, so that checkDownload can hold it and abort it as a
    // whole.
    const TaskPtr applySteps = ApplySteps();
    // An older download must go, because checkDownload takes any progress it finds as the result
    // of the requests below.
    _progress = nullptr;

    TaskSequenceBuilder steps;
    if (reloadsMap) {
        steps.Add(_loadingTasks->ShowLoading()).Add(_loadingTasks->UpdateLoadingProgress(0));
        steps.Add({this, [this] { _gameStateManager->SetCurrent(game::GameState::Temporary); }});
    }
    steps.Add({this, [=, this] {
                   // The own dictionary is kept just before the request for the other account's
                   // one, so that a failed download can put it back.
                   attempt->ownDictionary = ServerSavableHelper::GetSaveDTO(_serverDictionaryManager.Get());
               }});
    steps.Add(std::make_shared<GetServerDictionaryRequestTask>(_other.playerId, _other.deviceId, *_injector));
    steps.Add(std::make_shared<ProgressGetAllRequestTask>(_other.playerId, _other.deviceId, *_injector));
    const auto checkDownload = [=, this] {
        if (_progress) return;
        attempt->hasFailed = true;
        applySteps->Abort();
        ServerSavableHelper::ApplySaveDTO(_serverDictionaryManager.Get(), attempt->ownDictionary, /*isRestore=*/false);
        // Set before Fail, whose listeners may already ask for it. Reset leaves this flag alone,
        // and TakeSkipUserCreation clears it on reading.
        _skipUserCreation = reloadsMap;
        Fail();
    };
    steps.Add({this, checkDownload}).Add(applySteps);
    steps.Add(_loadingTasks->CheckBundles()).Add(_loadingTasks->HideLoadingProgress());
    if (reloadsMap) {
        steps.Add({this, [this] { _gameStateManager->SetCurrent(game::GameState::Main); }});
        steps.Add(_loadingTasks->HideLoading());
    }

    Run(steps.Build(), [=, this] {
        // The outer sequence can still complete after a failed download, for instance to hide the
        // loading screen. Fail has reported that case already, so it must not be saved or
        // announced as solved.
        if (attempt->hasFailed) return;
        Reset();
        _manageableTaskScheduler->QueueTask(std::make_shared<SaveModelsTask>(*_injector));
        OnConflictSolved.Invoke();
    });
}

TaskPtr ConflictManager::ApplySteps() {
    // The device id is copied while the steps are built, so a Reset before this step runs cannot
    // change it. The chosen account is set first, so that listeners to the identity's change see
    // both new values.
    const auto takeIdentity = [this, deviceId = _other.deviceId] {
        if (_progress && _progress->ChosenAccount) _identityManager->ChosenAccount = _progress->ChosenAccount->Id;
        AdoptIdentity(deviceId);
    };
    TaskSequenceBuilder steps;
    steps.Add(_loadingTasks->UpdateLoadingProgress(10));
    // The levels come first, because they may wait for new content as long as the player likes. Quitting meanwhile
    // under the other account's id would let the next upload replace that account by the local progress.
    steps.Add(std::make_shared<ApplyServerMapProgressTask>(*_injector));
    steps.Add({this, takeIdentity});
    steps.Add(_loadingTasks->UpdateLoadingProgress(30));
    steps.Add(RestoreStep(&ProgressRestorer::RestorePlayerAndLives));
    steps.Add(_loadingTasks->UpdateLoadingProgress(50));
    steps.Add(RestoreStep(&ProgressRestorer::RestoreInventoryAndEvents));
    steps.Add(std::make_shared<ApplyServerPostcardProgressTask>(*_injector));
    steps.Add(_loadingTasks->UpdateLoadingProgress(75));
    steps.Add(RestoreStep(&ProgressRestorer::RestoreOffersAndAds));
    steps.Add({this, [this] { OnFillAds.Invoke(); }});
    steps.Add(RestoreStep(&ProgressRestorer::RestoreDailyRewards));
    steps.Add(_loadingTasks->UpdateLoadingProgress(100));
    AddConflictDecision(steps);
    return steps.Build();
}

TaskAction ConflictManager::RestoreStep(void (ProgressRestorer::*part)() const) {
    // The local copy of the shared pointer keeps the download alive for the whole call: the
    // restorer holds only a reference, and a manager it calls might lead to a Reset. Without a
    // progress the step does nothing.
    const auto restore = [this, part] {
        if (const auto progress = _progress) std::invoke(part, ProgressRestorer(*_injector, *progress));
    };
    return {this, restore};
}

void ConflictManager::AdoptIdentity(int64_t deviceId) {
    _identityManager->SetDeviceId(deviceId);
    _identityManager->RaiseOnChange();
}

// Looks at the connection and copies the player id while the sequence is being built, not when the
// request runs, so it must be called before _other is cleared.
void ConflictManager::AddConflictDecision(TaskSequenceBuilder& steps) const {
    if (_socialManager && _socialManager->IsConnected())
        steps.Add(std::make_shared<ConflictSolvedRequestTask>(*_injector, _other.playerId));
}

void ConflictManager::Run(const TaskPtr& steps, const Callback& onComplete) {
    // The analyzer loses the copied function's heap block inside the standard library and calls it a leak.
    steps->Complete.Add(this, [onComplete] { onComplete(); });  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
    // Both listeners are added before the start, since the sequence may end within
    // ExecuteImmediately.
    steps->Aborted.Add(this, [this] { OnSolveFailed.Invoke(); });
    _manageableTaskScheduler->ExecuteImmediately(steps);
}

void ConflictManager::Fail() {
    // The state is cleared before the listeners hear of it, so that a conflict which a listener
    // sets up anew is not wiped afterwards.
    Reset();
    OnSolveFailed.Invoke();
}

void ConflictManager::SetConflicting(bool isConflicting) {
    _isProgressConflicting = isConflicting;
    OnChange.Invoke();
}

void ConflictManager::Reset() {
    _other = {};
    _progress = nullptr;
    // Raises OnChange even when no conflict was set.
    SetConflicting(false);
}

SaveRecord ConflictManager::GetSaveDTO() { return ConflictSaveDTO{.IsProgressConflicted = _isProgressConflicting}; }

// The save holds the flag alone. A readable record leaves the other account and the download as
// they are, while an unreadable one clears everything.
void ConflictManager::ApplySaveDTO(const SaveRecord& save) {
    const auto* record = save.As<ConflictSaveDTO>();
    if (!record) return Reset();
    SetConflicting(record->IsProgressConflicted);
}

}  // namespace hv::persistence
