/*
 * Takes a level from its start to its end and turns what the board reports into windows, scheduled
 * tasks and analytics. Start and Restart mark and report an attempt, then hand over to task
 * sequences; SetupZirur2 puts up the board and its subscriptions, and DisposeZirur2 takes them
 * down. In between, events drive the flow: collected goals lead through the logo to finalization,
 * and running out of moves or of possible moves leads to LoseLevel. The figures of an attempt
 * gather in the shared LevelResult and the analytics counters. _isDisposed, _hasAttemptEnded and
 * _pendingLoss keep setups, losses and delayed losses from doubling.
 */
#include "level/host/Zirur2Manager.hpp"

#include <algorithm>
#include <utility>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/level/IAnimationSettingsManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/ILevelTasks.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/Config.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/views/ViewHud.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "level/board/KestruneZirur2StartBehaviour.hpp"
#include "level/host/AddBoostersToSpawnTask.hpp"
#include "level/host/CityScenery.hpp"
#include "level/host/LevelProgressAnalytics.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tween/Tweens.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::level {
namespace {

using economy::GeneralItemId;
using engine::Config;
using engine::LevelGoalInfo;
using engine::PowerUp;
using ui::WindowId;

/// In the order in which the first levels teach them.
constexpr PowerUp TaughtPowerUps[] = {PowerUp::LinePowerUp, PowerUp::RadialBomb, PowerUp::ColorCompass};
// In seconds.
constexpr float DelayBeforeLoss = 1;
/// The no-moves hint stays up for a delay and a wait of this length before the next window comes.
constexpr float HintDelay = 1;
constexpr float PreLevelWarningTime = 2;
constexpr char BoardCamerasTemplate[] = "Zirur2/BoardCameras";

engine::Zirur2Events& Board() { return engine::Zirur2Events::Instance(); }

// The two enums name the same booster differently, so a new ability needs its own case:
// CrossFireworks, for one, is paid for with RollingPin. An ability without a case gives None.
GeneralItemId ItemOf(engine::AbilityId ability) {
    switch (ability) {
        case engine::AbilityId::Hammer: return GeneralItemId::Eraser;
        case engine::AbilityId::ColorMagnet: return GeneralItemId::ColorMagnet;
        case engine::AbilityId::CrossFireworks: return GeneralItemId::RollingPin;
        case engine::AbilityId::LinePowerUpMaker: return GeneralItemId::BoxOfSoda;
    }
    return GeneralItemId::None;
}

// Carries the saved progress of a map point into the result of the attempt that is starting. That
// attempt is already counted: a point with 3 attempts gives 4. The 1 is the number that
// OnConfigChanged also writes when no color condition is active.
void FillFromPoint(LevelResult& result, const map::MapPointProgress& point) {
    result.StarsInThisTry = 0;
    result.StarsToAdd = 0;
    result.Stars = point.StarsCount;
    result.Score = point.Score;
    result.Attempts = point.Attempts + 1;
    result.FirstCompletionAttempts = point.FirstCompletionAttempts;
    result.ColorConditionNumber = 1;
}

}  // namespace

void Zirur2Manager::Start(WindowId windowToClose) {
    BeginAttempt();
    const int index = _zirur2Bridge->Zirur2SelectedIndex();
    // A level without a point on the map leaves the result as it was.
    if (const auto point = _mapProgressManager->FindPoint(index)) {
        LevelResult& result = _lastLevelResultManager->Result();
        // In RoyalRush the stars, score and attempts already in the result stay, and the point
        // gives just its attempt structure.
        if (_zirur2Bridge->GameType() != Zirur2GameType::RoyalRush) FillFromPoint(result, *point);
        result.AttemptsStructure = point->Attempt;
    }
    _gameManager->RaiseOnZirur2PendingToStart();
    // The selected index counts from zero and the reported number from one, so index 11 is
    // reported as level 12.
    ReportAttemptStarted(index + 1);

    _scheduler->ExecuteImmediately(_tasks->SetCactusSkin());
    _scheduler->ExecuteImmediately(_initialFlowManager->IsCompletedInitialFlowLevels()
                                       ? _tasks->StartRegularGame(windowToClose)
                                       : _tasks->StartFirstInitialGame(windowToClose));
}

