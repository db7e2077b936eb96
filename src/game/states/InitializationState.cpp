/*
 * Builds the chain of actions that takes the game from its start to the main state, with a log
 * line after each step. The steps set up logging, managers and analytics, settle what the last
 * session left, talk to the servers, repair stored progress and hand out the first reward. Steps
 * that need a server's answer share a base that stays open until the task ends, for one of them
 * with a time limit; others only start their work and move on. The steps pass state to each other
 * through the injected managers, so their order matters.
 */
#include "game/states/InitializationState.hpp"

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/GenericActions.hpp"
#include "contracts/game/ICamerasManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/services/IAFAnalyticManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/IFireBaseAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "contracts/services/IZentrovaAnalyticManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "engine/base/Config.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/ContentDelivery.hpp"
#include "game/startup/Downloads.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/render/Camera.hpp"

namespace hv::game {
namespace {

using economy::GeneralItemId;
using economy::ProductMovementDTO;

/// Waits for a task to end either way, then completes; with `isBounded`, no longer than the start waits for the
/// servers, and the task goes on by itself.
class WaitForTaskAction : public ActionBase {
protected:
    // Returns false so that the action stays open until a handler completes it. The handlers are
    // added before the task is started, because a task may end inside ExecuteImmediately. Without
    // isBounded there is no time limit, and the chain waits until the task completes or aborts.
    bool RunAndWait(const TaskPtr& task, bool isBounded = false) {
        task->Complete.Add(this, &WaitForTaskAction::OnTaskEnded);
        task->Aborted.Add(this, &WaitForTaskAction::OnTaskEnded);
        _taskScheduler->ExecuteImmediately(task);
        if (isBounded) _wait.Begin(*_timer, [this] { Complete(true); });
        return false;
    }

    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};
    Inject<ITimer> _timer{this};

private:
    // Serves both endings and drops both subscriptions, since only one of the two events is
    // expected.
    void OnTaskEnded(Task& task) {
        task.Complete.Remove(this, &WaitForTaskAction::OnTaskEnded);
        task.Aborted.Remove(this, &WaitForTaskAction::OnTaskEnded);
        // With a bounded wait the time limit may have completed the action already, so the wait is
        // asked before completing it here.
        if (_wait.Answer()) Complete(true);
    }

    ServerWait _wait;
};

// First in the chain, so that the steps after it can already write to the log.
class InitEngineAction final : public ActionBase {
    bool Do() override {
        // A run with the testers' panels counts as a development build, so that there is a log to send.
        if (Defines::SANDBOX || Settings::GetBool("devtools.panels", false)) DebugLogger::SetLoggerEnabled(true);
        // Without a main camera or a cameras manager the registration is skipped and the start
        // goes on.
        if (Camera* camera = Camera::Main(); camera && _camerasManager) _camerasManager->RegisterUICamera(*camera);
        return true;
    }

    Inject<ICamerasManager> _camerasManager{this};
};

/// The local data first, then the save, then everyone else in binding order; the start goes on once the map has its
/// files.
class EarlyInitManagersAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        // A copy, because takeFirst erases from it and the processor's own list must stay whole.
        std::vector<IEarlyInitializeManager*> managers = _earlyInitManagers->Managers;
        // Takes the first manager that implements T out of the list and initialises it, so the
        // loop below does not do so again. If there is none, nothing happens. The type_identity
        // argument only carries T. Bound as A, save, local data, the managers are initialised as
        // local data, save, A.
        const auto takeFirst = [&]<class T>(std::type_identity<T>) {
            const auto first = std::ranges::find_if(managers, [](auto* one) { return dynamic_cast<T*>(one); });
            if (first == managers.end()) return;
            IEarlyInitializeManager* manager = *first;
            managers.erase(first);
            manager->EarlyInit();
        };
        takeFirst(std::type_identity<persistence::ILocalDataManager>());
        takeFirst(std::type_identity<persistence::ISaveManager>());
        for (IEarlyInitializeManager* manager : managers) manager->EarlyInit();
        AddAction(std::make_shared<RequireMapContentAction>());
        return true;
    }

    Inject<EarlyInitializeManagersProcessor> _earlyInitManagers{this};
};

