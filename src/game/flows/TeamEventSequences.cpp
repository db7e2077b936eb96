/*
 * Decides which window of the team tournament or the royal rush comes next, for a pop-up chain and
 * for a click on the event's icon. OnStartSequence picks the first window, and the handlers for
 * completed and aborted windows pick the next one by window id. A true result means that the step
 * ends here; a false one means that a window has still to report or that the root sequence has
 * been told already. The local sequence's CurrentWindow names the window that reports, so code
 * that opens a window without ShowPopUp sets it by hand. The event managers hold the pending
 * result and the flags for what was seen.
 */
#include "game/flows/TeamEventSequences.hpp"

#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::game {

using events::RoyalRushWelcomeWindowState;
using events::TopTeamWelcomeWindowState;
using ui::WindowId;

// ---- Team tournament ----

bool TopTeamSequenceBase::IsOnline() const { return _network->IsInternetAvailable(); }

// The team comes first, then its size: without a team the head count is not asked for.
TopTeamWelcomeWindowState TopTeamSequenceBase::WelcomeState() const {
    if (!_topTeam->HasTeam()) return TopTeamWelcomeWindowState::JoinTeam;
    return _topTeam->TeamHasEnoughPlayers() ? TopTeamWelcomeWindowState::PassLevels
                                            : TopTeamWelcomeWindowState::NotEnoughPlayers;
}

void TopTeamSequenceBase::ShowWelcome() {
    ShowPopUp(WindowId::TOPTEAM_WELCOME, std::make_shared<events::TopTeamWelcomeWindowData>(WelcomeState()));
}

// The leaderboard as the way to a claim: it gets no links to other pages and its back button is
// disabled. Its completion leads to ShowLeagueChange.
void TopTeamSequenceBase::ShowResults() {
    auto data = std::make_shared<events::TopTeamLeaderboardWindowData>();
    data->DisableBack = true;
    ShowPopUp(WindowId::TOPTEAM_LEADERBOARD, data);
}

void TopTeamSequenceBase::ShowLeagueChange() {
    if (!_topTeam->IsPendingEventRewards()) {
        // A continue without a result to claim leaves the player where the leaderboard was opened; the sequence
        // ends, since no window is left to report.
        ForceCompleteRootSequence();
        return;
    }
    // Being offline matters only when there is a prize to claim; a league change without one is
    // shown regardless.
    if (!_topTeam->PendingReward() || IsOnline()) {
        ShowPopUp(WindowId::TOPTEAM_LEAGUE_CHANGE, std::make_shared<events::TopTeamLeagueChangeWindowData>());
        return;
    }
    _confirmation->OpenNoInternetConnectionWindow(Callback(this, [this] {
        // The confirmation is not opened through ShowPopUp, so its id is set here for
        // OnSequenceAborted, which ends the step on it. No reward was dispatched on this path, so
        // the result is still there to claim later.
        LocalSequence()->CurrentWindow = WindowId::CONFIRMATION;
        // The call runs on a copy, which stays alive even if the handler lets go of the sequence
        // while it runs.
        Callback{LocalSequence()->ABORTED}();
    }));
}

// Grants the prize before its window opens, unlike the royal rush, which grants it when the window
// reports the reward as received. The prize and the chest type are copied into the window's data
// first, while the result is still pending.
void TopTeamSequenceBase::ShowReward(bool withEmptyCallback) {
    // The window opened below is REWARDS, but the handlers know this step as ACHIEVE_REWARD; under
    // another id they would take their default case and the sequence would not go on.
    LocalSequence()->CurrentWindow = WindowId::ACHIEVE_REWARD;
    auto data = std::make_shared<rewards::RewardsWindowData>();
    for (const economy::RewardPair& pair : _topTeam->PendingReward().value_or(std::vector<economy::RewardPair>()))
        data->Rewards.push_back({pair.id, pair.count});
    data->Type = _topTeam->PendingChestType();
    data->IgnoreRewardDispatch = true;
    if (withEmptyCallback)
        data->OnRewardReceived = rewards::RewardsCallback(this, [](const std::vector<persistence::RewardItem>&) {});
    data->Sequence = LocalSequence();
    _topTeam->DispatchReward();
    // What was granted now is kept until its window has gone; a prize granted before only shows.
    _topTeam->PresentReward(*data);
    _windowsManager->Open(WindowId::REWARDS, data);
}