// Plays the selected level again without a return to the map. Unlike Start, it does not refill the
// result from the map point but counts the attempt on in the result itself. The view's scenery and
// the level's config object stay; the board is replaced.
void Zirur2Manager::Restart(WindowId windowToClose) {
    IsLevelRestart = true;
    // Blocks taps on the old board, which is still there until RebuildBoard runs in the sequence
    // below.
    _zirur2Bridge->SetIsInputBlock(true);
    BeginAttempt();
    LevelResult& result = _lastLevelResultManager->Result();
    result.StarsInThisTry = 0;
    result.StarsToAdd = 0;
    ++result.Attempts;
    ++result.RRAttempts;
    const int index = _zirur2Bridge->Zirur2SelectedIndex();
    const auto point = _mapProgressManager->FindPoint(index);
    ReportAttemptStarted(point ? point->LevelNumber : index + 1);

    // Runs as the last step, so listeners of OnLevelRestart meet the new board. The ability HUD
    // relies on this when it installs its item again.
    const auto announce = [this, windowToClose] {
        if (windowToClose != WindowId::UNDEFINED) _windowsManager->Close(windowToClose);
        OnLevelRestart.Invoke();
    };
    // The order matters: progress is reported first, then the old board gives way to a new one,
    // and the game restart and the boosters follow once that board is there to receive them.
    _scheduler->ExecuteImmediately(TaskSequenceBuilder()
                                       .Add(_tasks->ReportMapProgressSilently())
                                       .Add(TaskAction(this, &Zirur2Manager::RebuildBoard))
                                       .Add(_tasks->RestartGame())
                                       .Add(std::make_shared<AddBoostersToSpawnTask>(*_injector, false))
                                       .Add(TaskAction(this, announce))
                                       .Build());
}

void Zirur2Manager::Finish(WindowId windowToClose) {
    // Read once, so that both checks below agree even if the finish task changes the game mode.
    const bool isHillClimb = IsHillClimb();
    if (!isHillClimb) _scheduler->ExecuteImmediately(_tasks->FinishGame(windowToClose));
    // Takes back what BeginAttempt set. This happens in a hill climb too, where the finish task
    // and the event are left out.
    _mapAnimationManager->IsAnimating = false;
    if (!isHillClimb) OnLevelFinish.Invoke();
}

void Zirur2Manager::SetupZirur2() {
    const int index = _zirur2Bridge->Zirur2SelectedIndex();
    LevelResult& result = _lastLevelResultManager->Result();
    // Chosen before CreateContainer, so that the board is built from this variant; RebuildBoard
    // keeps the same order.
    _zirur2Bridge->SetConfigIndex(ConfigIndexToPlay(index));
    _zirur2Bridge->SetIsInputBlock(true);
    if (_initialFlowManager->IsCompletedInitialFlowLevels()) result.GameWasAbandoned = true;
    DisableUnknownPowerUps();

    // A second setup without a DisposeZirur2 in between skips this block. Otherwise there would be
    // two boards, and each event would be handled twice.
    if (std::exchange(_isDisposed, false)) {
        CreateContainer();
        if (!IsHillClimb()) _windowsManager->BackDisabled = true;
        // Reshuffling stays off until ShowStartPowerUps turns it on, after the goals and the
        // tutorial.
        _zirur2Bridge->SetReshuffleEnabled(false);
        SubscribeToEvents();
    }

    // Survives restarts: RebuildBoard replaces the container alone, and DisposeZirur2 is what
    // destroys this object.
    if (!_zirur2Config) {
        _zirur2Config = _prefabManager->Get(Config::Zirur2ConfigName, true)->Instantiate();
        // The level's cameras live as long as the level does.
        if (const Template cameras = Template::Find(BoardCamerasTemplate)) cameras.Instantiate(_zirur2Config.Get());
    }
    // The board stands before the city that the level belongs to.
    if (const map::MapEpisodeProgress* city = _mapProgressManager->GetEpisodeByLevelIndex(index))
        ShowCityScenery(*_zirur2Config, city->Id);
    // This is the zero-based index, not the level number that the analytics get.
    result.Level = index;
    result.LastGameMode = _zirur2Bridge->GameType();
    result.IsLastGameHillClimb = IsHillClimb();
    IsCollectedAllGoals = false;
    _scheduler->QueueTask(std::make_shared<AddBoostersToSpawnTask>(*_injector, true));
    OnLevelStart.Invoke();
}