// The services tested for null may be missing; the main analytics service is used untested and has
// to be bound.
class InitAnalyticsAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        if (_bOAnalyticService) _bOAnalyticService->Init();
        if (_aFAnalyticService) _aFAnalyticService->Init();
        if (_zentrovaAnalyticManager) _zentrovaAnalyticManager->Init();
        _analyticService->Init();
        if (_fireBaseAnalyticManager) _fireBaseAnalyticManager->Init();
        // Reported after the services above are initialised, so that none of them is still
        // unprepared when the stage is sent.
        _analyticService->LoadingStage(std::string(GameState::Initialization.Name()));
        return true;
    }

    Inject<services::IAnalyticManager> _analyticService{this};
    Inject<services::IBOAnalyticManager> _bOAnalyticService{this};
    Inject<services::IAFAnalyticManager> _aFAnalyticService{this};
    Inject<services::IZentrovaAnalyticManager> _zentrovaAnalyticManager{this};
    Inject<services::IFireBaseAnalyticManager> _fireBaseAnalyticManager{this};
};

// The only wait here with a time limit: a slow server delays the start, but does not hold it.
// Offline the step ends at once.
class GetServerTimeAction final : public WaitForTaskAction {
    bool Do() override {
        if (!_networkManager->IsInternetAvailable()) return true;
        // The time that comes later is taken all the same.
        return RunAndWait(std::make_shared<persistence::GetTimeServerTask>(*_injector), /*isBounded=*/true);
    }

    Inject<persistence::INetworkManager> _networkManager{this};
};

class InitManagersAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        // Runs after the early initialisation, so these managers find the local data and the save
        // already prepared.
        for (IInitializeManager* manager : _initializeManagersProcessor->Managers) manager->Init();
        return true;
    }

    Inject<InitializeManagersProcessor> _initializeManagersProcessor{this};
};

