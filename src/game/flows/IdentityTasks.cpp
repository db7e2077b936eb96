/*
 * Gives the player an identity on the game server and attaches social accounts to it.
 * CreateUserTask and ConnectSocialTask each send one request and, when the server names another
 * account, hand its data to the conflict manager and wait for it to report. Both end as completed
 * even on failure, so that a sequence around them runs on. SocialTasks puts the attach between
 * steps that wait for the game, cover it with the loading screen and switch its state.
 */
#include "game/flows/IdentityTasks.hpp"

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/persistence/network/IRequestManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/core/Console.hpp"

namespace hv::game {
namespace {

using persistence::RequestStatus;

// These statuses mean that the answer describes an account the server already holds, so Settle
// reads it as a ConflictResponseDTO.
bool IsConflict(RequestStatus status) {
    return status == RequestStatus::Error || status == RequestStatus::Conflict || status == RequestStatus::Exist;
}

/// Until the game is past its start and its map is loaded. An attach asked for while the game is still starting (the
/// account of an overlay that a closed game left) would otherwise switch states under the start-up, or under the map
/// while it loads, and leave it halfway.
class WaitForPlayTask final : public AsyncTaskBase {
public:
    // The map's flow manager is optional, while the states and the timer must be there.
    explicit WaitForPlayTask(IInjector& injector)
        : _states(injector.Require<IGameStateManager>()),
          _map(injector.Get<IMainStateFlowManager>()),
          _timer(injector.Require<ITimer>()) {}

private:
    void Execute() override {
        if (IsPlaying()) return SetCompleted();
        // Not ready yet, so the condition is checked again on each tick.
        _timer.TICK.Add(this, [this] {
            if (!IsPlaying()) return;
            // Unsubscribed before completing, so that no later tick completes the task a second
            // time.
            _timer.TICK.RemoveAll(this);
            SetCompleted();
        });
    }
    bool IsPlaying() const {
        // A running level counts at once. Main counts only when the map's flow is past its first
        // steps: in Main at LoadMap the answer is still no. Any other state means waiting on.
        if (_states.IsCurrent(GameState::Game) || _states.IsCurrent(GameState::HillClimb)) return true;
        if (!_states.IsCurrent(GameState::Main)) return false;
        if (!_map) return true;
        using enum MainFlowStates;
        const MainFlowStates step = _map->State();
        return step != Initialize && step != CheckUserIdentity && step != LoadMap;
    }

