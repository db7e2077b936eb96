#include "game/flows/FlowManagers.hpp"

#include <filesystem>
#include <ios>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/requests/ProgressRequestTasks.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "game/flows/LevelTasks.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/ContentDelivery.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "map/animations/MapAnimationTasks.hpp"
#include "map/flow/AfterLevelTasks.hpp"
#include "map/graph/MapView.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::game {
namespace {

using economy::GeneralItemId;
using economy::ProductMovementDTO;

/// A wait of scaled time.
class TimerTask final : public TimerAsyncTaskBase {
public:
    explicit TimerTask(float duration) : TimerAsyncTaskBase(duration) {}
};

constexpr float PopUpsPause = 0.1f;
constexpr float PostcardsPause = 1.0f;
constexpr float LoadingPause = 0.5f;
constexpr char MapTemplate[] = "Map";
constexpr char FallbackLevelsFolder[] = "QuickPlay";
constexpr int FallbackLevelsCount = 30;
/// Where the camera stands over the point that it looks at.
constexpr Vec3 MapCameraOffset{0, 2, 0};

}  // namespace

// ---- The map ----

MainStateFlowManager::MainStateFlowManager() { MapStates(); }

void MainStateFlowManager::MapStates() {
    Map(MainFlowStates::Initialize, {this, &MainStateFlowManager::Initialize});
    Map(MainFlowStates::CheckUserIdentity, {this, &MainStateFlowManager::CheckUserIdentity});
    Map(MainFlowStates::LoadMap, {this, &MainStateFlowManager::LoadMap});
    Map(MainFlowStates::Initialized, {this, &MainStateFlowManager::Initialized});
    Map(MainFlowStates::FirstStart, {this, &MainStateFlowManager::FirstStart});
    Map(MainFlowStates::DefaultStart, {this, &MainStateFlowManager::DefaultStart});
    Map(MainFlowStates::GenericHierarchyPopUpsOpen,
        {this, [this] { Run(_mapFlowTasks->GenericPopUps(), ThenNext()); }});
    Map(MainFlowStates::GenerateMapOverlays, {this, &MainStateFlowManager::GenerateMapOverlays});
    Map(MainFlowStates::CheckAvailableBooster, {this, &MainStateFlowManager::CheckAvailableBooster});
    Map(MainFlowStates::UpdateInfoPointsAvailability, {this, &MainStateFlowManager::UpdateInfoPointsAvailability});
    Map(MainFlowStates::DispatchAccumulatedPostcards, {this, &MainStateFlowManager::DispatchAccumulatedPostcards});
    Map(MainFlowStates::SendProgressToServer, {this, &MainStateFlowManager::SendProgressToServer});
    Map(MainFlowStates::CheckTutorials, {this, &MainStateFlowManager::CheckTutorials});
    Map(MainFlowStates::HierarchyPopUpsOpen, {this, &MainStateFlowManager::HierarchyPopUpsOpen});
    Map(MainFlowStates::Idle, {this, &MainStateFlowManager::Idle});
    Map(MainFlowStates::Dispose, {this, [this] { Next(); }});
    Map(MainFlowStates::UnloadMap, {this, &MainStateFlowManager::UnloadMap});
}

void MainStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(MainFlowStates::Initialize);
}

void MainStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    // The first visit's welcome leads into the first level from this map: leaving the map otherwise, as when it is
    // drawn again with progress from the server, ends the visit, and the welcome would stay over the next map, under
    // its lessons' dimming.
    if (_windowsManager->CurrentPopupId() == ui::WindowId::WELCOME_MESSAGE)
        _windowsManager->Close(ui::WindowId::WELCOME_MESSAGE);
    _conflictManager->OnSolveFailed.RemoveAll(this);
    _conflictManager->OnConflictSolved.RemoveAll(this);
    _createUserTask = nullptr;
    SetState(MainFlowStates::Dispose);
}

void MainStateFlowManager::Initialize() {
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = true;
    _zirur2Bridge->SetGameType(level::Zirur2GameType::Normal);
    Next();
}