void Zirur2Manager::SetupGoals(engine::ViewHud& view, std::vector<engine::GoalInfo> listTarget) {
    // A HUD may be built before the board is.
    if (_kestruneZirur2) _kestruneZirur2->SetZirur2FinalizationView(view);
    view.Initialized();
    view.ListTarget = std::move(listTarget);
}

// The callback must be stored before the window check, because OnGoalsClosed consumes it. If the
// goals window is unavailable, the level goes on as if that window had just been closed.
void Zirur2Manager::OpenGoalsWindow(Callback onDoneCallback) {
    _showGoalsCompleteCallback = std::move(onDoneCallback);
    if (!_windowsManager->IsAvailable(WindowId::LEVEL_GOAL)) return OnGoalsClosed();
    _windowsManager->Open(WindowId::LEVEL_GOAL);
}

// Asks the managers in their order and deals with the first one that has a warning available. If
// that one gives no data, or names a resource of its own, nothing is shown and the later ones are
// not tried.
void Zirur2Manager::ShowPreLevelWarning() {
    const auto& managers = _preLevelWarnings->PreLevelWarningManagers();
    const auto due = std::ranges::find_if(managers, &IPreLevelWarningManager::IsPreLevelWarningAvailable);
    if (due == managers.end()) return;
    IPreLevelWarningManager& manager = **due;
    const std::optional<WarningData> warning = manager.PreLevelLoseWarningData();
    if (!warning || !manager.PreLevelWarningResourceId().empty()) return;
    _hintManager->Notify({.type = manager.PreLevelType(),
                          .messageKey = warning->Message,
                          .showTime = PreLevelWarningTime,
                          .localeCategory = manager.PreLevelLocalesCategory(),
                          .AsyncSprites = warning->Sprites,
                          .closeByClickAvailable = manager.IsCloseByClickAvailable(),
                          .Layer = manager.Layer()});
}

void Zirur2Manager::DisposeZirur2() {
    // A retry whose goals never closed would otherwise keep the next level's loading screen up for good.
    IsLevelRestart = false;
    // Repeated calls stop here, and so does a call before the first setup, since the flag starts
    // out true.
    if (std::exchange(_isDisposed, true)) return;
    if (SceneObject* border = Scene::Find(Config::Zirur2BorderName)) border->Destroy();
    if (_kestruneZirur2) _kestruneZirur2->Object().Destroy();
    // The handle is emptied before the object goes, so the next SetupZirur2 finds none and
    // instantiates a new one.
    if (const Handle<SceneObject> config = std::exchange(_zirur2Config, {})) config->Destroy();
    // Also aborts a delayed loss, which would otherwise strike after the level has been left.
    UnsubscribeFromEvents();
    _zirur2Bridge->SetConfigIndex(0);
}

