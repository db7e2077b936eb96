/*
 * Runs the two step-by-step flows of the game, one for the world map and one for a level. A
 * constructor fills a table from state to handler; Load then enters the first state, and a handler
 * does its step and moves on, either at once or from a callback when its task, event or tick
 * arrives. Steps that move on at once run nested in one another, so one call to Load goes on until
 * a step has to wait. Callbacks from InThisStep and ThenNext lapse when the state is set again,
 * which lets UnLoad jump to Dispose from any state.
 */
#include "game/flows/FlowManagers.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "game/flows/FlowWaits.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "map/animations/MapAnimationTasks.hpp"
#include "map/flow/AfterLevelTasks.hpp"
#include "map/graph/MapView.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::game {
namespace {

using economy::GeneralItemId;
using economy::ProductMovementDTO;

// Stands in for the pop-ups when none are due on this visit to the map.
constexpr float PopUpsPause = 0.1f;
// Passes before the postcards are presented.
constexpr float PostcardsPause = 1.0f;
constexpr char MapTemplate[] = "Map";
/// Where the camera stands over the point that it looks at.
constexpr Vec3 MapCameraOffset{0, 2, 0};

}  // namespace

// ---- The map ----

MainStateFlowManager::MainStateFlowManager() { MapStates(); }

// Next goes to the state with the following number in MainFlowStates, not to the following line
// here, so the order of these calls has no effect and the order of the enum does. Mapping a state
// twice throws from the constructor. A state without a handler is still entered and announced, and
// the flow then rests in it.
void MainStateFlowManager::MapStates() {
    Map(MainFlowStates::Initialize, {this, &MainStateFlowManager::Initialize});
    Map(MainFlowStates::CheckUserIdentity, {this, &MainStateFlowManager::CheckUserIdentity});
    Map(MainFlowStates::LoadMap, {this, &MainStateFlowManager::LoadMap});
    Map(MainFlowStates::Initialized, {this, &MainStateFlowManager::Initialized});
    Map(MainFlowStates::FirstStart, {this, &MainStateFlowManager::FirstStart});
    Map(MainFlowStates::DefaultStart, {this, &MainStateFlowManager::DefaultStart});
    // ThenNext is made when the handler runs, not when the table is filled, because it has to
    // belong to the step that is current at that time.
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
    // UnLoad enters the takedown here; the state has no work of its own and passes straight on.
    Map(MainFlowStates::Dispose, {this, [this] { Next(); }});
    Map(MainFlowStates::UnloadMap, {this, &MainStateFlowManager::UnloadMap});
}

void MainStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(MainFlowStates::Initialize);
}

// May come in any state, also while the map is still loading. SetState has to be last: it runs the
// takedown inside the call, and it renews the step, so that a task or event of the old pass which
// ends later no longer moves the flow.
void MainStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    // The first visit's welcome leads into the first level from this map: leaving the map otherwise, as when it is
    // drawn again with progress from the server, ends the visit, and the welcome would stay over the next map, under
    // its lessons' dimming.
    if (_windowsManager->CurrentPopupId() == ui::WindowId::WELCOME_MESSAGE)
        _windowsManager->Close(ui::WindowId::WELCOME_MESSAGE);
    _conflictManager->OnSolveFailed.RemoveAll(this);
    _conflictManager->OnConflictSolved.RemoveAll(this);
    // This lets go of the task but does not abort it; when it ends, its callback finds the step
    // renewed and does nothing.
    _createUserTask = nullptr;
    SetState(MainFlowStates::Dispose);
}

// From here until Idle the map counts as animating. The game type is set on each pass, so a mode
// played before does not carry over to the map's levels.
void MainStateFlowManager::Initialize() {
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = true;
    _zirur2Bridge->SetGameType(level::Zirur2GameType::Normal);
    Next();
}

