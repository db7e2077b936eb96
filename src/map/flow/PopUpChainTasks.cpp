/*
 * Sets the step order of three pop-up chains and runs the daily-task and first-attempt windows
 * inside them. The base chain calls EnqueuePopUps once when it executes, walks the steps in the
 * order given here, and calls FinishNavigation after the last step or when a window completes the
 * shared sequence. A feature task opens its window through the windows manager, waits for a claim
 * where there is one, and then calls ABORTED on the chain's sequence, which starts the next step.
 * A path that neither hands back nor gives its window the sequence would leave the chain waiting.
 */
#include "map/flow/PopUpChainTasks.hpp"

#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::map {

using S = PopUpsHierarchyState;
using ui::WindowId;

// The order of these calls is the order in which the player meets the windows; the state is only a
// label. The same label can lead to different steps in different chains: HillClimb shows a pending
// reward here, but the rules window in the regular chain.
void LaunchPopUpsHierarchyTask::EnqueuePopUps() {
    Enqueue(S::ForceUpdate, &LaunchPopUpsHierarchyTask::ShowForceUpdate);
    Enqueue(S::DailyBonus, &LaunchPopUpsHierarchyTask::ShowDailyBonus);
    Enqueue(S::WelcomeBack, &LaunchPopUpsHierarchyTask::ShowWelcomeBack);
    Enqueue(S::CheckAvailableEpisodes, &LaunchPopUpsHierarchyTask::CheckAvailableEpisodes);
    Enqueue(S::SystemReward, &LaunchPopUpsHierarchyTask::ShowSystemReward);
    Enqueue(S::HillClimb, &LaunchPopUpsHierarchyTask::ShowHillClimbReward);
    Enqueue(S::CorvellaID, &LaunchPopUpsHierarchyTask::ShowCorvellaIDReward);
    Enqueue(S::TreasureChest, &LaunchPopUpsHierarchyTask::ShowTreasureChestLaunch);
    Enqueue(S::RoyalRush, &LaunchPopUpsHierarchyTask::ShowRoyalRushLaunch);
    Enqueue(S::GoldenTicket, &LaunchPopUpsHierarchyTask::ShowGoldenTicketLaunch);
    Enqueue(S::Promo, &LaunchPopUpsHierarchyTask::ShowPromoAtLaunch);
    Enqueue(S::TopTeam, &LaunchPopUpsHierarchyTask::ShowTopTeamLaunch);
}

// The level start opens only if a window of this chain left its id as the initiator, so a launch
// where nobody asked for a level ends on the map.
void LaunchPopUpsHierarchyTask::FinishNavigation() {
    if (NeedToShowLevelStart()) ShowLevelStartNext();
    SetCompleted();
}

// CorvellaID goes straight to the connect prompt here, while the launch chain looks for a due
// reward first.
void RegularPopUpsHierarchyTask::EnqueuePopUps() {
    Enqueue(S::SystemReward, &RegularPopUpsHierarchyTask::ShowSystemReward);
    Enqueue(S::TreasureChestReward, &RegularPopUpsHierarchyTask::ShowTreasureChestReward);
    Enqueue(S::DailyTask, &RegularPopUpsHierarchyTask::ShowDailyTaskWinLevel);
    Enqueue(S::TreasureChest, &RegularPopUpsHierarchyTask::ShowTreasureChestLaunch);
    Enqueue(S::CheckAvailableEpisodes, &RegularPopUpsHierarchyTask::CheckAvailableEpisodes);
    Enqueue(S::HillClimb, &RegularPopUpsHierarchyTask::ShowHillClimbAfterWinLevel);
    Enqueue(S::RoyalRush, &RegularPopUpsHierarchyTask::ShowRoyalRushWinLevel);
    Enqueue(S::GoldenTicket, &RegularPopUpsHierarchyTask::ShowGoldenTicketWinLevel);
    Enqueue(S::TopTeam, &RegularPopUpsHierarchyTask::ShowTopTeamWinLevel);
    Enqueue(S::CorvellaID, &RegularPopUpsHierarchyTask::ShowCorvellaIDConnect);
    Enqueue(S::Promo, &RegularPopUpsHierarchyTask::ShowPromo);
    Enqueue(S::RateUs, &RegularPopUpsHierarchyTask::ShowRateUs);
}