// Reached from the board's OnFinishGame or called from outside, as with a cheat. Where the
// completion window is unavailable, the level finishes at once without one.
void Zirur2Manager::WinLevel(bool isCheat) {
    // Comes first, so that neither a delayed loss nor a later board event can act on a level that
    // is already won. From here on OnWindowOpen no longer hears of windows either, hence the
    // explicit input block below.
    UnsubscribeFromEvents();
    _hintManager->HideNotification();
    _zirur2Bridge->SetIsInputBlock(true);
    _tasks->AddWinLevelAction(isCheat);
    _extraMovesManager->Reset();
    const WindowId complete = IsHillClimb() ? WindowId::HILL_CLIMB_LEVEL_COMPLETE : WindowId::LEVEL_COMPLETE;
    if (!_windowsManager->IsAvailable(complete)) return Finish(WindowId::UNDEFINED);
    _windowsManager->Open(complete);
}

// Ends the attempt as lost, then shows in turn the hint about missing moves, if asked for, and
// either a booster offer or the retry window. A hill climb has no retry and finishes directly.
void Zirur2Manager::LoseLevel(LevelEndResult result, bool isNoPossibleMoves, bool isCheat) {
    // Stands before the check below, so the timing stops for a Complete result and for a repeated
    // loss as well.
    _zirur2AnalyticsManager->StopTrackLevelEndTime();
    // A lost attempt that is then given up from its settings is lost once: one life, one retry window.
    if (result == LevelEndResult::Complete || std::exchange(_hasAttemptEnded, true)) return;
    // This loss takes the place of a delayed one that may still be waiting.
    CancelPendingLoss();
    _zirur2Bridge->SetIsInputBlock(true);
    _tasks->AddLoseLevelAction(result, isCheat);
    _extraMovesManager->Reset();
    if (IsHillClimb()) return Finish(WindowId::UNDEFINED);

    TaskSequenceBuilder sequence;
    if (isNoPossibleMoves) {
        const tutorials::HintData hint{.type = tutorials::HintType::Message,
                                       .messageKey = "NoPossibleMovesAvailable",
                                       .localeCategory = game::LocalesCategory::Hint,
                                       .position = tutorials::PopupPosition::Center};
        sequence.Add(TaskAction(this, [this, hint] { _hintManager->Notify(hint); }));
        sequence.Add(std::make_shared<TimerAsyncTaskBase>(HintDelay, HintDelay));
    }
    // The booster offer goes first; OfferHelpBooster itself falls back to the retry window when it
    // has nothing to offer.
    if (_quickTipManager->IsAvailable()) {
        sequence.Add(TaskAction(this, &Zirur2Manager::OfferHelpBooster));
    } else if (_windowsManager->CurrentPopupId() != WindowId::LEVEL_RETRY) {
        // Left out when the retry window is already the current popup, in which case the sequence
        // may hold no step at all.
        sequence.Add(TaskAction(this, &Zirur2Manager::OpenRetryWindow));
    }
    _scheduler->ExecuteImmediately(sequence.Build());
}

// Shared by Start and Restart. The attempt counts as abandoned from its first moment rather than
// from the moment the player leaves, but not before the initial levels are complete.
void Zirur2Manager::BeginAttempt() {
    _mapAnimationManager->IsAnimating = true;
    if (_initialFlowManager->IsCompletedInitialFlowLevels()) _lastLevelResultManager->Result().GameWasAbandoned = true;
}

void Zirur2Manager::ReportAttemptStarted(int levelNumber) {
    _zirur2AnalyticsManager->SendLevelStartedAnalytics(levelNumber);
    // Sums the full targets, not the amounts still to collect, which OnLevelGoal reads from
    // CountGoal.
    _zirur2AnalyticsManager->Counters.SumGoals = SumOfGoals(Board().LevelGoal(), &LevelGoalInfo::TargetGoal);
}