/// What the previous run left: a level that was being played when the application was closed costs a life.
class ProcessLastSessionAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        // Without this manager there is no last result to settle, so the whole step is skipped,
        // the recalculation of lives included.
        if (!_lastLevelResultManager) return true;
        // A reference into the manager, so the assignments below change the stored result itself.
        level::LevelResult& result = _lastLevelResultManager->Result();
        const int level = result.Level;
        if (result.GameWasAbandoned) {
            if (result.IsLastGameHillClimb) {
                // A hill climb has its own lives and its own loss report; the ordinary lives, the
                // tutorials and the other events are left alone.
                _analyticManager->HCLevelEnd(services::LevelEndResult::AppClose);
                _hillClimbLivesManager->RecalculateLivesCount();
                _hillClimbManager->ReportLose(true);
            } else {
                _gameTutorialManager->RemoveTutorialFromComplete(_playerManager->Level());
                if (_livesManager) {
                    // The life is taken before the recalculation, which then starts from the
                    // lowered count.
                    _livesManager->AddLives(-1);
                    _livesManager->RecalculateLivesCount();
                }
                _topScoresManager->ReportLose(level);
                _crownRushManager->ReportLose(level);
                _treasureChestManager->ReportLose(level);
                _analyticManager->LevelEnd(level, services::LevelEndResult::AppClose);
                // Before the result is touched: the difficulty reads whether the game was abandoned.
                if (_difficultyManager)
                    _difficultyManager->ReportLevelEnd(level, map::LevelEndResult::AppClose,
                                                       _lastLevelResultManager->Attempts());
            }
            // Counts an attempt for both kinds of abandoned game.
            _analyticManager->LevelAttempt();
        } else {
            // Nothing was abandoned, so no life is taken, and both counts are only brought up to
            // date.
            if (_livesManager) _livesManager->RecalculateLivesCount();
            _hillClimbLivesManager->RecalculateLivesCount();
        }
        // Comes after the losses above are reported, and runs for every kind of last result.
        _topScoresManager->TryUtilizeRewards();
        // The result is dropped at once if it was a hill climb, if it was neither abandoned nor
        // dirty, or if there are no level tasks to report it. An ordinary level that is dirty or
        // was abandoned goes on to the map report below.
        if (result.IsLastGameHillClimb || (!result.GameWasAbandoned && !result.IsDirty) || !_levelTasks) {
            result = level::LevelResult{};
        } else {
            // The result goes onto the map without animation; the chain does not wait for it. The level has had its
            // ending, so a second start must not take another life for it.
            result.GameWasAbandoned = false;
            const TaskPtr report = _levelTasks->ReportMapProgressSilently();
            // The result has to stay until the report has ended, so it is cleared by the task's
            // events and not here. Both endings clear it, or an aborted report would leave it for
            // the next start. The manager is captured, not the local reference.
            const auto reset = [manager = &*_lastLevelResultManager] { manager->Result() = level::LevelResult{}; };
            report->Complete.Add(report.get(), reset);
            report->Aborted.Add(report.get(), reset);
            _taskScheduler->ExecuteImmediately(report);
        }
        // Done after the last result is settled, because finishing an opening sets the player's
        // level anew, and the loss above must be counted for the old one.
        if (_mapProgressManager) FinishEpisodeOpening(*_mapProgressManager);
        return true;
    }

    /// A city that the player chose, and whose opening was cut short, is opened now with its first level to play.
    void FinishEpisodeOpening(map::IMapProgressManager& progress) {
        // A selected city that was never cleared again is the sign of an unfinished opening; an
        // empty id means that there is nothing to finish.
        const std::string id = progress.SelectedEpisodeId();
        if (id.empty()) return;
        // The earlier run may have opened the city before it was cut short, so it is opened only
        // if it has no record yet.
        if (!progress.GetEpisodeById(id)) progress.OpenEpisode(id);
        const std::optional<map::MapPointProgress> passed = progress.MaxPassedPoint();
        // The level after the furthest passed one: a passed index of 41 gives level 42, and with
        // nothing passed the level is 0.
        _playerManager->SetLevel(passed ? passed->LevelIndex + 1 : 0);
        _playerManager->RaiseOnChanged();
        const std::optional<map::MapEpisodeProgress> newest = progress.MaxOpenedEpisode();
        if (newest && !newest->Points.empty()) {
            // A copy of the newest city's first point, reported back as open and without stars,
            // attempts or score. A city without points is left as it is.
            map::MapPointProgress first = newest->Points.front();
            first.State = map::MapPointStates::Opened;
            first.StarsCount = first.Attempts = first.FirstCompletionAttempts = first.Score = 0;
            progress.ReportPoint(first);
        }
        // Cleared only after the steps above, since this id is what tells a start that the opening
        // is still to be finished.
        progress.SetSelectedEpisodeId("");
        progress.RaiseOnChanged();
    }

    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<tutorials::IGameTutorialManager> _gameTutorialManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<level::ILevelTasks> _levelTasks{this};
    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<events::IKestruneTopScoresManager> _topScoresManager{this};
    Inject<events::ICrownRushManager> _crownRushManager{this};
    Inject<events::ITreasureChestManager> _treasureChestManager{this};
    Inject<map::IDynamicDifficultyAdjustmentsManager> _difficultyManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
};

class SendAnalyticsFirstLoadingAction final : public ActionBase {
    bool Do() override {
        _tutorialAnalyticsManager->TryReportFirstLoading();
        return true;
    }

    Inject<services::ITutorialAnalyticsManager> _tutorialAnalyticsManager{this};
};

class AutoConnectSocialAction final : public ActionBase {
    bool Do() override {
        _socialManager->AutoConnect();
        return true;
    }

    Inject<services::ISocialManager> _socialManager{this};
};

// Registers the player unless the profile already has both a player id and a positive device id. A
// profile with a player id but a device id of -1 is still sent. The wait has no time limit,
// because isBounded is left at false.
class CreateUserAction final : public WaitForTaskAction {
    bool Do() override {
        if (!_playerManager->PlayerId().empty() && _playerManager->DeviceId() > 0) return true;
        // Offline the start goes on without an account; the same test stands here again at the
        // next start.
        if (!_networkManager->IsInternetAvailable()) return true;
        return RunAndWait(std::make_shared<CreateUserTask>(*_injector));
    }

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
};