// Creates the user only when the skip is not set, the device id is -1 and there is internet. An id
// of 52 passes at once, and so does an id of -1 while offline.
void MainStateFlowManager::CheckUserIdentity() {
    // A pass that a failed download of the server's progress started must not start that download again.
    const bool skip = _conflictManager->TakeSkipUserCreation();
    // The skip was taken on a line of its own, so it is asked for on each pass, even when the
    // device id or the network would already decide.
    if (skip || _playerManager->DeviceId() != -1 || !_networkManager->IsInternetAvailable()) {
        Next();
        return;
    }
    // The flag is cleared and the listener added before the task starts, since a solving may fail
    // while the task is still running. This listener is not bound to the step; OnUserCreationEnded
    // and UnLoad take it away.
    _hasSolveFailed = false;
    _conflictManager->OnSolveFailed.Add(this, [this] { _hasSolveFailed = true; });
    _createUserTask = std::make_shared<CreateUserTask>(*_injector);
    // Run calls back after an abort as well as after completion, so a creation that is aborted
    // does not hold up the map.
    Run(_createUserTask, InThisStep([this] { OnUserCreationEnded(); }));
}

// Without a conflict the flow goes on, and also when the solving has already failed. While a
// conflict is still being solved the flow stays in this state, until the failure is reported or
// UnLoad ends the pass.
void MainStateFlowManager::OnUserCreationEnded() {
    _createUserTask = nullptr;
    _conflictManager->OnSolveFailed.RemoveAll(this);
    // A solving that failed already will say so no more.
    if (!_conflictManager->IsProgressConflicting() || _hasSolveFailed) {
        Next();
        return;
    }
    // Takes the place of the listener that just set the flag: this one leaves the state.
    _conflictManager->OnSolveFailed.Add(this, InThisStep([this] { OnSolveFailed(); }));
}

// The listener goes before Next, which may run several further steps inside the call.
void MainStateFlowManager::OnSolveFailed() {
    _conflictManager->OnSolveFailed.RemoveAll(this);
    Next();
}

