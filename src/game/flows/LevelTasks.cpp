/*
 * Starts, restarts and finishes levels, settles their wins and losses, and builds the tasks that
 * the map runs afterwards. The flow tasks run short sequences in which the loading screen covers
 * the closing of windows and the change of game state. AddWinLevelAction and AddLoseLevelAction
 * write the level's end to the last-level result manager and tell events, server and analytics
 * about it; their order matters, because some listeners need the result as it was before that
 * write and others need it after. An editor's test play leaves both at their first line. The
 * methods of LevelTasks and MapFlowTasks that return a TaskPtr build the task and leave starting
 * it to the caller.
 */
#include "game/flows/LevelTasks.hpp"

#include <algorithm>
#include <cctype>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/Config.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "game/flows/GoldenTicketSequences.hpp"
#include "game/flows/LevelEditorFlow.hpp"
#include "game/flows/MapFlowTasks.hpp"
#include "game/flows/TeamEventSequences.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "map/animations/AchieveItemsTasks.hpp"
#include "map/animations/AchievePostcardTask.hpp"
#include "map/flow/AfterLevelTasks.hpp"
#include "map/flow/PopUpChainTasks.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/widgets/Sliders.hpp"

namespace hv::game {
namespace {

using level::LevelEndResult;
using ui::WindowId;

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char may hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Ties this task's end to the sequence's end. The handler is added before the start, because a
// sequence whose steps all finish at once would otherwise complete unheard and leave this task
// open.
void LevelFlowTask::RunAndComplete(const TaskPtr& sequence) {
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    Require<IManageableTaskScheduler>().ExecuteImmediately(sequence);
}

// UNDEFINED means that there is no window to close, so callers can pass their argument on
// unchecked.
void LevelFlowTask::CloseWindow(WindowId windowToClose) {
    if (windowToClose != WindowId::UNDEFINED) Require<ui::IWindowsManager>().Close(windowToClose);
}

// Used on the way into a level. The way out, in FinishRegularGameTask, calls CloseWindow alone and
// leaves other pop-ups to the map.
void LevelFlowTask::CloseForTheLevel(WindowId windowToClose) {
    CloseWindow(windowToClose);
    // A map window asked for in the same moment as the level's start waits behind it; shown over the board, its own
    // way to a level would start one over the running level, under a loading screen that nothing then hides.
    Require<ui::IWindowsManager>().CloseAll(ui::WindowType::POPUP);
}

// The window is closed and the state switched once the loading screen is up, so the player sees
// neither. The managers in the lambdas are looked up when their step runs, not when the sequence
// is built.
void StartRegularGameTask::Execute() {
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseForTheLevel(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Game); }))
                       .Build());
}

// Differs from StartRegularGameTask by the step through Temporary: from Game, the path Game,
// Temporary, Game makes two real changes, where Game to Game would make none.
void StartFirstInitialGameTask::Execute() {
    // The state manager ignores a switch to the current state, so the next level of the first session goes by
    // another one.
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseForTheLevel(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Temporary); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Game); }))
                       .Build());
}

// Picks one of three ways out of a level: back to the editor, through a progress report during the
// initial levels, or straight to the map.
void FinishGameTask::Execute() {
    // The level editor's test play ends in the editor again, and counts for nothing on the map.
    if (editor::LevelEditorBridge::Instance().IsEditorPlaying) {
        // This task completes at once, while the return to the editor runs on by itself; whoever
        // waits for this task does not wait for the editor.
        Require<IManageableTaskScheduler>().ExecuteImmediately(
            std::make_shared<StartLevelEditorTask>(_injector, _windowToClose));
        SetCompleted();
        return;
    }
    auto& initialFlow = Require<IInitialFlowManager>();
    // The last level of the initial flow is left out here and goes to the map like a regular one.
    // For the earlier ones the report comes first, and this task stays open until
    // FinishAfterReport.
    if (!initialFlow.IsCompletedInitialFlowLevels() && !initialFlow.IsLastLevelOfInitialFlow()) {
        const auto report = std::make_shared<map::ReportMapProgressSilentlyTask>(_injector);
        report->Complete.Add(this, [this] { FinishAfterReport(); });
        Require<IManageableTaskScheduler>().ExecuteImmediately(report);
        return;
    }
    Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<FinishRegularGameTask>(_injector, _windowToClose));
    SetCompleted();
}

