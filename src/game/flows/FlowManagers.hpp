/*
 * Declares the two flows that lead the game through the world map and through a level, on top of
 * the shared state machine. Their public side is small: Load starts a pass and UnLoad takes it
 * down, and the private methods are the handlers and callbacks in between. The managers they work
 * with arrive by injection, so Load has to wait until the object has been injected. What a pass
 * leaves behind for its takedown is held in a few members of the map's flow.
 */
#pragma once

#include <memory>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITimer.hpp"
#include "game/flows/AbstractStateFlowManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::economy {
// Forward declarations are enough for the Inject members below; the source file includes the full
// interfaces before it uses them.
class IInventoryManager;
class IQuickTipManager;
}  // namespace hv::economy
namespace hv::events {
class ITreasureChestManager;
}
namespace hv::level {
class Zirur2Manager;
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IInfoPointsManager;
class IMapAnimationManager;
class IMapLoadableManager;
class IMapManager;
class IMapNodeManager;
class IMapProgressManager;
// Held by shared_ptr, which may name an incomplete type here because the deleter is fixed where
// the object is made.
class MapMediator;
}  // namespace hv::map
namespace hv::persistence {
class IConflictManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::rewards {
class IPostcardManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class ITutorialAnalyticsManager;
}  // namespace hv::services
namespace hv::tutorials {
class IGameTutorialManager;
class IMapTutorialManager;
}  // namespace hv::tutorials
namespace hv::shell {
class IPrefabManager;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::game {

class CreateUserTask;
class ISettings;

/// Leads the world map from its loading to rest, each time the game comes to it.
class MainStateFlowManager final : public AbstractStateFlowManager<IMainStateFlowManager, MainFlowStates> {
public:
    // Fills the state table and uses no injected manager, since none is bound yet at this time.
    MainStateFlowManager();

    void Load() override;
    // Aborts the state tasks, closes a welcome still open, and runs the takedown from Dispose on.
    void UnLoad() override;

private:
    /// Gives every state its handler, once.
    void MapStates();
    void Initialize();
    void CheckUserIdentity();
    // Called when the creation task completes or aborts, as long as the flow is still in that
    // step.
    void OnUserCreationEnded();
    void OnSolveFailed();
    void LoadMap();
    // Runs one tick after the map has loaded, not as a state of its own.
    void PositionMap();
    void Initialized();
    void FirstStart();
    void DefaultStart();
    void GenerateMapOverlays();
    void CheckAvailableBooster();
    void UpdateInfoPointsAvailability();
    void DispatchAccumulatedPostcards();
    void SendProgressToServer();
    void CheckTutorials();
    void HierarchyPopUpsOpen();
    void Idle();
    void UnloadMap();
    // Called from UnloadMap's callback, when the map has reported its unloading.
    void DestroyMapScene();

    // Gives LoadMap the single tick that it waits for before it places the camera.
    Inject<ITimer> _timer{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<map::IMapManager> _mapManager{this};
    Inject<map::IMapLoadableManager> _mapLoadableManager{this};
    Inject<map::IMapNodeManager> _mapNodeManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<map::IInfoPointsManager> _infoPointsManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    // Tested before each use: without it, nothing is released.
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::IConflictManager> _conflictManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<rewards::IPostcardManager> _postcardManager{this};
    Inject<IGameStateManager> _gameStateManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IInitialFlowManager> _initialFlowManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<tutorials::IMapTutorialManager> _mapTutorialManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    // May be missing or not available; the map then goes on without chests.
    Inject<events::ITreasureChestManager> _treasureChestManager{this};
    Inject<services::ITutorialAnalyticsManager> _tutorialAnalyticsManager{this};
    Inject<ILoadingTasks> _loadingTasks{this};
    Inject<IMapFlowTasks> _mapFlowTasks{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<ActionManager> _actionManager{this};
    // Set while the creation of a user is under way, and emptied when that ends or the map is
    // left.
    std::shared_ptr<CreateUserTask> _createUserTask;
    // Lives from LoadMap to UnloadMap, and stays empty when the map's template is not found.
    std::shared_ptr<map::MapMediator> _mapMediator;
    // The instantiated map, which this flow has to destroy itself.
    Handle<SceneObject> _mapScene;
    // Remembers a solving that failed while the creation task was still running, as the event does
    // not come again. Cleared before each creation.
    bool _hasSolveFailed = false;
};

/// Leads a level from its building to play, and takes it down again.
class GameStateFlowManager final : public AbstractStateFlowManager<IGameStateFlowManager, GameFlowStates> {
public:
    // Maps the handlers, as the map's flow does.
    GameStateFlowManager();

    void Load() override;
    // Jumps to Dispose from whatever step the level is in.
    void UnLoad() override;

private:
    void MapStates();
    void HideLoading();
    void SubscribeOnTutorial();
    // Comes from the tutorial manager, not from the state table, and leaves the state as it is.
    void OnTutorialCompleted();

    // Tested before subscribing; a level without it passes that step at once.
    Inject<tutorials::IGameTutorialManager> _gameTutorialManager{this};
    Inject<economy::IQuickTipManager> _quickTipManager{this};
    // Builds and disposes of the level, and tells HideLoading whether this is a restart.
    Inject<level::Zirur2Manager> _zirur2Manager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    Inject<ISettings> _settings{this};
    Inject<ILoadingTasks> _loadingTasks{this};
};

}  // namespace hv::game