// Disables the power-ups that the player's level has not reached yet. At level 1 the first entry
// is known, so RadialBomb and ColorCompass are disabled; from level 3 on the list is empty.
void Zirur2Manager::DisableUnknownPowerUps() {
    // The clamp keeps the iterator below inside the array, for a level of 0 or less as well as for
    // one beyond the last entry.
    const auto known = std::clamp<ptrdiff_t>(_playerManager->Level(), 0, std::ssize(TaughtPowerUps));
    _zirur2Bridge->DisableCombinations({std::begin(TaughtPowerUps) + known, std::end(TaughtPowerUps)});
}

// Puts up a new board for SetupZirur2 and RebuildBoard. A new board means a new attempt, so any
// waiting loss is dropped and LoseLevel may count one loss again.
void Zirur2Manager::CreateContainer() {
    CancelPendingLoss();
    _hasAttemptEnded = false;
    SceneObject& container = SceneObject::Create(Config::Zirur2ContainerName);
    // The pool is looked up by name and reused, so a rebuilt board shares it with the one before.
    if (!Scene::Find(Config::Zirur2PoolName)) SceneObject::Create(Config::Zirur2PoolName);
    _kestruneZirur2 = container.AddComponent<KestruneZirur2StartBehaviour>();
    _kestruneZirur2->CreateZirur2Context();
    // Set between creation and initialization, so that the context already has the animation
    // settings when it initializes.
    _kestruneZirur2->SetAnimationPreferences(*_animationSettings);
    _kestruneZirur2->InitializeZirur2Context();
    Tweens::Kill(container);
}

void Zirur2Manager::RebuildBoard() {
    // Destroyed immediately, because CreateContainer then creates an object of the same name.
    if (_kestruneZirur2) _kestruneZirur2->Object().DestroyImmediate();
    // Asked for anew at each retry, so the player may get another variant than in the lost
    // attempt.
    _zirur2Bridge->SetConfigIndex(ConfigIndexToPlay(_zirur2Bridge->Zirur2SelectedIndex()));
    // SubscribeToEvents is not called again: its handlers hang on the board's singleton and the
    // windows manager, not on the container, and so outlive the old board.
    CreateContainer();
    // The logo ends this subscription, and the attempt may have been given up after it.
    Board().OnUpdateLevelGoal.Add(this, &Zirur2Manager::OnLevelGoal);
    _zirur2Bridge->SetIsInputBlock(true);
}

int Zirur2Manager::ConfigIndexToPlay(int levelIndex) const {
    // A designer's test play keeps the variant that the editor chose, and leaves the map's levels' variants alone.
    if (editor::LevelEditorBridge::Instance().IsEditorPlaying) return Board().ConfigIndex();
    return _difficultyManager->GetConfigIndex(levelIndex);
}

// An event added here must be added to UnsubscribeFromEvents as well. OnFinishedMoveField appears
// just there, because OnLevelGoal subscribes to it during play.
void Zirur2Manager::SubscribeToEvents() {
    engine::Zirur2Events& board = Board();
    board.OnEditCountMoves.Add(this, &Zirur2Manager::OnStep);
    board.OnUpdateLevelGoal.Add(this, &Zirur2Manager::OnLevelGoal);
    board.OnEndedMoves.Add(this, &Zirur2Manager::OnEndedMoves);
    board.OnFinishGame.Add(this, &Zirur2Manager::OnFinishGame);
    board.OnStartAbility.Add(this, &Zirur2Manager::OnAbilitySpend);
    // This event and the next share a handler. If both fire for one position, the second finds
    // _pendingLoss set and does nothing.
    board.OnNoMoves.Add(this, &Zirur2Manager::OnNoPossibleMoves);
    board.OnEndedPossibleMoves.Add(this, &Zirur2Manager::OnNoPossibleMoves);
    board.OnActiveColorConditionChanged.Add(this, &Zirur2Manager::OnConfigChanged);
    board.OnPowerUpCreated.Add(this, &Zirur2Manager::OnPowerUpsCreated);
    _windowsManager->CLOSE.Add(this, &Zirur2Manager::OnWindowClose);
    // The lambda drops the event's further arguments. It is registered under this object, so
    // RemoveAll finds it although it has no name to be removed by.
    _windowsManager->OPEN.Add(this, [this](WindowId id, const auto&) { OnWindowOpen(id); });
}