void MainStateFlowManager::CheckUserIdentity() {
    // A pass that a failed download of the server's progress started must not start that download again.
    const bool skip = _conflictManager->TakeSkipUserCreation();
    if (skip || _playerManager->DeviceId() != -1 || !_networkManager->IsInternetAvailable()) {
        Next();
        return;
    }
    _hasSolveFailed = false;
    _conflictManager->OnSolveFailed.Add(this, [this] { _hasSolveFailed = true; });
    _createUserTask = std::make_shared<CreateUserTask>(*_injector);
    Run(_createUserTask, InThisStep([this] { OnUserCreationEnded(); }));
}

void MainStateFlowManager::OnUserCreationEnded() {
    _createUserTask = nullptr;
    _conflictManager->OnSolveFailed.RemoveAll(this);
    // A solving that failed already will say so no more.
    if (!_conflictManager->IsProgressConflicting() || _hasSolveFailed) {
        Next();
        return;
    }
    _conflictManager->OnSolveFailed.Add(this, InThisStep([this] { OnSolveFailed(); }));
}

void MainStateFlowManager::OnSolveFailed() {
    _conflictManager->OnSolveFailed.RemoveAll(this);
    Next();
}

void MainStateFlowManager::LoadMap() {
    // The scene comes when the backdrops are there; the camera and the token find their places on the next tick.
    _mapManager->OnMapLoadedEvent.Add(this, InThisStep([this] {
                                          _mapManager->OnMapLoadedEvent.RemoveAll(this);
                                          _timer->TICK.Add(this, InThisStep([this] {
                                                               _timer->TICK.RemoveAll(this);
                                                               PositionMap();
                                                               Next();
                                                           }));
                                      }));
    _mapLoadableManager->Load();
    // The camera reads the trunk of the loaded tree when it is mediated.
    if (const auto scene = _prefabManager->Get(MapTemplate, true)) {
        _mapScene = &scene->Instantiate();
        _mapMediator = std::make_shared<map::MapMediator>();
        _injector->Inject(*_mapMediator);
        _mapMediator->SetTarget(Handle<Component>(_mapScene->GetComponent<map::MapView>()));
        _mapMediator->Mediate();
    } else {
        DebugLogger::LogError(std::string("There is no template \"") + MapTemplate + "\" for the map", LogTags::Map,
                              LogColor::Red);
    }
}

void MainStateFlowManager::PositionMap() {
    int focus = 0;
    if (const auto opened = _mapProgressManager->MaxOpenedPoint())
        focus = opened->LevelIndex;
    else if (const auto passed = _mapProgressManager->MaxPassedPoint())
        focus = passed->LevelIndex;
    if (_initialFlowManager->IsCompletedInitialFlowLevels() && _lastLevelResultManager->Level() != 0)
        focus = _lastLevelResultManager->Level();
    if (const auto point = map::HVMapNodeExtensions::FindPoint(*_mapNodeManager, focus))
        _mapAnimationManager->RaiseOnAnimateCameraPosition(point->Bounds.Center + MapCameraOffset, 0.001f);
    // The token stands on the furthest point; in the first session it hops there with the first level.
    _actionManager->AddAction(std::make_shared<map::MapUpdatePlayerAction>());
    if (_initialFlowManager->IsCompletedInitialFlowLevels()) {
        int furthest = 0;
        if (const auto opened = _mapProgressManager->MaxOpenedPoint())
            furthest = opened->LevelIndex;
        else if (const auto passed = _mapProgressManager->MaxPassedPoint())
            furthest = passed->LevelIndex;
        _actionManager->AddAction(std::make_shared<map::MapAnimatePlayerPositionChangeAction>(furthest, furthest));
    }
    if (_tutorialAnalyticsManager) _tutorialAnalyticsManager->TryReportMapLoadedState();
}