// Shows a prize that was granted but not yet seen. Nothing is dispatched here, so the prize is not
// granted a second time. False means that there was none and that the sequence has not been
// touched.
bool TopTeamSequenceBase::ShowUnseenReward() {
    auto data = std::make_shared<rewards::RewardsWindowData>();
    if (!_topTeam->PresentReward(*data)) return false;
    LocalSequence()->CurrentWindow = WindowId::ACHIEVE_REWARD;
    data->Sequence = LocalSequence();
    _windowsManager->Open(WindowId::REWARDS, data);
    return true;
}

// Returns false because the root has already been aborted here; a true result would have the end
// reported twice.
bool TopTeamSequenceBase::EndWithoutReward() {
    _topTeam->DispatchReward();  // Nothing to grant: this only settles the result.
    ForceAbortRootSequence();
    return false;
}

void TopTeamSequenceBase::OpenLevelStart() { _bridge->OpenMaxLevelStart(); }

bool InitialTopTeamHierarchyPopUpsOpenTask::OnStartSequence() {
    // A prize granted in an earlier run whose window the game closed over.
    if (ShowUnseenReward()) return false;
    // Offline the result is passed over and stays pending. A player who has left the team has
    // nothing to look at, so the result is settled without a window.
    if (_topTeam->IsPendingEventRewards() && IsOnline()) {
        if (!_topTeam->HasTeam()) {
            _topTeam->DispatchReward();
            return true;
        }
        ShowResults();
        return false;
    }
    // The welcome comes once a tournament, however it is closed; then only from the icon.
    if (_topTeam->IsAvailable() && _topTeam->IsActive() && !_topTeam->IsIntroduced() &&
        !_topTeam->HasSeenStartupIntro && IsOnline()) {
        // Set before the window opens, so that the welcome counts as seen even if the player
        // closes it, and announced so that listeners to the manager can follow.
        _topTeam->HasSeenStartupIntro = true;
        _topTeam->OnChange.Invoke();
        ShowWelcome();
        return false;
    }
    return true;
}

bool InitialTopTeamHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    switch (windowId) {
        case WindowId::ACHIEVE_REWARD:
            // Once the prize is out of the way, a running tournament that the player already knows
            // is offered through the welcome. The same happens on completion.
            if (_topTeam->IsIntroduced() && _topTeam->IsActive()) {
                ShowWelcome();
                return false;
            }
            return true;
        case WindowId::LEVEL_START:
        case WindowId::CONFIRMATION:
        case WindowId::TOPTEAM_WELCOME:
        case WindowId::TOPTEAM_LEADERBOARD: return true;
        default: return false;
    }
}

bool InitialTopTeamHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    switch (windowId) {
        case WindowId::ACHIEVE_REWARD:
            if (_topTeam->IsIntroduced() && _topTeam->IsActive()) {
                ShowWelcome();
                return false;
            }
            ForceAbortRootSequence();  // Told once: the chain goes on.
            return false;
        case WindowId::LEVEL_START: return true;
        case WindowId::TOPTEAM_WELCOME:
            _topTeam->HasSeenStartupIntro = true;
            if (!_topTeam->HasTeam()) {
                // The player goes to find a team: a level's start that a window before asked for would open under
                // the team window, and stand there unseen once it closed.
                if (RootSequence()) RootSequence()->SetPendingLevelStart(WindowId::UNDEFINED);
                _windowsManager->Open(WindowId::CLANS, std::make_shared<clans::ClanSystemWindowData>());
                ForceCompleteRootSequence();
                return false;
            }
            // The level's start is noted on the root sequence, not opened here. A team that is
            // still too small notes nothing and the step just ends.
            if (_topTeam->TeamHasEnoughPlayers() && RootSequence())
                RootSequence()->SetPendingLevelStart(WindowId::TOPTEAM_WELCOME);
            return true;
        case WindowId::TOPTEAM_LEADERBOARD: ShowLeagueChange(); return false;
        case WindowId::TOPTEAM_LEAGUE_CHANGE:
            // A prize with an unknown chest type gets no window: it is settled in the same way as
            // a result without a prize.
            if (_topTeam->PendingReward() && _topTeam->PendingChestType() != rewards::ChestType::Unknown) {
                ShowReward(true);
                return false;
            }
            return EndWithoutReward();
        default: return false;
    }
}

