/*
 * Runs a chain of optional map pop-ups one step at a time. Execute fills the enumerator and
 * NavigateNext starts a step, which either skips by calling NavigateNext again, opens a window, or
 * runs a nested task. Windows and nested tasks share one sequence object: its ABORTED moves the
 * chain on by a step and its COMPLETED ends it early. Each step must lead to exactly one such
 * move, since none stalls the chain and two skip a step. Nested sequences put a sequence of their
 * own between their windows and the chain's, and report to the latter once.
 */
#include "map/flow/PopUpsHierarchy.hpp"

#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/IRateUsManager.hpp"
#include "contracts/economy/OfferWindowData.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/game/IPopUpSequences.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "map/flow/PopUpChainTasks.hpp"
#include "ui/windows/ShowWindowAction.hpp"

namespace hv::map {

using ui::WindowId;

// ---- Enumerator ----

void PopUpsHierarchyEnumerator::Enqueue(PopUpsHierarchyState state, std::function<void()> action) {
    // Adds to the definition only; a run sees the step after the next Reset.
    _executionQueue.emplace_back(state, std::move(action));
}

bool PopUpsHierarchyEnumerator::MoveNext() {
    if (_runtimeExecutionQueue.empty()) return false;
    Step step = std::move(_runtimeExecutionQueue.front());
    // The step leaves the queue before it runs, because a step that skips calls MoveNext again
    // from inside its own action. With A, B and C queued and A skipping, the inner call must find
    // B at the front, not A.
    _runtimeExecutionQueue.pop_front();
    _current = step.first;
    if (step.second) step.second();
    return true;
}

// Clears the definition as well, so a Reset afterwards gives an empty run.
void PopUpsHierarchyEnumerator::Dispose() {
    _executionQueue.clear();
    _runtimeExecutionQueue.clear();
}

// ---- One window ----

void ShowWindowTask::Execute() {
    // Subscribes before Open, so that a SHOW raised during Open is not missed. The handler removes
    // itself first and so completes the task once.
    _windowsManager->SHOW.Add(this, [this](WindowId) {
        _windowsManager->SHOW.RemoveAll(this);
        SetCompleted();
    });
    _windowsManager->Open(_id, _data);
}

// ---- The chain ----

PopUpsHierarchyTaskBase::PopUpsHierarchyTaskBase(IInjector& injector) : _injector(injector) {
    // The windows get these callbacks through the shared sequence, so they need not know which
    // chain they are in.
    _sequenceData->ABORTED = Callback(this, [this] { NavigateNext(); });
    // Ends the chain with its remaining steps unrun: COMPLETED during the third of twelve steps
    // drops the other nine. An ABORTED that arrives later is ignored through _isFinished.
    _sequenceData->COMPLETED = Callback(this, [this] {
        if (_isFinished) return;
        _isFinished = true;
        FinishNavigation();
    });
}

void PopUpsHierarchyTaskBase::Execute() {
    EnqueuePopUps();
    // Copies the steps into the run queue; without it the first NavigateNext would find nothing
    // and finish the chain.
    _enumerator.Reset();
    NavigateNext();
}

void PopUpsHierarchyTaskBase::NavigateNext() {
    if (_isFinished) return;
    // Holds the chain while a step that ends it from inside its own handler unwinds.
    const TaskPtr self = shared_from_this();
    // True means that a step was started, not that a window is open. When the last steps all skip,
    // the innermost call finishes the chain and the outer ones return here.
    if (_enumerator.MoveNext()) return;
    // Set before FinishNavigation, so that a sequence callback arriving while it runs cannot
    // finish the chain again.
    _isFinished = true;
    FinishNavigation();
}

void PopUpsHierarchyTaskBase::ShowPopUp(WindowId id, std::shared_ptr<ui::SequenceWindowData> data) {
    // A window that the game does not have would never hand the chain back.
    if (!_windowsManager->IsAvailable(id)) return NavigateNext();
    // This link is how the window gets back to the chain.
    data->Sequence = _sequenceData;
    const auto task = std::make_shared<ShowWindowTask>(id, std::move(data));
    _injector.Inject(*task);
    // Nothing here listens for the task's end; the chain moves on when the window calls the
    // sequence.
    _taskScheduler->ExecuteImmediately(task);
}

// UNDEFINED means that no window asked for a level start, and the hill climb rules do not count as
// asking.
bool PopUpsHierarchyTaskBase::NeedToShowLevelStart() const {
    const WindowId initiator = _sequenceData->LevelStartInitiatorWindow;
    return initiator != WindowId::UNDEFINED && initiator != WindowId::HILL_CLIMB_RULES;
}

// A newly achieved postcard holds back one level start. With the flag set, this call opens nothing
// and clears it; the next call opens the level unless LEVEL_START is already the current window.
void PopUpsHierarchyTaskBase::ShowLevelStartNext() {
    if (!_postcardManager->IsNewPostcardAchieved && _sequenceData->CurrentWindow != WindowId::LEVEL_START)
        _zirur2Bridge->OpenMaxLevelStart();
    _postcardManager->IsNewPostcardAchieved = false;
}

// Without onComplete the task has to move the chain itself through the sequence it was given. With
// a null task the chain moves on here and onComplete is not run, so there is no double step.
void PopUpsHierarchyTaskBase::RunNested(const TaskPtr& task, Callback onComplete) {
    if (!task) {
        NavigateNext();
        return;
    }
    // Subscribes before execution, since a task may complete inside ExecuteImmediately.
    if (onComplete) task->Complete.Add(this, [onComplete = std::move(onComplete)] { Callback{onComplete}(); });
    _taskScheduler->ExecuteImmediately(task);
}

bool PopUpsHierarchyTaskBase::IsInternet() const { return _networkManager->IsInternetAvailable(); }

void PopUpsHierarchyTaskBase::ShowForceUpdate() {
    if (!_forceUpdateManager->IsPendingRewards()) return NavigateNext();
    ShowPopUp(WindowId::FORCE_UPDATE_COMPLETED, std::make_shared<system::ForceUpdateCompletedWindowData>());
}

void PopUpsHierarchyTaskBase::ShowDailyBonus() {
    // Needs a connection, an active bonus and at least one pending reward id; if one is lacking,
    // the step is skipped.
    if (!IsInternet() || !_dailyBonusManager->IsActive() || _dailyBonusManager->PendingRewardsIdList().empty())
        return NavigateNext();
    auto data = std::make_shared<rewards::DailyBonusData>();
    data->DisableBack = true;
    ShowPopUp(WindowId::DAILY_BONUS_EVENT, data);
}

void PopUpsHierarchyTaskBase::ShowWelcomeBack() {
    if (!_welcomeBackManager->HasPendingReward() || !IsInternet()) return NavigateNext();
    ShowPopUp(WindowId::WELCOME_BACK, std::make_shared<rewards::WelcomeBackWindowData>());
}

void PopUpsHierarchyTaskBase::CheckAvailableEpisodes() {
    // At the map's end the royal rush carries on, and so does an ended one whose results still wait for the player.
    if (_mapManager->MaxOpenedLevel() || _royalRushManager->IsActive() || _royalRushManager->IsPendingEventRewards())
        return NavigateNext();
    // The task is not given the sequence, so its completion moves the chain. The map progress
    // change is raised first, so listeners have been told before the next step starts.
    RunNested(std::make_shared<MainCheckNewEpisodesAvailabilityTask>(_injector), Callback(this, [this] {
                  _mapProgressManager->SetSelectedEpisodeId("");
                  _mapProgressManager->RaiseOnChanged();
                  NavigateNext();
              }));
}

void PopUpsHierarchyTaskBase::ShowSystemReward() {
    if (!_systemRewardManager->CurrentReward()) return NavigateNext();
    ShowPopUp(WindowId::SYSTEM_REWARD, std::make_shared<ui::SequenceWindowData>());
}

void PopUpsHierarchyTaskBase::ShowCorvellaIDReward() {
    // One step covers both cases: a due reward is shown, otherwise the connect prompt gets its
    // chance. The two never follow each other within the same step.
    if (!_corvellaIDManager->NeedGiveReward()) return ShowCorvellaIDConnect();
    // Comes before the window check, so the reward is attempted even in a game without the reward
    // window.
    _corvellaIDManager->TryGiveFirstConnectReward();
    if (!_windowsManager->IsAvailable(WindowId::ACHIEVE_REWARD)) return NavigateNext();
    auto data = std::make_shared<system::AnimateAchieveRewardWindowData>();
    data->Rewards = _corvellaIDManager->ConnectReward();
    // The window is opened directly and not through ShowPopUp, so it has no sequence from there;
    // its callback calls ABORTED instead.
    data->Callback = Callback(this, [this] { Callback{_sequenceData->ABORTED}(); });
    _windowsManager->Open(WindowId::ACHIEVE_REWARD, data);
}

void PopUpsHierarchyTaskBase::ShowCorvellaIDConnect() {
    if (!_corvellaIDManager->NeedShowWindow()) return NavigateNext();
    _corvellaIDManager->ShowWindow();
    ShowPopUp(WindowId::CORVELLA_ID_CONNECT, std::make_shared<system::ConnectCorvellaIDWindowData>());
}

void PopUpsHierarchyTaskBase::ShowTreasureChestLaunch() {
    // The sequence moves the chain on through its root.
    RunNested(_popUpSequences ? _popUpSequences->TreasureChestLaunch(_sequenceData) : nullptr);
}

// This sequence takes no root, unlike the launch one, so its completion has to move the chain.
void PopUpsHierarchyTaskBase::ShowTreasureChestReward() {
    RunNested(_popUpSequences ? _popUpSequences->TreasureChestReward() : nullptr,
              Callback(this, [this] { NavigateNext(); }));
}

void PopUpsHierarchyTaskBase::ShowRoyalRushLaunch() {
    // The sequence decides for itself, so that a pending prize shows at launch too.
    RunNested(_popUpSequences ? _popUpSequences->InitialRoyalRush(_sequenceData) : nullptr);
}

void PopUpsHierarchyTaskBase::ShowRoyalRushWinLevel() {
    auto& royalRush = *_royalRushManager;
    const int64_t expire = royalRush.EventExpireTS();
    // An expiry of zero or less counts as not set. With expire 1000 the event is expired from now
    // 1000 on, while expire 0 is never expired.
    const bool isExpired = expire > 0 && expire <= TimeHelper::UtcTimestamp();
    const bool show =
        IsInternet() && ((royalRush.IsActive() && (!royalRush.HasSeenFirstWinIntro || !royalRush.HasSeenStart)) ||
                         (isExpired && !royalRush.HasSeenResults));
    // Shows online only, either for an active event whose start or first-win intro is unseen, or
    // for an expired one whose results are unseen.
    if (!show || !_popUpSequences) return NavigateNext();
    // The intro counts as seen only once the start has been seen. A win with HasSeenStart false
    // leaves the flag alone, so a later win with HasSeenStart true still passes the check, and the
    // flag is set then.
    if (royalRush.HasSeenStart) royalRush.HasSeenFirstWinIntro = true;
    RunNested(_popUpSequences->IconClickRoyalRush(_sequenceData));
}

void PopUpsHierarchyTaskBase::ShowGoldenTicketLaunch() {
    // The sequence itself decides: an ended event's results show while no event is active.
    RunNested(_popUpSequences ? _popUpSequences->InitialTopScores(_sequenceData) : nullptr);
}

// Adds no condition of its own; the sequence gets the root and has to hand back through it.
void PopUpsHierarchyTaskBase::ShowGoldenTicketWinLevel() {
    RunNested(_popUpSequences ? _popUpSequences->RegularTopScores(_sequenceData) : nullptr);
}

void PopUpsHierarchyTaskBase::ShowTopTeamLaunch() {
    RunNested(_popUpSequences ? _popUpSequences->InitialTopTeam(_sequenceData) : nullptr);
}

void PopUpsHierarchyTaskBase::ShowTopTeamWinLevel() {
    if (_topTeamManager->HasSeenFirstWinIntro || !_topTeamManager->IsActive() || !_popUpSequences)
        return NavigateNext();
    // Set before the sequence runs, so later wins skip this step. The check above comes first, so
    // the flag is not used up when there is no sequence provider.
    _topTeamManager->HasSeenFirstWinIntro = true;
    RunNested(_popUpSequences->IconClickTopTeam(_sequenceData));
}

void PopUpsHierarchyTaskBase::ShowDailyTaskWinLevel() {
    // The task hands back through the sequence, so no onComplete is passed; one that navigates
    // would move the chain twice.
    RunNested(std::make_shared<WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask>(_injector, _sequenceData));
}

void PopUpsHierarchyTaskBase::ShowDailyTask() {
    RunNested(std::make_shared<RegularDailyTaskHierarchyPopUpsOpenSequenceTask>(_injector, _sequenceData));
}

void PopUpsHierarchyTaskBase::ShowFirstAttemptReward() {
    auto& firstAttempt = *_firstAttemptManager;
    // Either a pending reward or a pending chest change is enough, but the feature must be
    // enabled.
    if (!firstAttempt.IsEnable() || (!firstAttempt.IsRewardPending() && !firstAttempt.IsPendingChestChangeEffect()))
        return NavigateNext();
    RunNested(std::make_shared<FirstAttemptHierarchyPopUpsOpenSequenceTask>(_injector, _sequenceData));
}

void PopUpsHierarchyTaskBase::ShowHillClimbAfterWinLevel() {
    auto& hillClimb = *_hillClimbManager;
    // The rules are for an active event not yet introduced and still at level 0; a player already
    // at level 1 does not get them.
    if (!hillClimb.IsEventActive() || hillClimb.IsEventIntroduced() || hillClimb.Level() > 0) return NavigateNext();
    ShowPopUp(WindowId::HILL_CLIMB_RULES, std::make_shared<events::HillClimbRulesData>());
}

void PopUpsHierarchyTaskBase::ShowHillClimbReward() {
    // When ShowPendingReward returns true, its callback moves the chain on; when it returns false,
    // this step does so itself.
    if (!_hillClimbManager->HasRewardToShow() ||
        !_hillClimbManager->ShowPendingReward(Callback(this, [this] { NavigateNext(); })))
        NavigateNext();
}

void PopUpsHierarchyTaskBase::ShowHillClimbLaunch() {
    // Gives way to a level start that an earlier window has asked for.
    if (NeedToShowLevelStart()) return NavigateNext();
    ShowHillClimbAfterWinLevel();
}

void PopUpsHierarchyTaskBase::ShowPromo() {
    const bool multiOffer = _multiOfferManager->IsActive();
    // No offer is shown when the previous level ended as Complete, nor when there is neither a
    // multi offer nor a pack to show.
    if (_lastLevelResultManager->Result().PreviousLevelEndResult == level::LevelEndResult::Complete ||
        (!multiOffer && !_promoPackManager->IsEnableShowUI()))
        return NavigateNext();
    // An active multi offer takes precedence, and the pack is then not reported as presented.
    if (multiOffer) return ShowPopUp(WindowId::MULTI_OFFER, std::make_shared<economy::MultiOfferWindowData>());
    _promoPackManager->ReportPromoPackPresented();
    const auto pack = _promoPackManager->Pack();
    // A null pack falls through to the ordinary promo window.
    if (pack && pack->IsStarterPack())
        ShowPopUp(WindowId::STARTER_PACK, std::make_shared<economy::StarterPackWindowData>());
    else
        ShowPopUp(WindowId::PROMO_PACK, std::make_shared<economy::PromoPackWindowData>());
}

void PopUpsHierarchyTaskBase::ShowPromoAtLaunch() {
    // A launch shows a pack once for each offer, seen here or after a lost level; after that only its icon opens it.
    if (!_multiOfferManager->IsActive() && !_promoPackManager->IsNeedToIntroduce()) return NavigateNext();
    // ShowPromo applies its own conditions as well, so passing the check above does not guarantee
    // a window.
    ShowPromo();
}

// Does not wait for an answer: the chain moves on as soon as the check returns, whatever it did.
void PopUpsHierarchyTaskBase::ShowRateUs() {
    _rateUsManager->CheckRateUsWindow();
    NavigateNext();
}

// Shows nothing, but still has to navigate, or a chain with this step would stop here.
void PopUpsHierarchyTaskBase::ShowJourneyRushChangeLevel() { NavigateNext(); }

void PopUpsHierarchyTaskBase::ShowTreasureChestOpen() { ShowTreasureChestLaunch(); }

void PopUpsHierarchyTaskBase::ShowWheelOfFortune() {
    // Without both routers and a free spin the step is skipped, so the done handlers can use the
    // routers without checking them.
    if (!_bankIconClickRouter || !_wheelOfFortuneRouter || !_wheelOfFortuneManager->IsFreeSpinAvailable())
        return NavigateNext();
    _bankIconClickRouter->TransactionLocation = economy::BankTransactionLocations::Map;
    // Subscribed before Navigate, so that a bank that finishes at once is still heard.
    _bankIconClickRouter->OnDoneEvent.Add(this, &PopUpsHierarchyTaskBase::OnWheelOfFortuneBankDone);
    _bankIconClickRouter->Navigate();
}

void PopUpsHierarchyTaskBase::OnWheelOfFortuneBankDone(bool result) {
    // Unsubscribes first, so a later bank visit outside this step cannot move the chain. False
    // skips the wheel; true leads on to it, and the chain waits for the wheel's own done event.
    _bankIconClickRouter->OnDoneEvent.Remove(this, &PopUpsHierarchyTaskBase::OnWheelOfFortuneBankDone);
    if (!result) return NavigateNext();
    _wheelOfFortuneRouter->OnDoneEvent.Add(this, &PopUpsHierarchyTaskBase::OnWheelOfFortuneDone);
    _wheelOfFortuneRouter->Navigate();
}

// The result is ignored: the chain moves on whether or not the wheel succeeded.
void PopUpsHierarchyTaskBase::OnWheelOfFortuneDone(bool) {
    _wheelOfFortuneRouter->OnDoneEvent.Remove(this, &PopUpsHierarchyTaskBase::OnWheelOfFortuneDone);
    NavigateNext();
}

// ---- Nested sequences ----

AbstractCallbacksHierarchyPopUpsOpenTask::AbstractCallbacksHierarchyPopUpsOpenTask(
    std::shared_ptr<ui::SequenceData> rootSequence)
    : _rootSequence(std::move(rootSequence)) {
    // Windows report here and not to the root, so the derived class can open several of them
    // before the chain hears anything.
    _localSequence->ABORTED = Callback(this, [this] { OnLocalAborted(); });
    _localSequence->COMPLETED = Callback(this, [this] { OnLocalCompleted(); });
}

void AbstractCallbacksHierarchyPopUpsOpenTask::Execute() {
    // True from OnStartSequence means nothing to show, so the root's ABORTED moves the chain
    // straight on.
    if (OnStartSequence()) HandBack(false);
}

void AbstractCallbacksHierarchyPopUpsOpenTask::ShowPopUp(WindowId id, std::shared_ptr<ui::SequenceWindowData> data) {
    // Replaces the sequence on the data with the local one; with the root's, closing the window
    // would move the outer chain past this task.
    data->Sequence = _localSequence;
    _actionManager->AddAction(std::make_shared<ui::ShowWindowAction>(id, std::move(data)));
}

void AbstractCallbacksHierarchyPopUpsOpenTask::OnLocalAborted() {
    // The derived class decides by the window that reported. If it returns false, the nested
    // sequence goes on and the root is not told.
    if (!_isOver && OnSequenceAborted(_localSequence->CurrentWindow)) HandBack(false);
}

void AbstractCallbacksHierarchyPopUpsOpenTask::OnLocalCompleted() {
    // Hands back as completed, which for a chain's root means that the whole chain ends, not just
    // this step.
    if (!_isOver && OnSequenceCompleted(_localSequence->CurrentWindow)) HandBack(true);
}

// These let a derived class end the sequence without waiting for a window to report.
void AbstractCallbacksHierarchyPopUpsOpenTask::ForceCompleteRootSequence() { HandBack(true); }
void AbstractCallbacksHierarchyPopUpsOpenTask::ForceAbortRootSequence() { HandBack(false); }

void AbstractCallbacksHierarchyPopUpsOpenTask::HandBack(bool complete) {
    if (_isOver) return;
    // Set before the calls below, so that a callback coming back in here does nothing and the root
    // hears of the end once.
    _isOver = true;
    SetCompleted();
    // Without a root the task just completes.
    if (!_rootSequence) return;
    Callback{complete ? _rootSequence->COMPLETED : _rootSequence->ABORTED}();
}

}  // namespace hv::map