void MainStateFlowManager::Initialized() {
    Run(_loadingTasks->HideLoading(), InThisStep([this] {
            if (_gameStateManager->IsPreviousState(GameState::HillClimb))
                SetState(MainFlowStates::GenerateMapOverlays);
            else if (_initialFlowManager->IsCompletedInitialFlowLevels() ||
                     _initialFlowManager->IsLastLevelOfInitialFlow())
                SetState(MainFlowStates::DefaultStart);
            else
                SetState(MainFlowStates::FirstStart);
        }));
}

void MainStateFlowManager::FirstStart() {
    // The first level starts from here, which leaves the map; the flow rests until then.
    // Leaving the map before the level has started stops it.
    ScheduleStateTask(std::make_shared<map::MainFirstSessionTask>(*_injector));
}

void MainStateFlowManager::DefaultStart() { Run(_mapFlowTasks->HandleLastLevelResult(), ThenNext()); }

void MainStateFlowManager::GenerateMapOverlays() { Next(); }

void MainStateFlowManager::CheckAvailableBooster() {
    const int level = _playerManager->Level();
    const persistence::ConfigJson& config = _localDataManager->Config();
    if (level >= config.powerUpTutorial) {
        std::vector<persistence::RewardItem> granted;
        for (const GeneralItemId item :
             {GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster}) {
            if (_inventoryManager->IsBoosterOpen(item)) continue;
            constexpr int Pieces = 3;
            _inventoryManager->Add(item, Pieces, false,
                                   ProductMovementDTO::Rewarded(ProductMovementDTO::TriggerSourceId::Tutorial,
                                                                std::to_string(_playerManager->VisibleLevel()))
                                       .Of(item, Pieces));
            granted.push_back({item, Pieces});
        }
        if (!granted.empty()) _analyticManager->PlainRewardCollect(granted, services::Locations::Tutorial);
    }
    _inventoryManager->OpenReachedBoosters();
    _inventoryManager->ForceSyncVisibleItems();
    Next();
}

void MainStateFlowManager::UpdateInfoPointsAvailability() {
    _infoPointsManager->UpdateInfoPointsAvailability();
    Next();
}

void MainStateFlowManager::DispatchAccumulatedPostcards() {
    Run(std::make_shared<TimerTask>(PostcardsPause),
        InThisStep([this] { _postcardManager->PresentAchievedPostcards(InThisStep([this] { Next(); })); }));
}

void MainStateFlowManager::SendProgressToServer() {
    _taskScheduler->ExecuteImmediately(std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector),
                             std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector)}));
    Next();
}

void MainStateFlowManager::CheckTutorials() {
    using tutorials::TutorialIDS;
    const TutorialIDS tutorial = _mapTutorialManager->GetCurrentTutorial();
    // The power-ups are taught on the board.
    if (tutorial == TutorialIDS::None || tutorial == TutorialIDS::PowerUps) {
        Next();
        return;
    }
    _mapTutorialManager->OnTutorialComplete.Add(this, InThisStep([this] {
                                                    _mapTutorialManager->OnTutorialComplete.RemoveAll(this);
                                                    Next();
                                                }));
    _mapTutorialManager->StartTutorial(tutorial);
}

void MainStateFlowManager::HierarchyPopUpsOpen() {
    TaskPtr popUps;
    if (_gameStateManager->IsPreviousState(GameState::Initialization)) {
        popUps = _mapFlowTasks->LaunchPopUps();
    } else if (_gameStateManager->IsPreviousState(GameState::Game) &&
               _lastLevelResultManager->Result().PreviousLevelEndResult != level::LevelEndResult::AppClose) {
        popUps = _mapFlowTasks->RegularPopUps();
    } else {
        popUps = std::make_shared<TimerTask>(PopUpsPause);
    }
    Run(popUps, ThenNext());
}

void MainStateFlowManager::Idle() {
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = false;
}

void MainStateFlowManager::UnloadMap() {
    _mapManager->OnMapLoadedEvent.RemoveAll(this);
    _timer->TICK.RemoveAll(this);
    if (const auto mediator = std::exchange(_mapMediator, nullptr)) mediator->UnMediate();
    _mapManager->OnMapUnloadedEvent.Add(this, InThisStep([this] {
                                            _mapManager->OnMapUnloadedEvent.RemoveAll(this);
                                            DestroyMapScene();
                                            Next();
                                        }));
    _mapLoadableManager->UnLoad();
}