bool IconClickTopTeamHierarchyPopUpsOpenTask::OnStartSequence() {
    if (_topTeam->IsPendingEventRewards() && IsOnline()) {
        // A click does not stack the event over a window that is already open; the step ends and
        // the result stays pending.
        if (_windowsManager->TotalOpened() > 0) return true;
        if (!_topTeam->HasTeam()) {
            _topTeam->DispatchReward();
            return true;
        }
        ShowResults();
        return false;
    }
    if (!_topTeam->IsIconAvailable()) return true;
    if (_topTeam->HasSeenResults) return LeaderboardStep();
    // The leaderboard needs a full enough team that was introduced to the event or has completed a
    // level in it. A full team with neither gets the welcome in its PassLevels state, as long as
    // the results have not been seen.
    if (_topTeam->HasTeam() && _topTeam->TeamHasEnoughPlayers() &&
        (_topTeam->IsIntroduced() || _topTeam->HasCompletedEventLevel()))
        return LeaderboardStep();
    if (_windowsManager->TotalOpened() > 0) return true;
    ShowWelcome();
    return false;
}

bool IconClickTopTeamHierarchyPopUpsOpenTask::LeaderboardStep() {
    if (_windowsManager->TotalOpened() > 0 || !IsOnline()) return true;
    ShowLeaderboard();
    return false;
}

// Clears the way for the next page. The id goes to UNDEFINED before the windows close, because the
// handlers answer false to it; with the old id still set, closing a page could end the sequence in
// the middle of a move between pages.
void IconClickTopTeamHierarchyPopUpsOpenTask::Navigate() {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    _windowsManager->CloseAll();
}

// The hub of the icon's pages: one callback leads to the tournament rules, the other to the league
// rules.
void IconClickTopTeamHierarchyPopUpsOpenTask::ShowLeaderboard() {
    Navigate();
    ShowPopUp(WindowId::TOPTEAM_LEADERBOARD, std::make_shared<events::TopTeamLeaderboardWindowData>(
                                                 Callback(this, [this] { ShowRulesTournament(); }),
                                                 Callback(this, [this] { ShowLeaderboardLeague(); })));
}

void IconClickTopTeamHierarchyPopUpsOpenTask::ShowRulesTournament() {
    Navigate();
    ShowPopUp(WindowId::TOPTEAM_RULES,
              std::make_shared<events::TopTeamRulesWindowData>(Callback(this, [this] { ShowLeaderboard(); }),
                                                               Callback(this, [this] { ShowLevelStart(); }),
                                                               Callback(this, [this] { ShowRulesLeague(); })));
}

// Opens the same window as ShowLeaderboardLeague, but its first callback leads back to the
// tournament rules instead of the leaderboard, so the player returns to the page he came from.
void IconClickTopTeamHierarchyPopUpsOpenTask::ShowRulesLeague() {
    Navigate();
    ShowPopUp(WindowId::TOPTEAM_LEAGUE_RULES,
              std::make_shared<events::TopTeamLeagueRulesWindowData>(Callback(this, [this] { ShowRulesTournament(); }),
                                                                     Callback(this, [this] { ShowLevelStart(); })));
}

void IconClickTopTeamHierarchyPopUpsOpenTask::ShowLeaderboardLeague() {
    Navigate();
    ShowPopUp(WindowId::TOPTEAM_LEAGUE_RULES,
              std::make_shared<events::TopTeamLeagueRulesWindowData>(Callback(this, [this] { ShowLeaderboard(); }),
                                                                     Callback(this, [this] { ShowLevelStart(); })));
}

// The old pages have to close first, since CloseAll would otherwise take the level's start window
// with them. The root is completed by hand, as no page is left to report.
void IconClickTopTeamHierarchyPopUpsOpenTask::ShowLevelStart() {
    Navigate();
    OpenLevelStart();
    ForceCompleteRootSequence();
}

bool IconClickTopTeamHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    switch (windowId) {
        case WindowId::CONFIRMATION:
        case WindowId::ACHIEVE_REWARD:
        case WindowId::TOPTEAM_WELCOME:
        case WindowId::TOPTEAM_LEADERBOARD:
        case WindowId::TOPTEAM_RULES: return true;
        case WindowId::TOPTEAM_LEAGUE_CHANGE:
            // Closing the league window does not forfeit the prize: it is shown here just as after
            // a continue.
            if (_topTeam->PendingReward() && _topTeam->PendingChestType() != rewards::ChestType::Unknown) {
                ShowReward(false);
                return false;
            }
            return EndWithoutReward();
        default: return false;
    }
}

bool IconClickTopTeamHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    switch (windowId) {
        case WindowId::LEVEL_START:
        case WindowId::ACHIEVE_REWARD: return true;
        case WindowId::TOPTEAM_WELCOME:
            if (!_topTeam->HasTeam()) {
                _windowsManager->Open(WindowId::CLANS, std::make_shared<clans::ClanSystemWindowData>());
            } else if (_topTeam->TeamHasEnoughPlayers() && !RootSequence()) {
                // Opened from here only when the step runs without a root sequence; with one, the
                // step merely ends.
                OpenLevelStart();
            }
            return true;
        case WindowId::TOPTEAM_LEAGUE_CHANGE:
            if (_topTeam->PendingReward()) {
                ShowReward(false);
                return false;
            }
            return EndWithoutReward();
        case WindowId::TOPTEAM_LEADERBOARD: ShowLeagueChange(); return false;
        default: return false;
    }
}

