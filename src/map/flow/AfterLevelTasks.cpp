/*
 * Runs the steps between the end of a level and the player's next move on the map, as asynchronous
 * tasks that take their managers from the injector. One writes the last result into the map's
 * progress with no animation; another plays the win first, then writes, resets the record and
 * saves. The other two lead through the windows between two cities, and through the first point's
 * opening to the welcome. A task that builds a queue subscribes to its completion before starting
 * it and completes only from there, so it must stay alive until the queue has finished.
 */
#include "map/flow/AfterLevelTasks.hpp"

#include <algorithm>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "contracts/system/ILoadingTipsService.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/animations/AchieveItemsTasks.hpp"
#include "map/animations/AchieveStarsTasks.hpp"
#include "map/animations/IconProgressTasks.hpp"
#include "map/animations/MapAnimationTasks.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::map {
namespace {

using level::LevelEndResult;
using level::Zirur2GameType;
using MapConsts::DefaultMapPointStateChangeAnimationDuration;
using MapConsts::DefaultPlayerAnimationDuration;
using MapConsts::MinAnimationDelay;
using ui::WindowId;

// An opened point wins over a passed one: with points up to 7 passed and 8 opened, the level
// becomes 8. When none is opened the furthest passed one counts, and with neither the level is 0.
void SetPlayerLevelToFurthestPoint(IInjector& injector) {
    auto& progress = injector.Require<IMapProgressManager>();
    auto& player = injector.Require<services::IPlayerManager>();
    int level = 0;
    if (const auto opened = progress.MaxOpenedPoint())
        level = opened->LevelIndex;
    else if (const auto passed = progress.MaxPassedPoint())
        level = passed->LevelIndex;
    player.SetLevel(level);
    player.RaiseOnChanged();
}

}  // namespace

// ---- Silently ----

void ReportMapProgressSilentlyTask::Execute() {
    // A designer's test play, retried, writes no progress of the map's level that it stands on.
    if (editor::LevelEditorBridge::Instance().IsEditorPlaying) {
        // The early way out must complete as well, since returning from Execute does not by itself
        // end the task.
        SetCompleted();
        return;
    }
    const level::LevelResult& result = _injector.Require<level::ILastLevelResultManager>().Result();
    auto& progress = _injector.Require<IMapProgressManager>();
    const bool isComplete = result.IsLevelComplete;
    // Stars are added before the point is looked up, so a royal-rush win still pays them although
    // no point is written.
    if (isComplete && result.StarsToAdd != 0)
        _injector.Require<economy::IInventoryManager>().Add(economy::GeneralItemId::Star, result.StarsToAdd, false);
    // A royal-rush level borrows a point of the map only to stand on; its result is not the point's.
    const bool isRoyalRush = result.LastGameMode == Zirur2GameType::RoyalRush;
    // The point is a copy, so its changes count only once ReportPoint hands it back. For a level
    // without a point nothing is reported, and the steps after this block still run.
    if (auto point = isRoyalRush ? std::nullopt : progress.FindPoint(result.Level)) {
        if (isComplete) {
            point->State = MapPointStates::Passed;
            point->StarsCount = result.Stars;
            point->Attempts = result.Attempts;
            point->FirstCompletionAttempts = result.FirstCompletionAttempts;
            point->Attempt = result.AttemptsStructure;
            // The best score is kept: with 900 stored, a new 700 leaves 900.
            point->Score = std::max(point->Score, result.Score);
            progress.ReportPoint(*point);
            // Only a closed neighbour is opened, so replaying level 5 does not turn a passed level
            // 6 back into an opened one.
            if (auto next = progress.FindPoint(result.Level + 1); next && next->State == MapPointStates::Closed) {
                next->State = MapPointStates::Opened;
                progress.ReportPoint(*next);
            }
            progress.RaiseOnChanged();
        } else {
            // A loss changes the number of attempts alone; the state, stars and score of an
            // earlier win stay.
            point->Attempts = result.Attempts;
            progress.ReportPoint(*point);
        }
    }
    // Must follow the reports above, since the level is taken from the progress they have just
    // changed.
    SetPlayerLevelToFurthestPoint(_injector);
    if (auto* firstAttempt = _injector.Get<events::IFirstAttemptManager>()) firstAttempt->UpdateData();
    SetCompleted();
}