/// Two records of one city, left by an interrupted opening, become one; a failure here keeps no one from the map.
class ValidateProgressAction final : public ActionBase {
    bool Do() override {
        // With no manager or no cities there is nothing to merge.
        if (!_mapProgressManager || _mapProgressManager->Episodes().empty()) return true;
        try {
            _mapProgressManager->ValidateEpisodesProgress();
        } catch (const std::exception& error) {
            DebugLogger::LogError(std::string("Cannot validate the map progress: ") + error.what(), LogTags::Basic,
                                  LogColor::Crimson);
        }
        return true;
    }

    Inject<map::IMapProgressManager> _mapProgressManager{this};
};

/// Opens postcards that the player has left more than three levels behind.
class ValidatePostcardProgressAction final : public ActionBase {
    static constexpr int LevelsBehind = 3;

    bool Do() override {
        if (!_mapProgressManager) return true;
        // The step's own copy. The iterators found in it stay valid while the loop reports new
        // states to the postcard manager, and the states compared are those from before the loop.
        const std::vector<rewards::PostcardCollectionProgress> progress = _postcardManager->CollectionsProgress();
        for (const rewards::PostcardCollectionMeta& collection : _postcardManager->CollectionsMeta()) {
            const auto collected = std::ranges::find(progress, collection.Id, &rewards::PostcardCollectionProgress::Id);
            // A collection that the player has no progress in is passed over.
            if (collected == progress.end()) continue;
            // Copied because the collection is const here and the postcards are about to be
            // sorted.
            std::vector<rewards::PostcardMeta> postcards = collection.Postcards;
            // Postcards are opened in their own order, with the id deciding ties: order 2 id 5,
            // order 1 id 9 and order 1 id 3 become 1/3, 1/9, 2/5.
            std::ranges::sort(postcards, [](const auto& a, const auto& b) {
                return std::tie(a.OpenOrder, a.Id) < std::tie(b.OpenOrder, b.Id);
            });
            for (const rewards::PostcardMeta& postcard : postcards) {
                const auto state = std::ranges::find(collected->Postcards, postcard.Id, &rewards::PostcardProgress::Id);
                // The level that opens the point counts across the whole map, as the player's level does.
                const std::optional<map::MapInfoPointProgress> point =
                    _mapProgressManager->GetInfoPoint(postcard.InfoPointId);
                // A postcard without a progress record, or whose point is not on the map, cannot
                // be judged and is skipped.
                if (state == collected->Postcards.end() || !point) continue;
                // The comparison is strict. At visible level 20 the limit is 17: a closed postcard
                // whose point opens at 16 is opened, while one at 17 stays closed. Postcards in
                // any other state are not touched.
                if (state->State == rewards::PostcardStates::Closed &&
                    point->VisibleOpenLevelNumber < _playerManager->VisibleLevel() - LevelsBehind) {
                    _postcardManager->ReportPostcardProgressState(postcard.InfoPointId,
                                                                  rewards::PostcardStates::Opened);
                }
            }
        }
        return true;
    }

    Inject<rewards::IPostcardManager> _postcardManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
};

// The request is queued and the step ends at once, so the later steps must not count on its
// answer.
class GetUserTrafficTypeAction final : public ActionBase {
    bool Do() override {
        _taskScheduler->QueueTask(std::make_shared<persistence::GetUserTrafficTypeRequestTask>(*_injector));
        return true;
    }

    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};
};

/// An attach of the account's ids that an earlier run left unfinished is finished before the map, behind the loading
/// screen: the profile then has the account's progress, as it would have had if the game had not been closed.
class FinishSignInAction final : public WaitForTaskAction {
    bool Do() override {
        // Both conditions are needed: something left to finish, and an account that is logged in
        // to finish it with.
        if (!_socialManager->IsAttachUnfinished() || !_corvellaIdManager->IsLoggedIn()) return true;
        if (!_networkManager->IsInternetAvailable()) return true;
        // No time limit is passed, so the loading screen stays until the task completes or aborts.
        return RunAndWait(std::make_shared<ConnectSocialTask>(*_injector, ConnectSocialTask::Occasion::StartUp));
    }