// Asks about the initial flow again, because the answer may have changed while the report ran. If
// the flow is complete by now the player goes to the map, otherwise to the next level's start
// window.
void FinishGameTask::FinishAfterReport() {
    TaskPtr finish;
    if (Require<IInitialFlowManager>().IsCompletedInitialFlowLevels())
        finish = std::make_shared<FinishRegularGameTask>(_injector, _windowToClose);
    else
        finish = std::make_shared<FinishInitialGameTask>(_injector, _windowToClose);
    Require<IManageableTaskScheduler>().ExecuteImmediately(finish);
    SetCompleted();
}

// The way to the map: the finished level's window closes under the loading screen before the state
// becomes Main.
void FinishRegularGameTask::Execute() {
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseWindow(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Main); }))
                       .Build());
}

// Leads from one initial level to the next without passing the map: the game state stays as it is
// and the start window opens over it.
void FinishInitialGameTask::Execute() {
    // The start window is about the selected level, so the index has to be set before it opens.
    // The reset keeps the finished level's result from being taken for the next one's.
    Require<level::IZirur2Bridge>().SetZirur2SelectedIndex(Require<services::IPlayerManager>().Level());
    Require<level::ILastLevelResultManager>().Reset();
    auto& windows = Require<ui::IWindowsManager>();
    // By now the index and the result are already set for the next level, and the regular finish
    // keeps them so.
    if (!windows.IsAvailable(WindowId::LEVEL_START)) {
        // Without the start window the next level is chosen on the map.
        Require<IManageableTaskScheduler>().ExecuteImmediately(
            std::make_shared<FinishRegularGameTask>(_injector, _windowToClose));
        SetCompleted();
        return;
    }
    auto data = std::make_shared<ui::WindowData>();
    // Going back would lead to the level just finished, so the window does not offer it.
    data->DisableBack = true;
    // The new window opens before the old one closes, so there is no moment with neither of them
    // on screen.
    windows.Open(WindowId::LEVEL_START, data);
    CloseWindow(_windowToClose);
    SetCompleted();
}

void UpdateLoadingProgressTask::Execute() {
    // A scene without the loading window has no bar to show.
    if (auto* loading = _injector.Get<ui::LoadingComponent>()) {
        loading->ProgressBar().Object().SetActive(true);
        // Text and bar come from the same number: 45 gives "45%" and a bar value of 0.45. The bar
        // is set without animation, so the two agree at once.
        loading->ProgressText().SetText(std::to_string(_completionPercentage) + "%");
        loading->ProgressBar().SetValueInstant(static_cast<float>(_completionPercentage) / 100.f);
    }
    SetCompleted();
}

// Completes without a loading window too, so a sequence that holds this task is not held up by a
// scene that lacks one.
void HideLoadingProgressTask::Execute() {
    if (auto* loading = _injector.Get<ui::LoadingComponent>()) loading->ProgressBar().Object().SetActive(false);
    SetCompleted();
}