void Zirur2Manager::UnsubscribeFromEvents() {
    CancelPendingLoss();
    // Calls RemoveAll on each event passed in, which clears every handler of this object there,
    // whether or not it is subscribed at the moment.
    const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
    engine::Zirur2Events& board = Board();
    leave(board.OnEditCountMoves, board.OnUpdateLevelGoal, board.OnEndedMoves, board.OnFinishGame, board.OnStartAbility,
          board.OnNoMoves, board.OnEndedPossibleMoves, board.OnActiveColorConditionChanged, board.OnPowerUpCreated,
          board.OnFinishedMoveField, _windowsManager->CLOSE, _windowsManager->OPEN);
}

void Zirur2Manager::OnStep(int movesLeft) {
    // The last move blocks input straight away, before OnLevelGoal or OnEndedMoves decides how the
    // level goes on.
    if (movesLeft <= 0) Board().IsInputBlock = true;
    services::Zirur2AnalyticsDTO& counters = _zirur2AnalyticsManager->Counters;
    // Once the goals are collected the counter stands still: moves used up afterwards do not lower
    // the number left at the win.
    if (!IsCollectedAllGoals) counters.MovesLeft = Board().CountMove();
    UpdatedMovesAnalytics(counters, Board().LevelGoal(), Board().MaxCountMove(), Board().CountMove());
}

void Zirur2Manager::OnLevelGoal(const engine::LevelGoalInfos& goals) {
    // Adds up what is still to collect: goals with 3 and 0 left give 3 and play goes on, while 0
    // and 0 count as collected.
    const bool areCollected = SumOfGoals(goals, &LevelGoalInfo::CountGoal) <= 0;
    const game::GameState* state = _gameStateManager->Current();
    // Outside the game state the flag and the analytics stay untouched, but the input block and
    // the subscriptions below are still brought up to date.
    if (state && state->Is(game::GameState::Game)) {
        IsCollectedAllGoals = areCollected;
        UpdateGoalAnalytics(*_zirur2AnalyticsManager, goals);
    }

    _zirur2Bridge->SetIsInputBlock(areCollected || _zirur2Bridge->IsMovesEmpty());
    // The two subscriptions swap places. While goals remain, the end of the moves may lose the
    // level; once they are collected it no longer can, and the end of the current move opens the
    // logo instead.
    if (!areCollected) {
        Board().OnEndedMoves.Add(this, &Zirur2Manager::OnEndedMoves);
        Board().OnFinishedMoveField.Remove(this, &Zirur2Manager::OpenGameLogo);
        return;
    }
    // Taken at the moment of winning, before finalization.
    _lastLevelResultManager->Result().MovesLeft = Board().CountMove();
    Board().OnEndedMoves.Remove(this, &Zirur2Manager::OnEndedMoves);
    Board().OnFinishedMoveField.Add(this, &Zirur2Manager::OpenGameLogo);
}

// Offers more moves, or loses the level at once while the initial levels last or when the offer
// window is unavailable.
void Zirur2Manager::OnEndedMoves() {
    // An open window or a loss already counted takes precedence over the offer.
    if (_windowsManager->TotalOpened() > 0 || _hasAttemptEnded) return;
    if (!_initialFlowManager->IsCompletedInitialFlowLevels() || !_windowsManager->IsAvailable(WindowId::NO_MORE_MOVES))
        return LoseLevel(LevelEndResult::Fail, false, false);
    _windowsManager->Open(WindowId::NO_MORE_MOVES);
    IsHillClimb() ? _analyticManager->HCOutOfMovesWindowOpen() : _analyticManager->OutOfMovesPopUpOpen();
    ++_zirur2AnalyticsManager->Counters.NoMoreLivesShowForLevelSequence;
}