void MainStateFlowManager::DestroyMapScene() {
    if (const Handle<SceneObject> scene = std::exchange(_mapScene, {})) scene->Destroy();
}

// ---- A level ----

GameStateFlowManager::GameStateFlowManager() { MapStates(); }

void GameStateFlowManager::MapStates() {
    using enum GameFlowStates;
    Map(Initialize, {this, [this] {
                         _zirur2Manager->SetupZirur2();
                         SetState(Initialized);
                     }});
    Map(Initialized, {this, [this] { Next(); }});
    Map(ValidateQuickTip, {this, [this] {
                               _quickTipManager->ValidateAvailability();
                               Next();
                           }});
    Map(UpdateSoundSettings, {this, [this] {
                                  _settings->UpdateZirur2Sound();
                                  Next();
                              }});
    Map(HideLoading, {this, &GameStateFlowManager::HideLoading});
    Map(SubscribeOnTutorial, {this, &GameStateFlowManager::SubscribeOnTutorial});
    Map(ShowGoals, {this, [this] { _zirur2Manager->OpenGoalsWindow(ThenNext()); }});
    Map(Dispose, {this, [this] {
                      _zirur2Manager->DisposeZirur2();
                      Next();
                  }});
}

void GameStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(GameFlowStates::Initialize);
}

void GameStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    SetState(GameFlowStates::Dispose);
}

void GameStateFlowManager::HideLoading() {
    if (_zirur2Manager->IsLevelRestart) {
        Next();
        return;
    }
    Run(std::make_shared<TaskQueue>(
            std::vector<TaskPtr>{std::make_shared<TimerTask>(LoadingPause), _loadingTasks->HideLoading()}),
        ThenNext());
}

void GameStateFlowManager::SubscribeOnTutorial() {
    if (_gameTutorialManager)
        _gameTutorialManager->TutorialCompleted.Add(this, &GameStateFlowManager::OnTutorialCompleted);
    Next();
}

void GameStateFlowManager::OnTutorialCompleted() {
    _gameTutorialManager->TutorialCompleted.Remove(this, &GameStateFlowManager::OnTutorialCompleted);
    _zirur2Manager->ShowPreLevelWarning();
}

// ---- Level files ----

std::shared_ptr<engine::LevelConfig> LevelConfigHandler::Get(int levelIndex, level::Zirur2GameType gameType) {
    if (_config && levelIndex == _loadedLevelIndex && gameType != level::Zirur2GameType::Debug &&
        gameType == _loadedConfigType)
        return _config;
    _config = Load(levelIndex, gameType);
    return _config;
}