// Restarts the level in place, with no loading screen and no change of game state. The task
// completes once the goal window has been asked for, not when the player closes it.
void RestartGameTask::Execute() {
    auto& bridge = Require<level::IZirur2Bridge>();
    // The restart comes before the block is lifted, so the player cannot act on the board of the
    // attempt that has just ended.
    bridge.OnRestartCurrentLevel();
    bridge.SetIsZirur2Block(false);
    Require<economy::IQuickTipManager>().ValidateAvailability();
    Require<ISettings>().UpdateZirur2Sound();
    auto& tutorial = Require<tutorials::IGameTutorialManager>();
    // Added before the goal window opens, so that a tutorial ending right after it is not missed.
    // The handler removes itself when called, so one restart brings one warning.
    tutorial.TutorialCompleted.Add(this, [this, &tutorial] {
        tutorial.TutorialCompleted.RemoveAll(this);
        Require<level::Zirur2Manager>().ShowPreLevelWarning();
    });
    auto& windows = Require<ui::IWindowsManager>();
    windows.Open(WindowId::LEVEL_GOAL);
    SetCompleted();
}

// Goes from the selected level to its episode and from there to the episode's look. If either is
// not found, the skins stay as they were and the task still completes.
void SetCactusSkinTask::Execute() {
    const int index = Require<level::IZirur2Bridge>().Zirur2SelectedIndex();
    const auto* episode = Require<map::IMapProgressManager>().GetEpisodeByLevelIndex(index);
    const auto meta = episode ? Require<map::IMapMetaManager>().GetEpisodeById(episode->Id) : std::nullopt;
    if (meta) {
        using engine::ElementTypes;
        // Both names are put together and then lowered as a whole: a postfix "A" gives
        // "bigdropelementa" and "dropelementa". The skins' names must therefore be in lower case.
        engine::Config::Instance().SetSkinList(
            {{ElementTypes::BigDropElement, Lower("BigDropElement" + meta->CactusPostfix)},
             {ElementTypes::DropElement, Lower("DropElement" + meta->CactusPostfix)}});
    }
    SetCompleted();
}

// Returns true when the end was a test play's and has been dealt with; the caller must then return
// without reporting anything more.
bool LevelTasks::EndTestPlay(LevelEndResult result, bool isCheat) {
    // A designer's test play is shown in the level's windows and then forgotten: no progress, life, event, server or
    // count hears of it.
    if (!editor::LevelEditorBridge::Instance().IsEditorPlaying) return false;
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    results.Report(result, isCheat);
    // Cleared as at the end of a regular level, so the test play does not pass for one left
    // midway.
    results.Result().GameWasAbandoned = false;
    return true;
}

// Settles a win. The steps are ordered by what their listeners read from the result manager, so
// moving one across results.Report changes what it sees.
void LevelTasks::AddWinLevelAction(bool isCheat) {
    if (EndTestPlay(LevelEndResult::Complete, isCheat)) return;
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    const int level = results.Level();
    const auto& attempts = results.Result().AttemptsStructure;
    // Looks for an FA attempt already marked as won, before Report can change the list. One entry
    // with Completed 1 is enough; an FA entry with Completed 0 leaves the answer false, and the
    // first-attempt event then hears of this win.
    const bool isFirstAttemptWon = std::ranges::any_of(attempts, [](const map::MapPointAttemps& attempt) {
        return attempt.Mechanics == map::AttemptMechanics::FA && attempt.Completed == 1;
    });
    // These still see the level as it started: a first completion is one whose count of attempts is still 0.
    ReportToEvents<events::ICrownRushManager, events::ITreasureChestManager, events::IKestruneTopScoresManager>(
        &events::IEventManager::ReportWin, level);
    results.Report(LevelEndResult::Complete, isCheat);
    // The team counts the stars that this win adds.
    ReportToEvents<events::ITopTeamManager>(&events::IEventManager::ReportWin, level);
    if (!isFirstAttemptWon) ReportToEvents<events::IFirstAttemptManager>(&events::IEventManager::ReportWin, level);

    // The manager may be absent, which counts as no climb. Neither a climb's level nor a RoyalRush
    // one is reported to the server as a completed map level.
    const auto* hillClimb = _injector->Get<events::IHillClimbManager>();
    const bool isHillClimb = hillClimb && hillClimb->IsHillClimbGame();
    if (!isHillClimb && _injector->Require<level::IZirur2Bridge>().GameType() != level::Zirur2GameType::RoyalRush) {
        _injector->Require<IManageableTaskScheduler>().ExecuteImmediately(
            std::make_shared<persistence::ReportLevelCompletedServerTask>(*_injector));
    }
    // The level's end and its attempt go to analytics with the level's final counters.
    if (auto* analytics = _injector->Get<services::IZirur2AnalyticsManager>()) analytics->ReportLevel();
    // Told after Report, unlike the first group of events, so this one finds the win already in
    // the result.
    ReportToEvents<events::IRoyalRushManager>(&events::IEventManager::ReportWin, level);
    if (auto* inventory = _injector->Get<economy::IInventoryManager>()) inventory->AchieveTutorialBoosters();
    results.Result().GameWasAbandoned = false;
    ReportLevelEnd();
    // Cleared after the reports above, which thus run while both counts still stand.
    results.Result().RRAttempts = 0;
    results.Result().RRFirstCompletionAttempts = 0;

    // The friends' board shows the player's own score of this level too.
    auto* social = _injector->Get<services::ISocialServiceConnection>();
    // The user is null when the service is absent, not connected or has no data, and the board is
    // then left alone. The score is read after Report, so it is the one of this win.
    if (const services::UserServiceData* user = social && social->IsConnected() ? social->GetUserData() : nullptr) {
        social->SetPlayerScoreForComplete(
            {.Score = results.Result().Score, .Name = user->userName, .Id = std::to_string(user->ID)});
    }
}