// Does not lose the level at once but after DelayBeforeLoss, and then checks the goals again.
void Zirur2Manager::OnNoPossibleMoves() {
    if (_pendingLoss || _hasAttemptEnded) return;
    const auto lose = [this] {
        // Emptied first, so that CancelPendingLoss inside LoseLevel does not abort the very task
        // that is running.
        _pendingLoss = nullptr;
        // Goals that were in the air may have won the level meanwhile, or be about to.
        if (!Board().IsAllInstantGoalComplete()) LoseLevel(LevelEndResult::Fail, false, false);
    };
    // Kept so that a win, another loss, a new board or leaving the level can abort it.
    _pendingLoss = _scheduler->Execute(TaskAction(this, lose), DelayBeforeLoss);
}

void Zirur2Manager::OnAbilitySpend(engine::AbilityId ability) {
    const GeneralItemId item = ItemOf(ability);
    // A booster that the tutorial provides without limit is neither counted as used nor taken from
    // the inventory. The quick tips hear of its use all the same.
    if (!_inventoryManager->InfinityByTutorial(item)) {
        _zirur2AnalyticsManager->AddUsedBooster(item);
        _inventoryManager->TrySpendBooster(item, 1);
    }
    _quickTipManager->ReportBoosterUsed();
}

// Records the active color condition as a number: 1 for none, 2 for fewer goals, 3 for more. Any
// other type leaves the previous number in place.
void Zirur2Manager::OnConfigChanged() {
    int& number = _lastLevelResultManager->Result().ColorConditionNumber;
    const auto& condition = Board().ActiveColorCondition;
    if (!condition) {
        number = 1;
    } else if (condition->typeCondition == engine::ColorConditions::MovesEqualsAndGoalsLess) {
        number = 2;
    } else if (condition->typeCondition == engine::ColorConditions::MovesEqualsAndGoalsMore) {
        number = 3;
    }
}

void Zirur2Manager::OnPowerUpsCreated() {
    _zirur2AnalyticsManager->SetGeneratedPowerUps(_zirur2AnalyticsManager->Counters.GeneratedPowerUps + 1);
}

void Zirur2Manager::OnWindowOpen(WindowId id) {
    if (id == WindowId::LEVEL_GOAL) {
        _adsManager->IsEnableShowBanner = true;
        if (!_adsFreeManager->IsEnableAdsFree()) _adsManager->ShowBanner(true);
    }
    // Holds for every window, not just the goals; OnWindowClose lifts the block once none is open.
    _zirur2Bridge->SetIsInputBlock(true);
}

void Zirur2Manager::OnWindowClose(WindowId id) {
    // After the goals, taps stay blocked until the start power-ups stand.
    if (id == WindowId::LEVEL_GOAL) return OnGoalsClosed();
    if (id == WindowId::GAME_LOGO) OnLogoClosed();
    // Nor does the board take taps before its goals have been shown: the lesson that they start must find the board
    // as the level laid it out, and the start window closes before the goals open.
    if (_windowsManager->TotalOpened() == 0 && _zirur2Bridge->GoalsShown()) _zirur2Bridge->SetIsInputBlock(false);
}

// Reached when the goals window closes, or directly from OpenGoalsWindow when there is none. The
// start power-ups wait for the tutorial, except in a hill climb, which runs none.
void Zirur2Manager::OnGoalsClosed() {
    Board().IsActiveZirur2(true);
    IsLevelRestart = false;
    if (IsHillClimb()) {
        ShowStartPowerUps();
    } else {
        // Subscribed before the start, so that a tutorial that completes within the call is not
        // missed.
        _gameTutorialManager->TutorialCompleted.Add(this, &Zirur2Manager::ShowStartPowerUps);
        _gameTutorialManager->StartTutorial();
    }
    // The callback is taken out before it runs, so it runs once, and one that it stores itself is
    // not wiped afterwards.
    std::exchange(_showGoalsCompleteCallback, nullptr)();
    _zirur2Bridge->OnGoalsShowComplete();
}