// ---- Royal rush ----

bool RoyalRushSequenceBase::IsOnline() const { return _network->IsInternetAvailable(); }

// Shows the final standing. Continuing through the window's completion leads to OnClaim, while its
// callback goes straight to the level's start.
void RoyalRushSequenceBase::ShowLeaderboardForClaim(bool closeAllOnContinue) {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    auto data = std::make_shared<events::RoyalRushLeaderboardWindowData>(
        Callback(), Callback(this, [this, closeAllOnContinue] { ShowLevelStart(closeAllOnContinue); }));
    data->DisableBack = true;
    ShowPopUp(WindowId::ROYALRUSH_LEADERBOARD, data);
    // With a prize the result stays pending until the reward window reports; without one there is
    // nothing to wait for.
    if (!_royalRush->Rewards()) _royalRush->DispatchReward();  // Nothing to grant: the result is settled.
}

// With closeAll set, the windows close before the level's start opens, or it would be closed along
// with them.
void RoyalRushSequenceBase::ShowLevelStart(bool closeAll) {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    if (closeAll) _windowsManager->CloseAll();
    ForceCompleteRootSequence();
    _bridge->OpenMaxLevelStart();
}

// closeAllFirst is not used for the welcome itself: it is carried along to the rules page and
// decides what happens on the way back from there.
void RoyalRushSequenceBase::ShowWelcome(RoyalRushWelcomeWindowState state, bool closeAllFirst) {
    ShowPopUp(WindowId::ROYALRUSH_WELCOME,
              std::make_shared<events::RoyalRushWelcomeWindowData>(
                  state, Callback(this, [this, closeAllFirst] { ShowRulesWelcome(closeAllFirst); })));
}

void RoyalRushSequenceBase::ShowRulesWelcome(bool closeAllFirst) {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    _windowsManager->CloseAll();
    ShowPopUp(WindowId::ROYALRUSH_RULES, std::make_shared<events::RoyalRushRulesWindowData>(
                                             Callback(this,
                                                      [this, closeAllFirst] {
                                                          LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
                                                          // The icon's step needs this: its Start gives up
                                                          // when a window is open, so with the rules still up
                                                          // the way back would abort the sequence.
                                                          if (closeAllFirst) _windowsManager->CloseAll();
                                                          // Going back runs the start again instead of
                                                          // reopening the welcome. The flags set the first
                                                          // time count now, so the player may get another
                                                          // window, or none, in which case the root is aborted
                                                          // by hand.
                                                          if (OnStartSequence()) ForceAbortRootSequence();
                                                      }),
                                             Callback(this, [this] { ShowLevelStart(true); })));
}

// Settles a finished rush in order: no pending result or no prize ends the step, a prize offline
// asks for a connection and stays pending, and a prize online opens its window.
bool RoyalRushSequenceBase::OnClaim() {
    if (!_royalRush->IsPendingEventRewards()) return true;
    const auto rewards = _royalRush->Rewards();
    if (!rewards) {
        _royalRush->DispatchReward();
        return true;
    }
    if (!IsOnline()) {
        _confirmation->OpenNoInternetConnectionWindow(Callback(this, [this] {
            LocalSequence()->CurrentWindow = WindowId::CONFIRMATION;
            Callback{LocalSequence()->ABORTED}();
        }));
        return false;
    }
    LocalSequence()->CurrentWindow = WindowId::ACHIEVE_REWARD;
    auto data = std::make_shared<rewards::RewardsWindowData>();
    data->Rewards = *rewards;
    data->Type = _royalRush->ChestType();
    data->IgnoreRewardDispatch = true;
    // The prize is dispatched only when the window reports it as received, so until then the
    // result stays pending and can be claimed on a later start.
    data->OnRewardReceived = rewards::RewardsCallback(
        this, [this](const std::vector<persistence::RewardItem>&) { _royalRush->DispatchReward(); });
    data->Sequence = LocalSequence();
    _windowsManager->Open(WindowId::REWARDS, data);
    return false;
}

