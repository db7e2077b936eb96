#pragma once

#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/level/LevelResult.hpp"
#include "contracts/ui/WindowId.hpp"
#include "engine/base/GoalInfo.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "framework/context/Manager.hpp"
#include "framework/tasks/Task.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::economy {
class IAdsFreeManager;
class IAdsManager;
class IBuyBoosterRouter;
class IExtraMovesManager;
class IInventoryManager;
class IQuickTipManager;
}  // namespace hv::economy
namespace hv::events {
class IHillClimbManager;
}
namespace hv::game {
class IGameManager;
class IGameStateManager;
class IInitialFlowManager;
class PreLevelWarningManagersProcessor;
}  // namespace hv::game
namespace hv::level {
class IAnimationSettingsManager;
class ILastLevelResultManager;
class ILevelTasks;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IDynamicDifficultyAdjustmentsManager;
class IMapAnimationManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::shell {
class IPrefabManager;
}
namespace hv::tutorials {
class IGameTutorialManager;
class IHintManager;
}  // namespace hv::tutorials
namespace hv::ui {
class IWindowsManager;
}
namespace hv::engine {
class ViewHud;
enum class AbilityId;
}  // namespace hv::engine

namespace hv::level {

class KestruneZirur2StartBehaviour;

/// Hosts a level inside the game: builds its board, answers the board's events with windows, and decides how the level
/// ends. Wherever it takes a window to close, `UNDEFINED` means none.
class Zirur2Manager final : public Manager, public IZirur2Manager {
public:
    // From the map into a level, again after a loss, and back.
    void Start(ui::WindowId windowToClose) override;
    void Restart(ui::WindowId windowToClose);
    void Finish(ui::WindowId windowToClose);

    // The steps of the level's flow.
    void SetupZirur2();
    void SetupGoals(engine::ViewHud& view, std::vector<engine::GoalInfo> listTarget);
    void OpenGoalsWindow(Callback onDoneCallback);
    void ShowPreLevelWarning();
    void DisposeZirur2();

    void WinLevel(bool isCheat) override;
    void LoseLevel(LevelEndResult result, bool isNoPossibleMoves, bool isCheat) override;

    bool IsCollectedAllGoals = false;
    /// The player has asked to skip the bonus round.
    bool NeedToSkip = false;
    /// From a retry until its goals close, or until the level is left: the next level is no restart.
    bool IsLevelRestart = false;

private:
    void BeginAttempt();
    void ReportAttemptStarted(int levelNumber);
    void DisableUnknownPowerUps();
    void CreateContainer();
    void RebuildBoard();
    /// The variant of the level's board to play.
    int ConfigIndexToPlay(int levelIndex) const;
    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    void OnStep(int movesLeft);
    void OnLevelGoal(const engine::LevelGoalInfos& goals);
    void OnEndedMoves();
    void OnNoPossibleMoves();
    void OnFinishGame() { WinLevel(false); }
    void OnAbilitySpend(engine::AbilityId ability);
    void OnConfigChanged();
    void OnPowerUpsCreated();
    void OnWindowOpen(ui::WindowId id);
    void OnWindowClose(ui::WindowId id);
    void OnGoalsClosed();
    void OnLogoClosed();
    void OpenGameLogo();
    void ShowStartPowerUps();
    void OnPowerUpsShowed();
    void OfferHelpBooster();
    void OpenRetryWindow();
    void CancelPendingLoss();
    bool IsHillClimb() const;

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _scheduler{this};
    Inject<IAnimationSettingsManager> _animationSettings{this};
    Inject<ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<ILevelTasks> _tasks{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<economy::IAdsFreeManager> _adsFreeManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IBuyBoosterRouter> _router{this};
    Inject<economy::IExtraMovesManager> _extraMovesManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<economy::IQuickTipManager> _quickTipManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<game::PreLevelWarningManagersProcessor> _preLevelWarnings{this};
    Inject<map::IDynamicDifficultyAdjustmentsManager> _difficultyManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IZirur2AnalyticsManager> _zirur2AnalyticsManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<tutorials::IGameTutorialManager> _gameTutorialManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};

    Handle<KestruneZirur2StartBehaviour> _kestruneZirur2;
    Handle<SceneObject> _zirur2Config;
    Callback _showGoalsCompleteCallback;
    /// The loss that follows a moment after the board has no move left.
    TaskPtr _pendingLoss;
    bool _hasAttemptEnded = false;
    bool _isDisposed = true;
};

}  // namespace hv::level