// Starts finalization by hand unless the player has asked to skip it and may do so. The request is
// used up by one skip and does not carry over to the next level.
void Zirur2Manager::OnLogoClosed() {
    if (!NeedToSkip || !_playerManager->CanSkipFinalization()) return _zirur2Bridge->ManualFinalization();
    NeedToSkip = false;
    _zirur2Bridge->TrySkipFinalization();
}

void Zirur2Manager::OpenGameLogo() {
    _zirur2AnalyticsManager->StopTrackLevelEndTime();
    // Makes the logo a single event: later moves of the field no longer open it.
    Board().OnFinishedMoveField.Remove(this, &Zirur2Manager::OpenGameLogo);
    // The bonus round clears goal cubes too, and must not bring the logo back.
    Board().OnUpdateLevelGoal.Remove(this, &Zirur2Manager::OnLevelGoal);
    if (!_windowsManager->IsAvailable(WindowId::GAME_LOGO)) return OnLogoClosed();
    _windowsManager->Open(WindowId::GAME_LOGO);
}

void Zirur2Manager::ShowStartPowerUps() {
    _zirur2Bridge->SetReshuffleEnabled(true);
    // In a hill climb nothing was subscribed, and there is nothing to remove.
    _gameTutorialManager->TutorialCompleted.Remove(this, &Zirur2Manager::ShowStartPowerUps);
    // Must come before the call below, in case the board reports the power-ups as set during that
    // call.
    Board().OnPowerUpsSet.Add(this, &Zirur2Manager::OnPowerUpsShowed);
    Board().ShowStartPowerUps();
}

void Zirur2Manager::OnPowerUpsShowed() {
    Board().OnPowerUpsSet.Remove(this, &Zirur2Manager::OnPowerUpsShowed);
    // Ends the block that has held since the goals closed, unless the board has no moves left.
    _zirur2Bridge->SetIsInputBlock(_zirur2Bridge->IsMovesEmpty());
}

void Zirur2Manager::OfferHelpBooster() {
    const economy::HelpBooster help = _quickTipManager->CalculateHelpBooster();
    // With no booster to offer, or with a purchase route already running, the player gets the
    // plain retry window.
    if (help.Item == GeneralItemId::None || _router->IsRunning()) return OpenRetryWindow();
    _router->BoosterToBuy = help.Item;
    _router->IsUse = help.IsUse;
    _router->IsHideBankOnRewardDispatch = true;
    _router->SetRootWindow(WindowId::LEVEL_RETRY);
    _router->Navigate();
}

void Zirur2Manager::OpenRetryWindow() {
    // Without the retry window a lost level goes back to the map.
    if (!_windowsManager->IsAvailable(WindowId::LEVEL_RETRY)) return Finish(WindowId::UNDEFINED);
    // The quit window opens it at once; the loss that was already under way then opens no second one.
    const auto isRetry = [](const ui::WindowIdData& window) { return window.Id == WindowId::LEVEL_RETRY; };
    // Searches the whole list, whereas LoseLevel looks at the current popup alone, so a retry
    // window beneath another one counts too.
    if (std::ranges::any_of(_windowsManager->WindowIdList(), isRetry)) return;
    _windowsManager->Open(WindowId::LEVEL_RETRY);
}

// Does nothing when no loss is waiting. The field is emptied before the abort, so
// OnNoPossibleMoves can schedule a new loss afterwards.
void Zirur2Manager::CancelPendingLoss() {
    if (const TaskPtr loss = std::exchange(_pendingLoss, nullptr)) loss->Abort();
}

bool Zirur2Manager::IsHillClimb() const { return _hillClimbManager->IsHillClimbGame(); }

}  // namespace hv::level