std::shared_ptr<engine::LevelConfig> LevelConfigHandler::Load(int levelIndex, level::Zirur2GameType gameType) {
    using enum level::Zirur2GameType;
    try {
        if (static_cast<int>(gameType) < 0 || static_cast<int>(gameType) > static_cast<int>(RoyalRush))
            throw std::invalid_argument("gameType");
        const std::string folder = gameType == HillClimb ? persistence::LocalPathConstants::HILL_CLIMB_CONFIG_FOLDER
                                                         : persistence::LocalPathConstants::LEVELS_JSON_FOLDER;
        const std::string file = "/level_" + std::to_string(levelIndex);
        std::string text = _localDataManager->LoadData(folder + file);
        // Until the campaign's files are there, the first city plays the quick-play row.
        if (text.empty() && gameType != HillClimb && levelIndex >= 0 && levelIndex < FallbackLevelsCount)
            text = _localDataManager->LoadData(FallbackLevelsFolder + file);
        if (text.empty()) return nullptr;
        try {
            auto config = std::make_shared<engine::LevelConfig>(engine::LevelConfig::Read(text));
            _loadedConfigType = gameType;
            _loadedLevelIndex = levelIndex;
            return config;
        } catch (const DataError& error) {
            DebugLogger::LogError(std::string("Config deserialization error! ") + error.what(), LogTags::Configs,
                                  LogColor::Red);
        }
    } catch (const std::ios_base::failure& error) {
        DebugLogger::LogError(std::string("Error on load level config! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    } catch (const std::filesystem::filesystem_error& error) {
        DebugLogger::LogError(std::string("Error on load level config! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    } catch (const std::exception& error) {
        DebugLogger::LogError(std::string("Config loading exception! ") + error.what(), LogTags::Configs,
                              LogColor::Red);
    }
    return nullptr;
}

// ---- The level editor ----

LevelEditorStateFlowManager::LevelEditorStateFlowManager() { MapStates(); }

void LevelEditorStateFlowManager::MapStates() {
    using enum LevelEditorFlowStates;
    Map(Initialize, {this, [this] {
                         Screen::SetOrientation(ScreenOrientation::Landscape);
                         _levelEditorManager->Load();
                         SetState(Initialized);
                     }});
    Map(Initialized, {this, [this] {
                          _levelEditorManager->RaiseOnEdit();
                          Run(std::make_shared<TaskQueue>(std::vector<TaskPtr>{
                                  std::make_shared<TimerTask>(LoadingPause), _loadingTasks->HideLoading()}),
                              ThenNext());
                      }});
    Map(Dispose, {this, [this] {
                      Screen::SetOrientation(ScreenOrientation::Portrait);
                      _levelEditorManager->Dispose();
                      Next();
                  }});
}

void LevelEditorStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(LevelEditorFlowStates::Initialize);
}

void LevelEditorStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    SetState(LevelEditorFlowStates::Dispose);
}

int LevelEditorManager::SelectedLevelIndex() const { return editor::LevelEditorBridge::Instance().SelectedLevelIndex; }
void LevelEditorManager::SetSelectedLevelIndex(int index) {
    editor::LevelEditorBridge::Instance().SelectedLevelIndex = index;
}
int LevelEditorManager::Attempts() const { return editor::LevelEditorBridge::Instance().Attempts; }
std::string LevelEditorManager::FileName() const { return editor::LevelEditorBridge::Instance().ConfigName; }
std::string LevelEditorManager::FilePath() const { return editor::LevelEditorBridge::Instance().ConfigPath; }
bool LevelEditorManager::IsEditorPlaying() const { return editor::LevelEditorBridge::Instance().IsEditorPlaying; }

std::shared_ptr<engine::LevelConfig> LevelEditorManager::ConfigJson() const {
    return std::make_shared<engine::LevelConfig>(
        engine::LevelConfig::Read(editor::LevelEditorBridge::Instance().ConfigJson));
}

void LevelEditorManager::Load() {
    constexpr char RootTemplate[] = "LEVELEDITORROOT";
    if (const Template root = Template::Find(RootTemplate))
        _editorRoot = &root.Instantiate();
    else
        Console::Warning("There is no template \"{}\" for the level editor", RootTemplate);
    editor::LevelEditorBridge::Instance().OnPlayEvent.Add(this, &LevelEditorManager::OnEditorPlay);
}

void LevelEditorManager::RaiseOnEdit() {
    // The board keeps no flags of the test play that came before.
    if (auto* bridge = _injector->Get<level::IZirur2Bridge>()) bridge->ResetFlag();
    editor::LevelEditorBridge::Instance().RaiseOnEdit();
}

void LevelEditorManager::OnEditorPlay() {
    _taskScheduler->ExecuteImmediately(std::make_shared<StartGameFromEditorTask>(*_injector));
    OnPlayEvent.Invoke();
}

void LevelEditorManager::Dispose() {
    editor::LevelEditorBridge::Instance().OnPlayEvent.Remove(this, &LevelEditorManager::OnEditorPlay);
    if (_editorRoot) _editorRoot->Destroy();
    _editorRoot = {};
}

void StartGameFromEditorTask::Execute() {
    auto& scheduler = _injector.Require<IManageableTaskScheduler>();
    const auto sequence = std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{_injector.Require<ILoadingTasks>().ShowLoading(),
                             std::make_shared<ActionTask>(TaskAction(this, [this] { StartTestPlay(); })),
                             std::make_shared<ActionTask>(TaskAction(this, [this] {
                                 auto& bridge = _injector.Require<level::IZirur2Bridge>();
                                 bridge.SetIsInputBlock(false);
                                 bridge.SetIsZirur2Block(false);
                             }))});
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    scheduler.ExecuteImmediately(sequence);
}

void StartGameFromEditorTask::StartTestPlay() {
    std::shared_ptr<engine::LevelConfig> config;
    try {
        config = _levelEditorManager->ConfigJson();
    } catch (const std::exception& error) {
        // The editor stays where it was; nothing of the edited level is lost.
        Console::Warning("The edited level cannot be played: {}", error.what());
        _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(
            _injector.Require<ILoadingTasks>().HideLoading());
        return;
    }
    auto& bridge = _injector.Require<level::IZirur2Bridge>();
    auto& difficulty = _injector.Require<map::IDynamicDifficultyAdjustmentsManager>();
    const int levelIndex = bridge.Zirur2SelectedIndex();
    const int configIndex = difficulty.CalculateAlternateColorConfigIndex(_levelEditorManager->Attempts());
    bridge.SetConfigIndex(configIndex);
    difficulty.ProcessConfigIndex(levelIndex, configIndex);
    difficulty.CompleteConfigIndex(levelIndex);
    engine::Zirur2Events::Instance().SetConfig(std::move(config), true);
    _gameStateManager->SetCurrent(GameState::Game);
}

void StartLevelEditorTask::Execute() {
    // Every booster counts as unlocked in the editor, until the configuration is read again.
    persistence::ConfigJson& config = _localDataManager->EditableConfig();
    config.eraserTutorial = config.colorMagnetTutorial = config.rollingPinTutorial = config.boxOfSodaTutorial = 0;
    auto& scheduler = _injector.Require<IManageableTaskScheduler>();
    const auto sequence = std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{_injector.Require<ILoadingTasks>().ShowLoading(),
                             std::make_shared<ActionTask>(TaskAction(this,
                                                                     [this] {
                                                                         if (_windowToClose != ui::WindowId::UNDEFINED)
                                                                             _windowsManager->Close(_windowToClose);
                                                                     })),
                             std::make_shared<ActionTask>(TaskAction(this, [this] {
                                 if (const auto* bridge = _injector.Get<level::IZirur2Bridge>())
                                     _levelEditorManager->SetSelectedLevelIndex(bridge->Zirur2SelectedIndex());
                                 _gameStateManager->SetCurrent(GameState::LevelEditor);
                             }))});
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    scheduler.ExecuteImmediately(sequence);
}

// ---- Loading ----

TaskPtr LoadingTasks::ShowLoading() {
    if (!_injector->Get<ILoadingManager>())
        return std::make_shared<TimerTask>(shell::ShowLoadingAsyncTask::LoadingDuration);
    return std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
}

TaskPtr LoadingTasks::HideLoading() {
    if (!_injector->Get<ILoadingManager>())
        return std::make_shared<TimerTask>(shell::HideLoadingAsyncTask::LoadingDuration);
    return std::make_shared<shell::HideLoadingAsyncTask>(*_injector);
}

TaskPtr LoadingTasks::UpdateLoadingProgress(int completionPercentage) {
    return std::make_shared<UpdateLoadingProgressTask>(*_injector, completionPercentage);
}

TaskPtr LoadingTasks::HideLoadingProgress() { return std::make_shared<HideLoadingProgressTask>(*_injector); }

TaskPtr LoadingTasks::CheckBundles() { return std::make_shared<CheckBundlesTask>(*_injector); }

void LoadingTasks::ReloadCDN(Callback doneCallback) {
    _actionManager->AddAction(std::make_shared<ReloadCDNAction>(std::move(doneCallback)));
}

}  // namespace hv::game