bool InitialRoyalRushHierarchyPopUpsOpenTask::OnStartSequence() {
    auto& rush = *_royalRush;
    if (rush.IsPendingEventRewards() && IsOnline()) {
        ShowLeaderboardForClaim(true);
        return false;
    }
    // Seeing the announcement from the icon sets HasSeenStartupIntro too, so after that the chain
    // no longer brings up the welcome by itself.
    if (!(rush.IsAvailable() && rush.IsActive() && !rush.IsIntroduced() && !rush.HasSeenStartupIntro)) return true;
    if (!rush.NeedShowStart()) return true;
    ShowWelcome(RoyalRushWelcomeWindowState::Welcome, false);
    rush.HasSeenStart = true;
    return false;
}

bool InitialRoyalRushHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    switch (windowId) {
        case WindowId::LEVEL_START:
        case WindowId::CONFIRMATION:
        case WindowId::ACHIEVE_REWARD:
        case WindowId::ROYALRUSH_WELCOME:
        case WindowId::ROYALRUSH_LEADERBOARD:
        case WindowId::ROYALRUSH_RULES: return true;
        default: return false;
    }
}

bool InitialRoyalRushHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    switch (windowId) {
        case WindowId::LEVEL_START:
        case WindowId::ACHIEVE_REWARD: return true;
        // False, because ShowLevelStart has completed the root sequence itself.
        case WindowId::ROYALRUSH_WELCOME: ShowLevelStart(false); return false;
        case WindowId::ROYALRUSH_LEADERBOARD: return OnClaim();
        default: return false;
    }
}

bool IconClickRoyalRushHierarchyPopUpsOpenTask::OnStartSequence() { return Start(); }

// Picks one window for a click: a finished rush comes first, then the announcement, then the
// start, and the leaderboard once neither is due. The first two checks also end the step when
// another window is open.
bool IconClickRoyalRushHierarchyPopUpsOpenTask::Start() {
    auto& rush = *_royalRush;
    if (rush.IsPendingEventRewards() && IsOnline()) {
        if (_windowsManager->TotalOpened() > 0) return true;
        ShowLeaderboardForClaim(true);
        return false;
    }
    if (!rush.IsIconAvailable() || _windowsManager->TotalOpened() > 0) return true;
    if (rush.NeedShowAnnounce()) {
        // The flag is spent as the window is shown, so a later click can move on to the next
        // stage.
        rush.HasSeenStartupIntro = true;
        ShowWelcome(RoyalRushWelcomeWindowState::PassLevels, true);
        return false;
    }
    if (rush.NeedShowStart()) {
        rush.HasSeenStart = true;
        ShowWelcome(RoyalRushWelcomeWindowState::Welcome, true);
        return false;
    }
    ShowLeaderboard();
    return false;
}

// The leaderboard and the rules lead to each other through their callbacks. Both reset the id
// before closing the windows, so that the page being left does not end the sequence.
void IconClickRoyalRushHierarchyPopUpsOpenTask::ShowLeaderboard() {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    _windowsManager->CloseAll();
    ShowPopUp(WindowId::ROYALRUSH_LEADERBOARD,
              std::make_shared<events::RoyalRushLeaderboardWindowData>(
                  Callback(this, [this] { ShowRulesTournament(); }), Callback(this, [this] { ShowLevelStart(true); })));
}

void IconClickRoyalRushHierarchyPopUpsOpenTask::ShowRulesTournament() {
    LocalSequence()->CurrentWindow = WindowId::UNDEFINED;
    _windowsManager->CloseAll();
    ShowPopUp(WindowId::ROYALRUSH_RULES,
              std::make_shared<events::RoyalRushRulesWindowData>(Callback(this, [this] { ShowLeaderboard(); }),
                                                                 Callback(this, [this] { ShowLevelStart(true); })));
}

bool IconClickRoyalRushHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    switch (windowId) {
        case WindowId::CONFIRMATION:
        case WindowId::ACHIEVE_REWARD:
        case WindowId::ROYALRUSH_WELCOME:
        case WindowId::ROYALRUSH_LEADERBOARD:
        case WindowId::ROYALRUSH_RULES: return true;
        default: return false;
    }
}

bool IconClickRoyalRushHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    switch (windowId) {
        case WindowId::LEVEL_START:
        case WindowId::ACHIEVE_REWARD: return true;
        case WindowId::ROYALRUSH_WELCOME:
            // The level's start opens before the root is completed, and since the root has then
            // been told, the handler returns false.
            _bridge->OpenMaxLevelStart();
            ForceCompleteRootSequence();
            return false;
        case WindowId::ROYALRUSH_LEADERBOARD: return OnClaim();
        default: return false;
    }
}

}  // namespace hv::game