// Settles a loss. Unlike for a win, Report comes before all the events, so each of them finds the
// loss already recorded.
void LevelTasks::AddLoseLevelAction(LevelEndResult result, bool isCheat) {
    if (EndTestPlay(result, isCheat)) return;
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    const int level = results.Level();
    results.Report(result, isCheat);
    ReportToEvents<events::ITopTeamManager>(&events::IEventManager::ReportLose, level);
    ReportLostLevelToAnalytics(result);
    auto* hillClimb = _injector->Get<events::IHillClimbManager>();
    if (hillClimb && hillClimb->IsHillClimbGame()) {
        // The climb takes its own life and starts again.
        hillClimb->ReportLose(false);
    } else {
        // A loss costs one life, but none during the initial levels. The climb's branch above
        // takes nothing from the map's lives.
        if (_injector->Require<IInitialFlowManager>().IsCompletedInitialFlowLevels())
            _injector->Require<map::ILivesManager>().AddLives(-1);
        // These events, offers and the tutorial belong to the map's levels, so a climb's loss does
        // not reach them.
        ReportToEvents<events::ICrownRushManager, events::ITreasureChestManager, events::IKestruneTopScoresManager>(
            &events::IEventManager::ReportLose, level);
        if (auto* dailyTask = _injector->Get<events::IDailyTaskManager>()) dailyTask->ReportLose();
        if (auto* promoPack = _injector->Get<economy::IPromoPackManager>()) promoPack->ReportGameLose();
        if (auto* multiOffer = _injector->Get<economy::IKestruneMultiOfferManager>()) multiOffer->ReportGameLose();
        if (auto* tutorial = _injector->Get<tutorials::IGameTutorialManager>())
            tutorial->RemoveTutorialFromComplete(level);
    }
    results.Result().GameWasAbandoned = false;
    // Called for a climb too; ReportLevelEnd makes that check itself.
    ReportLevelEnd();
}

// Calls one method on several event managers, in the order of the template arguments, and passes
// over those that are not registered. With the two managers A and B, ReportWin and level 7 it
// calls A's ReportWin(7), then B's. The body stands in this source file, so a call from another
// one would not link.
template <class... Events>
void LevelTasks::ReportToEvents(void (events::IEventManager::*report)(int), int level) {
    // The lambda has no parameter to deduce the type from, so the fold below names it explicitly.
    // The cast to the base is there because the method pointer belongs to IEventManager.
    const auto tell = [&]<class Event>() {
        if (auto* event = _injector->Get<Event>()) (static_cast<events::IEventManager&>(*event).*report)(level);
    };
    (tell.template operator()<Events>(), ...);
}

