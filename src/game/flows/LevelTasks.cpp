#include "game/flows/LevelTasks.hpp"

#include <algorithm>
#include <cctype>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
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
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/host/Config.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "level/host/Zirur2Manager.hpp"

namespace hv::game {
namespace {

using level::LevelEndResult;
using ui::WindowId;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetPlayerLevelToFurthestPoint(IInjector& injector) {
    auto& progress = injector.Require<map::IMapProgressManager>();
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

void LevelFlowTask::RunAndComplete(const TaskPtr& sequence) {
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    Require<IManageableTaskScheduler>().ExecuteImmediately(sequence);
}

void LevelFlowTask::CloseWindow(WindowId windowToClose) {
    if (windowToClose != WindowId::UNDEFINED) Require<ui::IWindowsManager>().Close(windowToClose);
}

void StartRegularGameTask::Execute() {
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseWindow(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Game); }))
                       .Build());
}

void StartFirstInitialGameTask::Execute() {
    // The state manager ignores a switch to the current state, so the next level of the first session goes by
    // another one.
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseWindow(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Temporary); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Game); }))
                       .Build());
}

void FinishGameTask::Execute() {
    auto& initialFlow = Require<IInitialFlowManager>();
    if (!initialFlow.IsCompletedInitialFlowLevels() && !initialFlow.IsLastLevelOfInitialFlow()) {
        const auto report = std::make_shared<ReportMapProgressSilentlyTask>(_injector);
        report->Complete.Add(this, [this] { FinishAfterReport(); });
        Require<IManageableTaskScheduler>().ExecuteImmediately(report);
        return;
    }
    Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<FinishRegularGameTask>(_injector, _windowToClose));
    SetCompleted();
}

void FinishGameTask::FinishAfterReport() {
    TaskPtr finish;
    if (Require<IInitialFlowManager>().IsCompletedInitialFlowLevels())
        finish = std::make_shared<FinishRegularGameTask>(_injector, _windowToClose);
    else
        finish = std::make_shared<FinishInitialGameTask>(_injector, _windowToClose);
    Require<IManageableTaskScheduler>().ExecuteImmediately(finish);
    SetCompleted();
}

void FinishRegularGameTask::Execute() {
    RunAndComplete(TaskSequenceBuilder()
                       .Add(Require<ILoadingTasks>().ShowLoading())
                       .Add(TaskAction(this, [this] { CloseWindow(_windowToClose); }))
                       .Add(TaskAction(this, [this] { Require<IGameStateManager>().SetCurrent(GameState::Main); }))
                       .Build());
}

void FinishInitialGameTask::Execute() {
    Require<level::IZirur2Bridge>().SetZirur2SelectedIndex(Require<services::IPlayerManager>().Level());
    Require<level::ILastLevelResultManager>().Reset();
    auto& windows = Require<ui::IWindowsManager>();
    if (!windows.IsAvailable(WindowId::LEVEL_START)) {
        // Without the start window the next level is chosen on the map.
        Require<IManageableTaskScheduler>().ExecuteImmediately(
            std::make_shared<FinishRegularGameTask>(_injector, _windowToClose));
        SetCompleted();
        return;
    }
    auto data = std::make_shared<ui::WindowData>();
    data->DisableBack = true;
    windows.Open(WindowId::LEVEL_START, data);
    CloseWindow(_windowToClose);
    SetCompleted();
}

void RestartGameTask::Execute() {
    auto& bridge = Require<level::IZirur2Bridge>();
    bridge.OnRestartCurrentLevel();
    bridge.SetIsZirur2Block(false);
    Require<economy::IQuickTipManager>().ValidateAvailability();
    Require<ISettings>().UpdateZirur2Sound();
    auto& tutorial = Require<tutorials::IGameTutorialManager>();
    tutorial.TutorialCompleted.Add(this, [this, &tutorial] {
        tutorial.TutorialCompleted.RemoveAll(this);
        Require<level::Zirur2Manager>().ShowPreLevelWarning();
    });
    auto& windows = Require<ui::IWindowsManager>();
    windows.Open(WindowId::LEVEL_GOAL);
    SetCompleted();
}

void SetCactusSkinTask::Execute() {
    const int index = Require<level::IZirur2Bridge>().Zirur2SelectedIndex();
    const auto* episode = Require<map::IMapProgressManager>().GetEpisodeByLevelIndex(index);
    const auto meta = episode ? Require<map::IMapMetaManager>().GetEpisodeById(episode->Id) : std::nullopt;
    if (meta) {
        using engine::ElementTypes;
        engine::Config::Instance().SetSkinList(
            {{ElementTypes::BigDropElement, Lower("BigDropElement" + meta->CactusPostfix)},
             {ElementTypes::DropElement, Lower("DropElement" + meta->CactusPostfix)}});
    }
    SetCompleted();
}