// Waits for the loaded event and then for one tick. The listener is added before Load, so a load
// that ends inside the call is heard too; the tick then still leaves time for the scene below to
// be instantiated and mediated before PositionMap runs.
void MainStateFlowManager::LoadMap() {
    // The scene comes when the backdrops are there; the camera and the token find their places on the next tick.
    _mapManager->OnMapLoadedEvent.Add(this, InThisStep([this] {
                                          // Otherwise a second report in the same step would add a
                                          // second tick listener.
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
        // The order matters: the mediator gets its dependencies, then its view, and starts work
        // when it has both.
        _mapMediator = std::make_shared<map::MapMediator>();
        _injector->Inject(*_mapMediator);
        _mapMediator->SetTarget(Handle<Component>(_mapScene->GetComponent<map::MapView>()));
        _mapMediator->Mediate();
    } else {
        // The flow is not stopped by this. The loaded event still leads on to PositionMap, and
        // UnloadMap accepts that there is no mediator and no scene.
        DebugLogger::LogError(std::string("There is no template \"") + MapTemplate + "\" for the map", LogTags::Map,
                              LogColor::Red);
    }
}

// Picks the level at which camera and token start, where a later rule overrides an earlier one:
// the furthest opened point, else the furthest passed, else 0; then the last level played; then,
// after a royal rush, the furthest passed point. With 12 passed and 13 opened, a player who has
// just replayed 7 starts at 7, one back from a royal rush at 12, and one without a last level at
// 13.
void MainStateFlowManager::PositionMap() {
    int focus = 0;
    const auto passed = _mapProgressManager->MaxPassedPoint();
    if (const auto opened = _mapProgressManager->MaxOpenedPoint())
        focus = opened->LevelIndex;
    else if (passed)
        focus = passed->LevelIndex;
    // A last level of 0 means that there is none, and the focus stays as it was.
    if (_initialFlowManager->IsCompletedInitialFlowLevels() && _lastLevelResultManager->Level() != 0)
        focus = _lastLevelResultManager->Level();
    // A royal rush is played past the furthest point, which the camera comes back to.
    if (_lastLevelResultManager->Result().LastGameMode == level::Zirur2GameType::RoyalRush)
        focus = passed ? passed->LevelIndex : 0;
    // When the tree has no point for the focus, the camera is left where it is.
    if (const auto point = map::HVMapNodeExtensions::FindPoint(*_mapNodeManager, focus))
        _mapAnimationManager->RaiseOnAnimateCameraPosition(point->Bounds.Center + MapCameraOffset, 0.001f);
    // The token stands where the camera looks; in the first session it hops there with the first level.
    if (_initialFlowManager->IsCompletedInitialFlowLevels())
        _actionManager->AddAction(std::make_shared<map::MapAnimatePlayerPositionChangeAction>(focus, focus));
    // Added in the first session too, and after the position change where there is one.
    _actionManager->AddAction(std::make_shared<map::MapUpdatePlayerAction>());
    if (_tutorialAnalyticsManager) _tutorialAnalyticsManager->TryReportMapLoadedState();
}

// Chooses the way in once the loading task has ended. HillClimb is tested first, so a return from
// there skips both starts, and with them the handling of the last level's result.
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

// ScheduleStateTask, unlike Run, keeps the task in the list that UnLoad aborts and
// IsStateTaskRunning reads.
void MainStateFlowManager::FirstStart() {
    // The first level starts from here, which leaves the map; the flow rests until then.
    // Leaving the map before the level has started stops it.
    ScheduleStateTask(std::make_shared<map::MainFirstSessionTask>(*_injector));
}

// An aborted task moves the flow on as well.
void MainStateFlowManager::DefaultStart() { Run(_mapFlowTasks->HandleLastLevelResult(), ThenNext()); }

void MainStateFlowManager::GenerateMapOverlays() {
    if (!_treasureChestManager || !_treasureChestManager->IsAvailable()) {
        Next();
        return;
    }
    // The chests stand on the game's own tree, which the binding table always binds.
    auto& builder = dynamic_cast<map::IKestruneMapNodeManager&>(*_mapNodeManager);
    // Listening starts before GenerateChests, which may report inside the call; in the other order
    // that report would be missed and the flow would wait on.
    builder.OnChestGeneratedEvent.Add(this, InThisStep([this, &builder] {
                                          builder.OnChestGeneratedEvent.RemoveAll(this);
                                          Next();
                                      }));
    builder.GenerateChests();
}

// Grants three pieces of each booster that is not open yet, once the level has reached the
// configured one. With powerUpTutorial at 10, a player at level 10 whose line booster is open gets
// 3 bombs and 3 color bombs, reported together; a player at level 9 gets nothing here.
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
        // One report covers the whole grant, and an empty grant sends none.
        if (!granted.empty()) _analyticManager->PlainRewardCollect(granted, services::Locations::Tutorial);
    }
    // Comes after the grants, because a booster that is already open when the loop reaches it gets
    // no pieces.
    _inventoryManager->OpenReachedBoosters();
    _inventoryManager->ForceSyncVisibleItems();
    Next();
}

void MainStateFlowManager::UpdateInfoPointsAvailability() {
    _infoPointsManager->UpdateInfoPointsAvailability();
    Next();
}

// Both waits belong to the same step: the inner callback is made when the timer ends, while the
// state is still this one. Should the presenting report twice, the second report does nothing.
void MainStateFlowManager::DispatchAccumulatedPostcards() {
    Run(std::make_shared<TimerTask>(PostcardsPause),
        InThisStep([this] { _postcardManager->PresentAchievedPostcards(InThisStep([this] { Next(); })); }));
}

// The requests go straight to the scheduler and nobody waits for them. They run beside the flow,
// and UnLoad does not abort them.
void MainStateFlowManager::SendProgressToServer() {
    _taskScheduler->ExecuteImmediately(std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector),
                             std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector)}));
    Next();
}

// Holds the flow until the tutorial reports its end, so the pop-ups do not open over a lesson. The
// listener is in place before the start, in case the tutorial completes inside that call.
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