// Serves two independent managers: the level's end time is reported even when the general
// analytics are absent, since the early return comes after it.
void LevelTasks::ReportLostLevelToAnalytics(LevelEndResult result) {
    if (auto* levelAnalytics = _injector->Get<services::IZirur2AnalyticsManager>())
        levelAnalytics->ReportLevelEndTime();
    auto* analytics = _injector->Get<services::IAnalyticManager>();
    if (!analytics) return;
    const auto* hillClimb = _injector->Get<events::IHillClimbManager>();
    // Converted by number, so the level's and the services' LevelEndResult must keep the same
    // values for the same results. A value added to one has to be added to the other.
    const auto reported = static_cast<services::LevelEndResult>(result);
    if (hillClimb && hillClimb->IsHillClimbGame())
        analytics->HCLevelEnd(reported);
    else
        analytics->LevelEnd(_injector->Require<level::ILastLevelResultManager>().Level(), reported);
    // Sent after the end itself, for a climb and a map level alike.
    analytics->LevelAttempt();
}

// Passes the end of a won or lost map level to the difficulty manager. It reads the level, its end
// and the attempts from the result manager, so it must be called after results.Report.
void LevelTasks::ReportLevelEnd() {
    // A climb's levels share their indices with the map's: a climb's end must not fix the difficulty of the map's
    // level with the same index.
    const auto* hillClimb = _injector->Get<events::IHillClimbManager>();
    if (hillClimb && hillClimb->IsHillClimbGame()) return;
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    if (auto* difficulty = _injector->Get<map::IDynamicDifficultyAdjustmentsManager>()) {
        // This cast goes by number as well and ties map::LevelEndResult to the values of the
        // level's enum.
        difficulty->ReportLevelEnd(results.Level(),
                                   static_cast<map::LevelEndResult>(results.Result().PreviousLevelEndResult),
                                   results.Attempts());
    }
}

// A new task is made at each call. The tasks take the injector by reference and look up what they
// need when they run.
TaskPtr LevelTasks::SetCactusSkin() { return std::make_shared<SetCactusSkinTask>(*_injector); }
TaskPtr LevelTasks::StartRegularGame(WindowId windowToClose) {
    return std::make_shared<StartRegularGameTask>(*_injector, windowToClose);
}
TaskPtr LevelTasks::StartFirstInitialGame(WindowId windowToClose) {
    return std::make_shared<StartFirstInitialGameTask>(*_injector, windowToClose);
}
// The same task that FinishGameTask runs between the initial levels, here for callers who need the
// report alone.
TaskPtr LevelTasks::ReportMapProgressSilently() {
    return std::make_shared<map::ReportMapProgressSilentlyTask>(*_injector);
}
TaskPtr LevelTasks::RestartGame() { return std::make_shared<RestartGameTask>(*_injector); }
TaskPtr LevelTasks::FinishGame(WindowId windowToClose) {
    return std::make_shared<FinishGameTask>(*_injector, windowToClose);
}

TaskPtr MapFlowTasks::HandleLastLevelResult() {
    return std::make_shared<map::MainHandleLastLevelResultTask>(*_injector);
}

// For pop-up chains, which take the injector in their constructor and have their own dependencies
// filled in afterwards. Both have to be done before the chain is handed out.
template <class Chain>
TaskPtr MapFlowTasks::MakeChain() {
    auto chain = std::make_shared<Chain>(*_injector);
    _injector->Inject(*chain);
    return chain;
}