void ReportMapProgressSilentlyTask::Execute() {
    const level::LevelResult& result = Require<level::ILastLevelResultManager>().Result();
    auto& progress = Require<map::IMapProgressManager>();
    const bool isComplete = result.IsLevelComplete;
    if (isComplete && result.StarsToAdd != 0)
        Require<economy::IInventoryManager>().Add(economy::GeneralItemId::Star, result.StarsToAdd, false);
    if (auto point = progress.FindPoint(result.Level)) {
        if (isComplete) {
            point->State = map::MapPointStates::Passed;
            point->StarsCount = result.Stars;
            point->Attempts = result.Attempts;
            point->FirstCompletionAttempts = result.FirstCompletionAttempts;
            point->Attempt = result.AttemptsStructure;
            point->Score = std::max(point->Score, result.Score);
            progress.ReportPoint(*point);
            if (auto next = progress.FindPoint(result.Level + 1); next && next->State == map::MapPointStates::Closed) {
                next->State = map::MapPointStates::Opened;
                progress.ReportPoint(*next);
            }
            progress.RaiseOnChanged();
        } else {
            point->Attempts = result.Attempts;
            progress.ReportPoint(*point);
        }
    }
    SetPlayerLevelToFurthestPoint(_injector);
    if (auto* firstAttempt = _injector.Get<events::IFirstAttemptManager>()) firstAttempt->UpdateData();
    SetCompleted();
}

void MainHandleLastLevelResultTask::Execute() {
    auto& results = Require<level::ILastLevelResultManager>();
    if (!results.Result().IsDirty) {
        SetCompleted();
        return;
    }
    // The map's animations of a win are not in the game yet: the result goes into the progress as it stands.
    const auto report = std::make_shared<ReportMapProgressSilentlyTask>(_injector);
    report->Complete.Add(this, [this, &results] {
        results.Reset();
        results.RaiseOnChanged();
        Require<persistence::IRuntimeSaveManager>().ForceSaveProgress(true);
        SetCompleted();
    });
    Require<IManageableTaskScheduler>().ExecuteImmediately(report);
}

void MainFirstSessionTask::Execute() {
    auto& progress = Require<map::IMapProgressManager>();
    const int level = Require<services::IPlayerManager>().Level();
    if (auto point = progress.FindPoint(level); point && point->State == map::MapPointStates::Closed) {
        point->State = map::MapPointStates::Opened;
        progress.ReportPoint(*point);
    }
    RunAndComplete(TaskSequenceBuilder()
                       .Add(std::make_shared<TimerAsyncTaskBase>(WelcomeDelay))
                       .Add(TaskAction(this, &MainFirstSessionTask::StartLevel))
                       .Add(TaskAction(this, [this] { Require<map::IMapProgressManager>().RaiseOnChanged(); }))
                       .Build());
}

void MainFirstSessionTask::StartLevel() {
    // The welcome message comes with the system windows; until then the first level starts at once.
    Require<level::IZirur2Bridge>().SetZirur2SelectedIndex(Require<services::IPlayerManager>().Level());
    if (Require<level::IZirur2Bridge>().IsLevelLoaded()) Require<level::Zirur2Manager>().Start(WindowId::UNDEFINED);
}

void LevelTasks::AddWinLevelAction(bool isCheat) {
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    results.Report(LevelEndResult::Complete, isCheat);
    results.Result().GameWasAbandoned = false;
    ReportLevelEnd(LevelEndResult::Complete);
    if (auto* inventory = _injector->Get<economy::IInventoryManager>()) inventory->AchieveTutorialBoosters();
}

void LevelTasks::AddLoseLevelAction(LevelEndResult result, bool isCheat) {
    auto& results = _injector->Require<level::ILastLevelResultManager>();
    results.Report(result, isCheat);
    if (_injector->Require<IInitialFlowManager>().IsCompletedInitialFlowLevels())
        _injector->Require<map::ILivesManager>().AddLives(-1);
    if (auto* tutorial = _injector->Get<tutorials::IGameTutorialManager>())
        tutorial->RemoveTutorialFromComplete(results.Level());
    results.Result().GameWasAbandoned = false;
    ReportLevelEnd(result);
}

void LevelTasks::ReportLevelEnd(LevelEndResult result) {
    const auto& results = _injector->Require<level::ILastLevelResultManager>();
    if (auto* difficulty = _injector->Get<map::IDynamicDifficultyAdjustmentsManager>())
        difficulty->ReportLevelEnd(results.Level(), static_cast<map::LevelEndResult>(result), results.Attempts());
}

TaskPtr LevelTasks::SetCactusSkin() { return std::make_shared<SetCactusSkinTask>(*_injector); }
TaskPtr LevelTasks::StartRegularGame(WindowId windowToClose) {
    return std::make_shared<StartRegularGameTask>(*_injector, windowToClose);
}
TaskPtr LevelTasks::StartFirstInitialGame(WindowId windowToClose) {
    return std::make_shared<StartFirstInitialGameTask>(*_injector, windowToClose);
}
TaskPtr LevelTasks::ReportMapProgressSilently() { return std::make_shared<ReportMapProgressSilentlyTask>(*_injector); }
TaskPtr LevelTasks::RestartGame() { return std::make_shared<RestartGameTask>(*_injector); }
TaskPtr LevelTasks::FinishGame(WindowId windowToClose) {
    return std::make_shared<FinishGameTask>(*_injector, windowToClose);
}

TaskPtr MapFlowTasks::HandleLastLevelResult() { return std::make_shared<MainHandleLastLevelResultTask>(*_injector); }

TaskPtr MapFlowTasks::Done() {
    return std::make_shared<ActionTask>(TaskAction(this, [] {}));
}

}  // namespace hv::game