    Inject<services::ISocialManager> _socialManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
};

/// Nothing that the account service throws may keep the game from its map.
class ProcessCorvellaIDAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        if (_corvellaIdManager->NeedProcessCorvellaAccount()) _corvellaIdManager->ProccessCorvellaIDAccount();
        return true;
    }

    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
};

// Asks the events for their activity and does not wait here for answers. The hill climb and the
// system rewards are injected by themselves and asked after the processor's list.
class GetEventsActivityAction final : public AbstractSecurityCriticalAction {
    bool SecureExecute() override {
        for (events::IEventManager* event : _eventManagersProcessor->Managers) event->RequestActivity();
        _hillClimbManager->RequestActivity();
        _systemRewardManager->RequestActivity();
        return true;
    }

    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<rewards::ISystemRewardManager> _systemRewardManager{this};
    Inject<EventManagersProcessor> _eventManagersProcessor{this};
};

/// The board's switches for the whole game, and the level that the player would play next. The board finds the
/// scene's main camera itself.
class PrepareZirur2Action final : public AbstractSecurityCriticalAction {
    static constexpr float BonusParticleFlyTime = 1.0f;
    static constexpr Vec2 LeftUpPosField{-5.1f, 3.7f};

    bool SecureExecute() override {
        // The shared configuration, taken by reference; switches set on a copy would not reach the
        // board.
        engine::Config& config = engine::Config::Instance();
        config.LeftUpPosField = LeftUpPosField;
        config.BonusParticleFlyTime = BonusParticleFlyTime;
        config.LogsEnabled = false;
        config.IsFastCompleteZirur2Finalization = true;
        _zirur2Bridge->SetMaxLevelIndex();
        return true;
    }

    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

/// The coins and the spin of a new player. The coins come once even if the first start is cut short.
class DispatchFirstSessionRewardAction final : public ActionBase {
    bool Do() override {
        // The flag reads the other way round from its name: true means that the reward is still
        // due. It is set to false later in the chain, by SendAnalyticsLoadingStageAction, so this
        // step must run before that one.
        if (!_gameManager->IsFirstRewardDispatched()) return true;
        // The DefaultCoins item is the mark that the coins were given. A start that was cut short
        // leaves the flag true, but the mark is then found and the coins are not added again.
        if (!_inventoryManager->IsContains(GeneralItemId::DefaultCoins)) {
            const int coins = _localDataManager->Config().coinsCreateUser;
            _inventoryManager->Add(GeneralItemId::DefaultCoins, 1, true);
            _inventoryManager->Add(
                GeneralItemId::Coin, coins, true,
                ProductMovementDTO::Rewarded(ProductMovementDTO::TriggerSourceId::BaseCoins, "Default")
                    .Of(GeneralItemId::Coin, coins));
        }
        _inventoryManager->Add(GeneralItemId::Spin, 1, false);
        return true;
    }

    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IGameManager> _gameManager{this};
};

// The analytics service may be missing, and the step then does nothing.
class SendAnalyticsRetentionDayAction final : public ActionBase {
    bool Do() override {
        if (_aFAnalyticService) _aFAnalyticService->RetentionDay(_playerManager->DayInstall);
        return true;
    }

    Inject<services::IAFAnalyticManager> _aFAnalyticService{this};
    Inject<services::IPlayerManager> _playerManager{this};
};

// Reports the stage of the given state and, on a first session, the coins that the player began
// with. It also closes the first reward by lowering the flag that DispatchFirstSessionRewardAction
// tests.
class SendAnalyticsLoadingStageAction final : public ActionBase {
public:
    explicit SendAnalyticsLoadingStageAction(const GameState& state) : _state(state) {}

private:
    bool Do() override {
        _analyticManager->LoadingStage(std::string(_state.Name()));
        if (_gameManager->IsFirstRewardDispatched()) {
            // Lowered so that the next start neither gives the reward nor reports it again.
            _gameManager->SetIsFirstRewardDispatched(false);
            // Reads the same configuration value as the grant did, so the reported amount agrees
            // with the coins that were given.
            _analyticManager->PlainRewardCollect({{GeneralItemId::Coin, _localDataManager->Config().coinsCreateUser}},
                                                 services::Locations::BaseCoins);
        }
        return true;
    }