TaskPtr MapFlowTasks::GenericPopUps() { return MakeChain<map::GenericPopUpsHierarchyTask>(); }
TaskPtr MapFlowTasks::LaunchPopUps() { return MakeChain<map::LaunchPopUpsHierarchyTask>(); }
TaskPtr MapFlowTasks::RegularPopUps() { return MakeChain<map::RegularPopUpsHierarchyTask>(); }
TaskPtr MapFlowTasks::InterstitialAdLevelComplete(bool isHideAnimateRewards, bool isForceSyncCoins) {
    return std::make_shared<InterstitialAdLevelCompleteTask>(*_injector, isHideAnimateRewards, isForceSyncCoins);
}

TaskPtr MapFlowTasks::AnimateAchievePostcard(const map::MapInfoPointMeta& infoPoint,
                                             const rewards::PostcardMeta& postcard) {
    return std::make_shared<map::AnimateAchievePostcardTask>(*_injector, infoPoint, postcard);
}

TaskPtr MapFlowTasks::AnimateAchieveDeSyncReward() {
    return std::make_shared<map::AnimateAchieveDeSyncRewardTask>(*_injector);
}

// The root is moved into the task, so the caller's argument is given up. This task gets the
// injector through its constructor and needs no separate injection here.
TaskPtr MapFlowTasks::TreasureChestLaunch(std::shared_ptr<ui::SequenceData> root) {
    return std::make_shared<RegularTreasureChestHierarchyPopUpsOpenSequenceTask>(*_injector, std::move(root));
}

// For sequences whose constructor takes the root alone. Their dependencies are filled in after
// construction, so such a constructor must not use them yet.
template <class Sequence>
TaskPtr MapFlowTasks::MakeSequence(std::shared_ptr<ui::SequenceData> root) {
    auto sequence = std::make_shared<Sequence>(std::move(root));
    _injector->Inject(*sequence);
    return sequence;
}

TaskPtr MapFlowTasks::InitialRoyalRush(std::shared_ptr<ui::SequenceData> root) {
    return MakeSequence<InitialRoyalRushHierarchyPopUpsOpenTask>(std::move(root));
}

TaskPtr MapFlowTasks::IconClickRoyalRush(std::shared_ptr<ui::SequenceData> root) {
    return MakeSequence<IconClickRoyalRushHierarchyPopUpsOpenTask>(std::move(root));
}

TaskPtr MapFlowTasks::InitialTopTeam(std::shared_ptr<ui::SequenceData> root) {
    return MakeSequence<InitialTopTeamHierarchyPopUpsOpenTask>(std::move(root));
}

TaskPtr MapFlowTasks::IconClickTopTeam(std::shared_ptr<ui::SequenceData> root) {
    return MakeSequence<IconClickTopTeamHierarchyPopUpsOpenTask>(std::move(root));
}

// The top scores sequences go through Injected instead of MakeSequence; the result is likewise a
// task with its dependencies filled in.
TaskPtr MapFlowTasks::InitialTopScores(std::shared_ptr<ui::SequenceData> root) {
    return Injected(std::make_shared<InitialTopScoresHierarchyPopUpsOpenTask>(std::move(root)));
}

TaskPtr MapFlowTasks::RegularTopScores(std::shared_ptr<ui::SequenceData> root) {
    return Injected(std::make_shared<RegularTopScoresHierarchyPopUpsOpenTask>(std::move(root)));
}

// Opened from its icon, this sequence takes no root, unlike the icon sequences of the royal rush
// and the top team.
TaskPtr MapFlowTasks::IconClickTopScores() {
    return Injected(std::make_shared<IconClickTopScoresHierarchyPopUpsOpenTask>());
}

// Injects through the base task type, where MakeSequence passes the concrete one. It returns the
// same task, so a call can be wrapped around make_shared.
TaskPtr MapFlowTasks::Injected(TaskPtr task) {
    _injector->Inject(*task);
    return task;
}

TaskPtr MapFlowTasks::TreasureChestReward() {
    return std::make_shared<TreasureChestRewardHierarchyPopUpsOpenSequenceTask>(*_injector);
}

}  // namespace hv::game