// The state that the game came from decides: the launch pop-ups after Initialization, the regular
// ones after a level, and a short pause otherwise. A level whose previous end was AppClose gets
// the pause as well, and so does a return from HillClimb.
void MainStateFlowManager::HierarchyPopUpsOpen() {
    // The map is built: the files that its cities' views were read from can go while its pop-ups show.
    if (_spriteManager) _spriteManager->ReleaseUnused();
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

// Sets no next state: the flow rests here until UnLoad.
void MainStateFlowManager::Idle() {
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = false;
    // And so can what the pop-ups read.
    if (_spriteManager) _spriteManager->ReleaseUnused();
}

// The listeners of LoadMap go first, as the map may be left before it has loaded or ticked. The
// mediator lets go of its view while the scene still exists, and the scene is destroyed when the
// map reports that it is unloaded.
void MainStateFlowManager::UnloadMap() {
    _mapManager->OnMapLoadedEvent.RemoveAll(this);
    _timer->TICK.RemoveAll(this);
    if (const auto mediator = std::exchange(_mapMediator, nullptr)) mediator->UnMediate();
    _mapManager->OnMapUnloadedEvent.Add(this, InThisStep([this] {
                                            _mapManager->OnMapUnloadedEvent.RemoveAll(this);
                                            // Destroying comes before ReleaseUnused, since
                                            // pictures that the scene still shows would count as
                                            // used.
                                            DestroyMapScene();
                                            // Leaving the map lets go of the cities' pictures and templates.
                                            if (_spriteManager) _spriteManager->ReleaseUnused();
                                            Next();
                                        }));
    _mapLoadableManager->UnLoad();
}

// The handle is emptied before the destroying, so a repeated call, or one without a scene, does
// nothing.
void MainStateFlowManager::DestroyMapScene() {
    if (const Handle<SceneObject> scene = std::exchange(_mapScene, {})) scene->Destroy();
}

// ---- A level ----

GameStateFlowManager::GameStateFlowManager() { MapStates(); }

// As on the map, Next follows the numbers of GameFlowStates. The short steps pass on inside the
// call; HideLoading and ShowGoals hand over a callback and may wait.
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
    // The window manager's side decides when to go on: the step ends when the callback is invoked.
    Map(ShowGoals, {this, [this] { _zirur2Manager->OpenGoalsWindow(ThenNext()); }});
    // The board is disposed of first, so that what it used can be released after it.
    Map(Dispose, {this, [this] {
                      _zirur2Manager->DisposeZirur2();
                      // Leaving a level lets go of what only its board and windows used.
                      if (_spriteManager) _spriteManager->ReleaseUnused();
                      Next();
                  }});
}

void GameStateFlowManager::Load() {
    AbstractStateFlowManager::Load();
    SetState(GameFlowStates::Initialize);
}

// Works from any state, also while the goals are showing: setting Dispose renews the step, and the
// window's callback then no longer counts.
void GameStateFlowManager::UnLoad() {
    AbstractStateFlowManager::UnLoad();
    SetState(GameFlowStates::Dispose);
}

// A restart goes on at once, without the pause and without the hiding task.
void GameStateFlowManager::HideLoading() {
    if (_zirur2Manager->IsLevelRestart) {
        Next();
        return;
    }
    Run(PauseThenHideLoading(*_loadingTasks), ThenNext());
}

// The tutorial ends during play, long after this step, so the listener is a plain one; a callback
// from InThisStep would have lapsed by then.
void GameStateFlowManager::SubscribeOnTutorial() {
    if (_gameTutorialManager)
        _gameTutorialManager->TutorialCompleted.Add(this, &GameStateFlowManager::OnTutorialCompleted);
    Next();
}

// Takes itself off first, so one subscription gives one warning.
void GameStateFlowManager::OnTutorialCompleted() {
    _gameTutorialManager->TutorialCompleted.Remove(this, &GameStateFlowManager::OnTutorialCompleted);
    _zirur2Manager->ShowPreLevelWarning();
}

}  // namespace hv::game