    // Only a reference is held, so the state must outlive the action. GameState::Main does, as an
    // object with static storage.
    const GameState& _state;
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<IGameManager> _gameManager{this};
};

class SendAnalyticsLifeAskAvailableAction final : public ActionBase {
    bool Do() override {
        _clanManager->SendLifeAskAvailableEvent();
        return true;
    }

    Inject<clans::IClanManager> _clanManager{this};
};

}  // namespace

std::vector<ActionPtr> InitializationState::Steps() {
    // The order carries dependencies. Analytics are initialised before the last session is
    // reported to them, the managers before the steps that use their data, and the first reward is
    // given before the step that lowers its flag. All the actions are constructed here, before the
    // first one runs, so a step has to read changing state in its Do and not in its constructor.
    const std::pair<ActionPtr, const char*> steps[] = {
        {std::make_shared<InitEngineAction>(), "InitEngineAction completed"},
        {std::make_shared<EarlyInitManagersAction>(), "EarlyInitManagersAction completed"},
        {std::make_shared<LoadLanguageBundlesAction>(), "LoadLanguageBundlesAction completed"},
        {std::make_shared<InitAnalyticsAction>(), "InitAnalyticsAction completed"},
        {std::make_shared<GetServerTimeAction>(), "GetServerTimeAction completed"},
        {std::make_shared<InitManagersAction>(), "InitManagersAction completed"},
        {std::make_shared<ShowIDFAPermissionAction>(), "ShowIDFAPermissionAction completed"},
        {std::make_shared<ProcessLastSessionAction>(), "ProcessLastSessionAction completed"},
        {std::make_shared<SendAnalyticsFirstLoadingAction>(), "SendAnalyticsFirstLoadingAction completed"},
        {std::make_shared<AutoConnectSocialAction>(), "AutoConnectSocialAction completed"},
        {std::make_shared<CreateUserAction>(), "CreateUserAction completed"},
        {std::make_shared<LoadBundlesAction>(), "Bundles load completed"},
        {std::make_shared<ValidateProgressAction>(), "Validate Progress completed"},
        {std::make_shared<ValidatePostcardProgressAction>(), "Validate Postcard ProgressAction completed"},
        {std::make_shared<GetUserTrafficTypeAction>(), "GetUserTrafficTypeAction completed"},
        {std::make_shared<FinishSignInAction>(), "FinishSignInAction completed"},
        {std::make_shared<ProcessCorvellaIDAction>(), "ProccessCorvellaIDAction completed"},
        {std::make_shared<GetEventsActivityAction>(), "GetEventsActivityAction completed"},
        {std::make_shared<PrepareZirur2Action>(), "PrepareZirur2Action completed"},
        {std::make_shared<DispatchFirstSessionRewardAction>(), "DispatchFirstSessionRewardAction completed"},
        {std::make_shared<SendAnalyticsRetentionDayAction>(), "SendAnalyticsRetentionDayAction completed"},
        {std::make_shared<SwitchGameStateAction>(GameState::Main), "SwitchGameStateAction completed"},
        {std::make_shared<SendAnalyticsLoadingStageAction>(GameState::Main),
         "SendAnalyticsLoadingStageAction completed"},
        {std::make_shared<SendAnalyticsLifeAskAvailableAction>(), "SendAnalyticsLifeAskAvailableAction completed"},
    };
    std::vector<ActionPtr> chain;
    for (const auto& [step, label] : steps) {
        chain.push_back(step);
        // Put right behind its step, so a label in the log shows how far the start has come; the
        // last one seen names the last step that was passed.
        chain.push_back(std::make_shared<LogAction>(label));
    }
    return chain;
}

bool InitializationState::Do() {
    // Only adds the chain; the work is done as the added actions run.
    AddActions(Steps());
    return true;
}

}  // namespace hv::game