void RegularPopUpsHierarchyTask::FinishNavigation() {
    // Unlike at launch, an UNDEFINED initiator still leads to the level start. A star chest that
    // is ready, or the hill climb rules as initiator, suppresses it; ShowLevelStartNext is then
    // not called, so the new-postcard flag keeps its value.
    if (!_starChestManager->ReadyToOpen() && _sequenceData->LevelStartInitiatorWindow != WindowId::HILL_CLIMB_RULES)
        ShowLevelStartNext();
    SetCompleted();
}

// FinishNavigation is not overridden, so this chain ends without opening a level start.
void GenericPopUpsHierarchyTask::EnqueuePopUps() {
    Enqueue(S::FirstAttempt, &GenericPopUpsHierarchyTask::ShowFirstAttemptReward);
}

// ---- The feature windows of a chain ----

ChainSequenceTask::ChainSequenceTask(IInjector& injector, std::shared_ptr<ui::SequenceData> sequence)
    : _injector(injector), _sequence(std::move(sequence)) {
    // RunNested passes the task to the scheduler without injecting it, so the managers are filled
    // here. Fields of a derived class do not exist yet at this point, so a new Inject field
    // belongs in this base.
    _injector.Inject(*this);
}

// Runs its body once, however many callbacks reach it, because a second ABORTED would skip a step
// of the chain. The task completes first, since ABORTED may start the next step before it returns.
void ChainSequenceTask::HandBack() {
    if (_isHandedBack) return;
    _isHandedBack = true;
    SetCompleted();
    if (_sequence) Callback{_sequence->ABORTED}();
}

// A pending task gets the claim window. An available task in another state gets a window only
// where IsShowProgress is true; after a win it is false, so the step hands back with nothing
// shown.
void WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask::Execute() {
    const bool isAvailable = _dailyTaskManager->IsAvailable();
    const bool isPending = _dailyTaskManager->Status() == persistence::DailyTaskStatus::Pending;
    if (isAvailable && isPending) return OpenWindow(true);
    if (isAvailable && IsShowProgress()) return OpenWindow(false);
    HandBack();
}

// With a claim the task stays running until OnClaim and the reward window are through.
void WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask::OpenWindow(bool withClaim) {
    auto data = std::make_shared<rewards::DailyTaskData>(_sequence);
    if (withClaim) data->ClaimCLick = Callback(this, [this] { OnClaim(); });
    _windowsManager->Open(WindowId::DAYLY_TASK, data);
    // Without a claim the window hands back itself when it closes.
    if (!withClaim) SetCompleted();
}

void WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask::OnClaim() {
    _dailyTaskManager->ApplyRewardSilence();
    _dailyTaskManager->UpdateActivity();
    auto data = std::make_shared<system::AnimateAchieveRewardWindowData>();
    // No sequence is set on this data, so the callback is what brings control back to the chain.
    data->Callback = Callback(this, [this] { HandBack(); });
    _windowsManager->Open(WindowId::ACHIEVE_REWARD, data);
}

// Checks no condition itself; ShowFirstAttemptReward has already done so before creating the task.
void FirstAttemptHierarchyPopUpsOpenSequenceTask::Execute() {
    auto data = std::make_shared<events::FirstAttemptData>(_sequence);
    data->ClaimAction = Callback(this, [this] { OnClaim(); });
    _windowsManager->Open(WindowId::FIRST_ATTEMPT, data);
}

void FirstAttemptHierarchyPopUpsOpenSequenceTask::OnClaim() {
    const events::FirstAttemptChest* chest = _firstAttemptManager->WinChest();
    // With no chest won there is nothing to show, but the chain must still move on.
    if (!chest) return HandBack();
    auto data = std::make_shared<rewards::RewardsWindowData>();
    data->Type = chest->Type;
    data->Rewards = _firstAttemptManager->RewardItems();
    data->IgnoreRewardDispatch = false;
    // The manager hears of the receipt before HandBack, because HandBack can run the following
    // steps at once.
    data->OnRewardReceived = Callback(this, [this] {
        _firstAttemptManager->OnRewardReceived();
        HandBack();
    });
    _windowsManager->Open(WindowId::REWARDS, data);
}

}  // namespace hv::map
