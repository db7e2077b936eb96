#pragma once

#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/game/IPopUpSequences.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/map/IRewardFlightTasks.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {
class IEventManager;
}

namespace hv::game {

/// The base of the tasks between the map and a level: they take what they need from the injector they were made with.
class LevelFlowTask : public AsyncTaskBase {
protected:
    explicit LevelFlowTask(IInjector& injector) : _injector(injector) {}

    template <class T>
    T& Require() {
        return _injector.Require<T>();
    }
    /// Runs a sequence and completes when it has.
    void RunAndComplete(const TaskPtr& sequence);
    void CloseWindow(ui::WindowId windowToClose);
    /// As a level starts: the window that started it, and every pop-up still waiting to show after it, which would
    /// otherwise come up over the board.
    void CloseForTheLevel(ui::WindowId windowToClose);

    IInjector& _injector;
};

/// Loading screen, the calling window closed, and the level.
class StartRegularGameTask final : public LevelFlowTask {
public:
    StartRegularGameTask(IInjector& injector, ui::WindowId windowToClose)
        : LevelFlowTask(injector), _windowToClose(windowToClose) {}

private:
    void Execute() override;
    ui::WindowId _windowToClose;
};

/// As the regular start, but through the temporary state, so that a level of the first session can follow another.
class StartFirstInitialGameTask final : public LevelFlowTask {
public:
    StartFirstInitialGameTask(IInjector& injector, ui::WindowId windowToClose)
        : LevelFlowTask(injector), _windowToClose(windowToClose) {}

private:
    void Execute() override;
    ui::WindowId _windowToClose;
};

/// Chooses how a level is left: back to the map, or on to the next level of the first session.
class FinishGameTask final : public LevelFlowTask {
public:
    FinishGameTask(IInjector& injector, ui::WindowId windowToClose)
        : LevelFlowTask(injector), _windowToClose(windowToClose) {}

private:
    void Execute() override;
    void FinishAfterReport();
    ui::WindowId _windowToClose;
};

/// Loading screen, the calling window closed, and the map.
class FinishRegularGameTask final : public LevelFlowTask {
public:
    FinishRegularGameTask(IInjector& injector, ui::WindowId windowToClose)
        : LevelFlowTask(injector), _windowToClose(windowToClose) {}

private:
    void Execute() override;
    ui::WindowId _windowToClose;
};

/// Opens the start window of the next level over the board. Without that window the player goes back to the map.
class FinishInitialGameTask final : public LevelFlowTask {
public:
    FinishInitialGameTask(IInjector& injector, ui::WindowId windowToClose)
        : LevelFlowTask(injector), _windowToClose(windowToClose) {}

private:
    void Execute() override;
    ui::WindowId _windowToClose;
};

/// A new attempt at the level that is being played.
class RestartGameTask final : public LevelFlowTask {
public:
    explicit RestartGameTask(IInjector& injector) : LevelFlowTask(injector) {}

private:
    void Execute() override;
};

/// Gives the drop elements the art of the episode that holds the chosen level.
class SetCactusSkinTask final : public LevelFlowTask {
public:
    explicit SetCactusSkinTask(IInjector& injector) : LevelFlowTask(injector) {}

private:
    void Execute() override;
};

/// Shows the loading screen's progress bar at a percentage, with its number.
class UpdateLoadingProgressTask final : public LevelFlowTask {
public:
    UpdateLoadingProgressTask(IInjector& injector, int completionPercentage)
        : LevelFlowTask(injector), _completionPercentage(completionPercentage) {}

private:
    void Execute() override;
    int _completionPercentage;
};

/// Hides the loading screen's progress bar.
class HideLoadingProgressTask final : public LevelFlowTask {
public:
    explicit HideLoadingProgressTask(IInjector& injector) : LevelFlowTask(injector) {}

private:
    void Execute() override;
};

/// The level tasks, as the level manager orders them.
class LevelTasks final : public level::ILevelTasks, public Tracked {
public:
    void AddWinLevelAction(bool isCheat) override;
    void AddLoseLevelAction(level::LevelEndResult result, bool isCheat) override;
    TaskPtr SetCactusSkin() override;
    TaskPtr StartRegularGame(ui::WindowId windowToClose) override;
    TaskPtr StartFirstInitialGame(ui::WindowId windowToClose) override;
    TaskPtr ReportMapProgressSilently() override;
    TaskPtr RestartGame() override;
    TaskPtr FinishGame(ui::WindowId windowToClose) override;

private:
    /// Ends a designer's test play, when it is one, and says so.
    bool EndTestPlay(level::LevelEndResult result, bool isCheat);
    /// To the difficulty adjustments, which freeze a won level's variant.
    void ReportLevelEnd();
    void ReportLostLevelToAnalytics(level::LevelEndResult result);
    /// Tells each of these live events of the level's end, in this order, where the game has them.
    template <class... Events>
    void ReportToEvents(void (events::IEventManager::*report)(int), int level);

    Inject<IInjector> _injector{this};
};

/// What the map flow hands on: the last level's result and the pop-up chains, the nested sequences that the chains
/// take from the features, and the flight of rewards to the HUD for the windows that show a grant.
class MapFlowTasks final : public IMapFlowTasks,
                           public IPopUpSequences,
                           public map::IRewardFlightTasks,
                           public Tracked {
public:
    TaskPtr HandleLastLevelResult() override;
    TaskPtr GenericPopUps() override;
    TaskPtr LaunchPopUps() override;
    TaskPtr RegularPopUps() override;
    TaskPtr InterstitialAdLevelComplete(bool isHideAnimateRewards, bool isForceSyncCoins) override;
    TaskPtr AnimateAchievePostcard(const map::MapInfoPointMeta& infoPoint,
                                   const rewards::PostcardMeta& postcard) override;

    TaskPtr TreasureChestLaunch(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr TreasureChestReward() override;
    TaskPtr InitialRoyalRush(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr IconClickRoyalRush(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr InitialTopScores(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr RegularTopScores(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr IconClickTopScores() override;
    TaskPtr InitialTopTeam(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr IconClickTopTeam(std::shared_ptr<ui::SequenceData> root) override;
    TaskPtr AnimateAchieveDeSyncReward() override;

private:
    template <class Chain>
    TaskPtr MakeChain();
    template <class Sequence>
    TaskPtr MakeSequence(std::shared_ptr<ui::SequenceData> root);
    TaskPtr Injected(TaskPtr task);

    Inject<IInjector> _injector{this};
};

}  // namespace hv::game