// ---- On the map ----

void MainHandleLastLevelResultTask::Execute() {
    const level::LevelResult& result = _injector.Require<level::ILastLevelResultManager>().Result();
    // Without a dirty record there is nothing to show, write or save, and the task ends at once.
    if (!result.IsDirty) {
        SetCompleted();
        return;
    }
    // Kept as a value because OnTasksDone runs later, and both the unfade and the report depend on
    // what was true at the start.
    const bool isVictory = result.IsHavePendingVictory;
    // A loss gets an empty queue rather than a path of its own, so it too ends in OnTasksDone,
    // which writes the attempts and saves.
    const auto queue = std::make_shared<TaskQueue>(isVictory ? VictoryTasks() : std::vector<TaskPtr>{});
    queue->Complete.Add(this, [this, isVictory] { OnTasksDone(isVictory); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(queue);
}

// Builds the win's animations in playing order from the progress as it stands before the result is
// reported. It also acts at once: it may start the fade, and it clears the royal-rush icon flag,
// so a second call for the same result would not return the same tasks.
std::vector<TaskPtr> MainHandleLastLevelResultTask::VictoryTasks() {
    const level::LevelResult& result = _injector.Require<level::ILastLevelResultManager>().Result();
    auto& progress = _injector.Require<IMapProgressManager>();
    auto& starChest = _injector.Require<rewards::IStarChestManager>();
    const bool isChestReady = starChest.ReadyToOpen();
    // The screen is faded and input blocked only when stars will be animated; with a chest ready,
    // StarsTask picks the immediate task instead.
    if (result.StarsToAdd != 0 && !isChestReady) {
        auto& fade = _injector.Require<system::IFadeManager>();
        fade.SetIsBlockInput(true);
        fade.SetOverrideTransparency(0.1f);
        fade.Fade({ui::UILinkKey::BaseHudRightPanel_StarChest});
    }

    const int levelIndex = result.Level;
    const bool isComplete = result.IsLevelComplete;
    const int starsToAdd = result.StarsToAdd;
    const bool isRoyal = result.LastGameMode == Zirur2GameType::RoyalRush;
    const auto point = progress.FindPoint(levelIndex);
    // A point that is still Opened marks the first win, and a win on a Passed one is a replay.
    // Royal rush counts as a first completion whatever the state of the point it borrows.
    const bool isFirstCompletion = (point && point->State == MapPointStates::Opened) || isRoyal;
    auto* topScores = _injector.Get<events::IKestruneTopScoresManager>();
    const bool skipTickets = !topScores || topScores->TicketsToVisualize == 0;
    const bool skipStars = isChestReady;
    auto* dailyTask = _injector.Get<events::IDailyTaskManager>();
    const bool animateDailyTask =
        dailyTask && dailyTask->IsNeedToAnimateProgressIcon() && dailyTask->AccumulatedProgress() > 0;
    const int dailyProgress = dailyTask ? dailyTask->AccumulatedProgress() : 0;
    auto* royalRush = _injector.Get<events::IRoyalRushManager>();
    const bool animateRoyalRush = royalRush && royalRush->IsNeedToAnimateProgressIcon;
    // Cleared right after the copy above is taken; from here on the local value decides.
    if (royalRush) royalRush->IsNeedToAnimateProgressIcon = false;

    std::vector<TaskPtr> tasks;
    // A pending victory whose level is not complete shows nothing, and the empty queue still leads
    // to OnTasksDone.
    if (!isComplete) return tasks;
    // The level-complete advertisement, where its placement's limits allow one; none once adverts are removed.
    const auto* adsFree = _injector.Get<economy::IAdsFreeManager>();
    // Pushed first, so the advert comes before the animations. A missing ads-free manager counts
    // as adverts still on, and a missing flow service skips the advert without stopping the rest.
    if (!(adsFree && adsFree->IsEnableAdsFree())) {
        if (auto* flowTasks = _injector.Get<game::IMapFlowTasks>())
            tasks.push_back(flowTasks->InterstitialAdLevelComplete(false, true));
    }

    // Royal rush moves no token and changes no point. Its single queue plays stars, icons and
    // tickets one after another, and the stars leave from the furthest passed point, or from index
    // 0 when none is passed.
    if (isFirstCompletion && isRoyal) {
        const auto passed = progress.MaxPassedPoint();
        TaskSequenceBuilder royal;
        royal.BeginParallel().BeginQueued().Add(
            StarsTask(passed ? passed->LevelIndex : 0, starsToAdd, skipStars, true));
        if (animateDailyTask) royal.Add(std::make_shared<AnimateDailyTaskProgressOnIconTask>(_injector, dailyProgress));
        if (animateRoyalRush) royal.Add(std::make_shared<AnimateRoyalRushProgressOnIconTask>(_injector, dailyProgress));
        if (!skipTickets) royal.Add(std::make_shared<AnimateAchieveTopScoresTicketsTask>(_injector));
        royal.EndQueued().EndParallel();
        tasks.push_back(royal.Build());
        return tasks;
    }
    // A replay, such as level 5 won again after it was passed, adds only its stars to the list.
    if (!isFirstCompletion) {
        tasks.push_back(StarsTask(levelIndex, starsToAdd, skipStars, false));
        return tasks;
    }

    auto* firstAttempt = _injector.Get<events::IFirstAttemptManager>();
    if (firstAttempt && firstAttempt->IsPendingProgressEffect())
        tasks.push_back(std::make_shared<AnimateFirstAttemptProgressOnIconTask>(_injector));
    if (point)
        tasks.push_back(
            std::make_shared<MapAnimatePlayerPositionChangeTask>(_injector, levelIndex, levelIndex, MinAnimationDelay));
    // The played point turns passed before the group below starts, so the stars and the walk to
    // the next level begin from a finished point.
    tasks.push_back(std::make_shared<MapAnimatePointStateChangeTask>(_injector, levelIndex, MapPointStates::Passed,
                                                                     result.AttemptsStructure, MinAnimationDelay));
    // Two queues run side by side. For level 7, stars, daily progress and tickets follow one
    // another in the first, while in the second the token goes from 7 to 8 and then point 8 opens.
    TaskSequenceBuilder group;
    group.BeginParallel().BeginQueued().Add(StarsTask(levelIndex, starsToAdd, skipStars, false));
    if (animateDailyTask) group.Add(std::make_shared<AnimateDailyTaskProgressOnIconTask>(_injector, dailyProgress));
    if (!skipTickets) group.Add(std::make_shared<AnimateAchieveTopScoresTicketsTask>(_injector));
    group.EndQueued();
    // Where the map has no next point the second queue is left out, and the token stays on the
    // level just won.
    if (progress.FindPoint(levelIndex + 1)) {
        group.BeginQueued()
            .Add(std::make_shared<MapAnimatePlayerPositionChangeTask>(_injector, levelIndex, levelIndex + 1,
                                                                      DefaultPlayerAnimationDuration))
            .Add(std::make_shared<MapAnimatePointStateChangeTask>(_injector, levelIndex + 1, MapPointStates::Opened,
                                                                  std::nullopt,
                                                                  DefaultMapPointStateChangeAnimationDuration))
            .EndQueued();
    }
    group.EndParallel();
    tasks.push_back(group.Build());
    return tasks;
}

TaskPtr MainHandleLastLevelResultTask::StarsTask(int levelIndex, int starsToAdd, bool isSkipped, bool isRoyal) const {
    // The royal rush's stars go to the player, not to the point they leave from.
    const bool ignoreCheck = !isRoyal;
    // The skip is tested first, so a ready chest leads to the immediate task for royal rush as
    // well.
    if (isSkipped)
        return std::make_shared<AchieveStarsImmediateTask>(_injector, levelIndex, starsToAdd, ignoreCheck, isRoyal);
    if (isRoyal) return std::make_shared<AnimateRoyalAchieveStarsTask>(_injector, levelIndex, starsToAdd, true);
    return std::make_shared<AnimateAchieveStarsTask>(_injector, levelIndex, starsToAdd, ignoreCheck);
}

// The order matters: ReportLevelProgress reads the result, so it comes before Reset, and the save
// comes after both so that it holds the new progress and the cleared record.
void MainHandleLastLevelResultTask::OnTasksDone(bool isVictory) {
    if (isVictory) {
        auto& fade = _injector.Require<system::IFadeManager>();
        fade.SetOverrideDuration(2);
        fade.UnFade();
    }
    ReportLevelProgress(isVictory);
    auto& results = _injector.Require<level::ILastLevelResultManager>();
    results.Reset();
    results.RaiseOnChanged();
    _injector.Require<persistence::IRuntimeSaveManager>().ForceSaveProgress(true);
    SetCompleted();
}

// Writes moves, score and attempts, but neither the state nor the stars of the point.
void MainHandleLastLevelResultTask::ReportLevelProgress(bool isVictory) {
    const level::LevelResult& result = _injector.Require<level::ILastLevelResultManager>().Result();
    auto& progress = _injector.Require<IMapProgressManager>();
    const bool isRoyalRush = result.LastGameMode == Zirur2GameType::RoyalRush;
    if (auto point = isRoyalRush ? std::nullopt : progress.FindPoint(result.Level)) {
        point->Moves = result.Moves;
        point->Score = result.Score;
        // A result with 3 attempts stores 3 after a loss and 0 after a win.
        point->Attempts = isVictory ? 0 : result.Attempts;
        point->FirstCompletionAttempts = result.FirstCompletionAttempts;
        progress.ReportPoint(*point);
        progress.RaiseOnChanged();
    }
    if (!isVictory) return;
    // Without an opened point the player's level stays as it is, unlike in
    // SetPlayerLevelToFurthestPoint, which falls back to the passed one.
    if (const auto opened = progress.MaxOpenedPoint()) {
        auto& player = _injector.Require<services::IPlayerManager>();
        player.SetLevel(opened->LevelIndex);
        player.RaiseOnChanged();
    }
}

// ---- A new city ----

void MainCheckNewEpisodesAvailabilityTask::Execute() {
    auto& windows = _injector.Require<ui::IWindowsManager>();
    // Either window may be unavailable; the method that handles its closing is then called
    // directly, and the flow goes on as if it had been closed.
    if (!windows.IsAvailable(WindowId::EPISODE_COMPLETED)) return OnEpisodeCompletedClosed();
    // Added before Open, and filtered by id because the event also tells of other windows.
    windows.CLOSE.Add(this, [this](WindowId id) {
        if (id == WindowId::EPISODE_COMPLETED) OnEpisodeCompletedClosed();
    });
    windows.Open(WindowId::EPISODE_COMPLETED);
}

void MainCheckNewEpisodesAvailabilityTask::OnEpisodeCompletedClosed() {
    auto& windows = _injector.Require<ui::IWindowsManager>();
    // The first window's handler has to go before the second one is added, as both hang on the
    // same event under this task.
    windows.CLOSE.RemoveAll(this);
    // The window receives this same object as its data, and OnChangeEpisodeClosed reads the choice
    // back from it, so a member keeps it until then.
    _changeEpisodeData = std::make_shared<rewards::ChangeEpisodeData>();
    _changeEpisodeData->NextEpisodesIds = _injector.Require<IMapProgressManager>().NextEpisodesIds();
    if (!windows.IsAvailable(WindowId::CHANGE_EPISODE)) {
        // Without the choice of cities the next one in their order opens.
        _changeEpisodeData->IsNewEpisodeSelected = !_changeEpisodeData->NextEpisodesIds.empty();
        // With the ids b and c the choice is b; an empty list leaves nothing selected, and the
        // task ends without a change of city.
        if (_changeEpisodeData->IsNewEpisodeSelected)
            _changeEpisodeData->SelectedEpisodeId = _changeEpisodeData->NextEpisodesIds.front();
        return OnChangeEpisodeClosed();
    }
    windows.CLOSE.Add(this, [this](WindowId id) {
        if (id == WindowId::CHANGE_EPISODE) OnChangeEpisodeClosed();
    });
    windows.Open(WindowId::CHANGE_EPISODE, _changeEpisodeData);
}

void MainCheckNewEpisodesAvailabilityTask::OnChangeEpisodeClosed() {
    _injector.Require<ui::IWindowsManager>().CLOSE.RemoveAll(this);
    // Closing the window without a choice keeps the current city and still completes the task.
    if (!_changeEpisodeData->IsNewEpisodeSelected) {
        SetCompleted();
        return;
    }
    auto& progress = _injector.Require<IMapProgressManager>();
    const std::string episodeId = _changeEpisodeData->SelectedEpisodeId;
    progress.SetSelectedEpisodeId(episodeId);
    progress.RaiseOnChanged();
    auto tip = _injector.Require<system::ILoadingTipsService>().GetSpecificLoadingTip(LoadingTip);
    // The loading screen comes first, then the bundle check, and only then the opening of the new
    // city, whose id has already been stored as selected. The task completes with the last of
    // them.
    const TaskPtr queue = TaskSequenceBuilder()
                              .Add(std::make_shared<shell::ShowLoadingAsyncTask>(_injector, tip, true))
                              .Add(_injector.Require<game::ILoadingTasks>().CheckBundles())
                              .Add(std::make_shared<MapAnimateOpenEpisodeTask>(_injector, episodeId))
                              .Build();
    queue->Complete.Add(this, [this] { SetCompleted(); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(queue);
}

// ---- The first visit ----

void MainFirstSessionTask::Execute() {
    const int level = _injector.Require<services::IPlayerManager>().Level();
    // The point opens, then the token comes to it from the one before (for level 1, from 0 to 1),
    // and the welcome follows after a pause of WelcomeDelay, 2 seconds.
    const TaskPtr queue =
        TaskSequenceBuilder()
            .BeginQueued()
            .Add(std::make_shared<MapAnimatePointStateChangeTask>(_injector, level, MapPointStates::Opened,
                                                                  std::nullopt, MinAnimationDelay))
            .Add(std::make_shared<MapAnimatePlayerPositionChangeTask>(_injector, level - 1, level, MinAnimationDelay))
            .EndQueued()
            .Add(std::make_shared<TimerAsyncTaskBase>(WelcomeDelay))
            .Add(TaskAction(this, &MainFirstSessionTask::OpenWelcome))
            .Build();
    // The queue ends once OpenWelcome has returned, not when the welcome is closed, so this task
    // can be over while the window still stands.
    queue->Complete.Add(this, [this] {
        _injector.Require<IMapProgressManager>().RaiseOnChanged();
        SetCompleted();
    });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(queue);
}

void MainFirstSessionTask::OpenWelcome() {
    auto data = std::make_shared<system::WelcomeMessageData>();
    // A local name lets the callback capture the container without capturing this. The captured
    // reference stays bound to the container itself after OpenWelcome has returned.
    IInjector& injector = _injector;
    // The window may outlive this task; the container does not.
    data->doneCallback = [&injector] {
        auto& bridge = injector.Require<level::IZirur2Bridge>();
        // The index is set before the check below, so the bridge already knows the player's level
        // when Start is called.
        bridge.SetZirur2SelectedIndex(injector.Require<services::IPlayerManager>().Level());
        if (bridge.IsLevelLoaded()) {
            injector.Require<level::IZirur2Manager>().Start(WindowId::WELCOME_MESSAGE);
            return;
        }
        // The map was drawn again under the welcome (progress from the server, a connection), which let the first
        // level go: the player stays on the map, rather than behind a welcome that no level start closes.
        injector.Require<ui::IWindowsManager>().Close(WindowId::WELCOME_MESSAGE);
    };
    auto& windows = _injector.Require<ui::IWindowsManager>();
    // Where the window cannot open, the callback runs at once, and a loaded first level starts
    // without a welcome.
    if (windows.IsAvailable(WindowId::WELCOME_MESSAGE))
        windows.Open(WindowId::WELCOME_MESSAGE, data);
    else
        data->doneCallback();
}

}  // namespace hv::map