    IGameStateManager& _states;
    // May be null; being in Main is then enough.
    IMainStateFlowManager* _map;
    ITimer& _timer;
};

}  // namespace

void CreateUserTask::Execute() {
    // Both halves of the identity are needed: a player id with a device id of 0 still sends the
    // request.
    if (!_identityManager->PlayerId().empty() && _identityManager->DeviceId() > 0) {
        SetCompleted();
        return;
    }
    const auto request =
        std::make_shared<persistence::CreateUserRequestTask>(_injector, _playerManager->PlayerId(), -1);
    // Subscribed before the request is executed, so that an immediate end is not missed.
    request->Complete.Add(this, &CreateUserTask::OnRequestCompleted);
    request->Aborted.Add(this, &CreateUserTask::OnRequestAborted);
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(request);
}

void CreateUserTask::OnRequestAborted(Task& request) {
    request.Complete.Remove(this, &CreateUserTask::OnRequestCompleted);
    request.Aborted.Remove(this, &CreateUserTask::OnRequestAborted);
    // An unreachable server ends the task as completed, not aborted, and the player goes on
    // without a server identity.
    Finish();
}

void CreateUserTask::OnRequestCompleted(Task& request) {
    // Both handlers go first, so that the request cannot call back into a task that has moved on.
    request.Complete.Remove(this, &CreateUserTask::OnRequestCompleted);
    request.Aborted.Remove(this, &CreateUserTask::OnRequestAborted);
    const auto& answer = static_cast<persistence::ServerRequestTaskBase&>(request).ResponseData;
    try {
        // A missing response is settled as empty text. Whatever Settle throws is logged below and
        // ends the task, and Finish also takes back conflict handlers that Settle may have added
        // by then.
        Settle(answer ? answer->Json : std::string());
    } catch (const std::exception& error) {
        DebugLogger::LogError(error.what(), LogTags::Default, LogColor::Tomato);
        Finish();
    }
}

void CreateUserTask::Settle(const std::string& answer) {
    using namespace persistence;
    if (_loadingManager)
        _loadingManager->SetCustomTip(_hvLocalizationManager->Localize("TXT_PROGRESS_SYNC", LocalesCategory::UI));
    // The answer is read twice: first only for its status, then in the shape that the status
    // implies. A conflict with device id 42 and level 12 passes OtherId, 42 and 12 to the conflict
    // manager; a newly created account passes its own ids and level 0.
    const ResponseDTOBase status = FromJson<ResponseDTOBase>(answer);
    std::string playerId;
    int64_t deviceId = 0;
    int level = 0;
    if (IsConflict(status.Status)) {
        const auto conflict = FromJson<ConflictResponseDTO>(answer);
        std::tie(playerId, deviceId, level) = std::tuple(conflict.OtherId, conflict.DeviceId, conflict.CurrentLevel);
    } else {
        const auto created = FromJson<CreateUserResponseDTO>(answer);
        std::tie(playerId, deviceId) = std::tuple(created.PlayerId, created.DeviceId);
    }
    // Solving would adopt a device id of 0, and with it lose the account that the server holds for the player.
    if (deviceId <= 0) {
        Console::Warning("The server's answer to the new player names no account ({}); the player stays as they are",
                         EnumName(status.Status));
        Finish();
        return;
    }
    // Both outcomes lead to the same end, and are subscribed before Solve in case it reports at
    // once.
    _conflictManager->OnConflictSolved.Add(this, &CreateUserTask::OnConflictEnded);
    _conflictManager->OnSolveFailed.Add(this, &CreateUserTask::OnConflictEnded);
    _conflictManager->SetConflictingUserData(playerId, deviceId, level);
    _conflictManager->Solve(false);
}

void CreateUserTask::OnConflictEnded() { Finish(); }

void CreateUserTask::Finish() {
    // Also run on paths that never subscribed, so that no way out leaves a handler on the conflict
    // manager.
    _conflictManager->OnConflictSolved.Remove(this, &CreateUserTask::OnConflictEnded);
    _conflictManager->OnSolveFailed.Remove(this, &CreateUserTask::OnConflictEnded);
    // Takes back the tip set in Settle.
    if (_loadingManager) _loadingManager->SetCustomTip("");
    SetCompleted();
}

void ConnectSocialTask::Execute() {
    persistence::ConnectSocialRequest request;
    request.PlayerId = _identityManager->PlayerId();
    request.DeviceId = _identityManager->DeviceId();
    // The ids are sent as text, keyed by network.
    for (const auto& [network, id] : _socialManager->Social()) request.Socials[network] = std::to_string(id);
    // OnSuccess means only that the server answered; the status inside tells whether the accounts
    // were attached.
    _requestManager->HandleRequest<persistence::ConnectSocialResponse>(
        persistence::ServerConstants::CONNECT_SOCIAL.Url(), persistence::RequestTypes::POST, request,
        {this, &ConnectSocialTask::OnSuccess}, {this, &ConnectSocialTask::OnFail});
}

void ConnectSocialTask::OnSuccess(const persistence::ConnectSocialResponse& response) {
    switch (response.Status) {
        case RequestStatus::Error:
        case RequestStatus::Conflict:
            // Solve works on this data, so it is set first. The task stays open until one of the
            // two handlers runs.
            _conflictManager->SetConflictingUserData(response.OtherId, response.DeviceId, response.CurrentLevel);
            _conflictManager->OnConflictSolved.Add(this, &ConnectSocialTask::OnConflictSolved);
            // A failed solve skips OnConflictSolved, and with it FinishAttach, so the attach
            // remains to be finished.
            _conflictManager->OnSolveFailed.Add(this, &ConnectSocialTask::OnConflictEnded);
            // True only for a sign-in; at start-up the attach must not leave the current state.
            _conflictManager->Solve(_occasion == Occasion::SignIn);
            return;
        case RequestStatus::Attached: {
            _socialManager->FinishAttach();
            _corvellaIdManager->TryGiveFirstConnectReward();
            auto& scheduler = _injector.Require<IManageableTaskScheduler>();
            // The upload runs on its own, progress first and then the dictionary report; this task
            // completes without waiting for it.
            const auto upload = std::make_shared<TaskQueue>(
                std::vector<TaskPtr>{std::make_shared<persistence::ProgressSendAllRequestTask>(_injector),
                                     std::make_shared<persistence::ReportServerDictionaryRequestTask>(_injector)});
            scheduler.ExecuteImmediately(upload);
            SetCompleted();
            return;
        }
        case RequestStatus::Refused:
            // The account is another's: said in words, and nothing else changes.
            _socialManager->FinishAttach();
            if (_confirmationWindowService)
                _confirmationWindowService->OpenFailedWindowOverlay("SOCIAL_ACCOUNT_TAKEN_TXT", "TITLE_FAILED");
            SetCompleted();
            return;
        default:
            // An unexpected status closes the attach as well, and is only logged.
            _socialManager->FinishAttach();
            Console::Warning("This request status in not support: {}", EnumName(response.Status));
            SetCompleted();
    }
}

void ConnectSocialTask::OnFail() {
    // Unanswered, the attach stays to be finished.
    if (_confirmationWindowService && _occasion == Occasion::SignIn)
        _confirmationWindowService->OpenNoInternetConnectionWindowOverlay(nullptr);
    // Completed rather than aborted, so that AttachSocial still reaches the steps that restore the
    // state and hide the loading screen.
    SetCompleted();
}

void ConnectSocialTask::OnConflictSolved() {
    // Before the reward: the account's inventory, now in place, tells whether it is still due.
    _socialManager->FinishAttach();
    OnConflictEnded();
}

void ConnectSocialTask::OnConflictEnded() {
    // Reached directly after a failed solve and through OnConflictSolved after a good one; both
    // handlers are removed so that the task completes once.
    _conflictManager->OnConflictSolved.Remove(this, &ConnectSocialTask::OnConflictSolved);
    _conflictManager->OnSolveFailed.Remove(this, &ConnectSocialTask::OnConflictEnded);
    // While the account's progress has not come, the reward waits with the attach.
    _corvellaIdManager->TryGiveFirstConnectReward();
    SetCompleted();
}

TaskPtr SocialTasks::AttachSocial(ui::WindowId connectLocation) {
    // The steps keep this reference and run later, so the injector must outlive the sequence.
    IInjector& injector = *_injector;
    TaskSequenceBuilder steps;
    // Comes before anything visible happens, so that windows, loading screen and state are left
    // alone while the game is still starting.
    steps.Add(std::make_shared<WaitForPlayTask>(injector));
    steps.Add(TaskAction(this, [&injector] { injector.Require<ui::IWindowsManager>().CloseAll(); }));
    steps.Add(TaskAction(this, [&injector] {
        if (auto* loading = injector.Get<ILoadingManager>()) loading->SetCustomTip("");
    }));
    steps.Add(injector.Require<ILoadingTasks>().ShowLoading());
    // The game leaves its current state under the loading screen before the account can change,
    // and enters Main only after the attach has ended.
    steps.Add(
        TaskAction(this, [&injector] { injector.Require<IGameStateManager>().SetCurrent(GameState::Temporary); }));
    // Coming from a finished level, its map progress is reported before the attach is requested.
    if (connectLocation == ui::WindowId::LEVEL_COMPLETE)
        steps.Add(injector.Require<level::ILevelTasks>().ReportMapProgressSilently());
    steps.Add(std::make_shared<ConnectSocialTask>(injector));
    steps.Add(TaskAction(this, [&injector] { injector.Require<IGameStateManager>().SetCurrent(GameState::Main); }));
    steps.Add(TaskAction(this, [&injector] {
        auto& windows = injector.Require<ui::IWindowsManager>();
        // Checked when the step runs, not when the sequence is built, since the attach decides
        // whether a reward is due. The window opens before the loading screen goes.
        if (windows.IsAvailable(ui::WindowId::ACHIEVE_REWARD))
            windows.Open(ui::WindowId::ACHIEVE_REWARD, std::make_shared<rewards::AnimateAchieveRewardWindowData>());
    }));
    steps.Add(injector.Require<ILoadingTasks>().HideLoading());
    return steps.Build();
}

TaskPtr SocialTasks::UploadProgress() {
    // Only built here; whoever receives the queue has to run it. The progress is sent before the
    // dictionary report.
    return std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector),
                             std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector)});
}

}  // namespace hv::game
