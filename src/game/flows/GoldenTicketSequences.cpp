/*
 * Picks the golden-ticket window that comes next at launch, after a level and on a tap of the
 * icon. Each step starts in OnStartSequence, opens a window through the shared base, and learns
 * how it ended in OnSequenceCompleted or OnSequenceAborted, which may open another. A handler
 * returns true when it has nothing more to follow, and false when a window or request is under way
 * or the root has been completed. The results are the one window that waits for a server answer
 * first, which reaches its opening through the shared league cache.
 */
#include "game/flows/GoldenTicketSequences.hpp"

#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/events/TopScoresWindowData.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/requests/TopScoresRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "events/goldenticket/TopScoresWindows.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::game {

using ui::WindowId;

// ---- Shared ----

bool TopScoresHierarchyPopUpsOpenTaskBase::IsInternet() const {
    // A missing network manager counts as no connection, so callers take their offline branch.
    return _networkManager && _networkManager->IsInternetAvailable();
}

void TopScoresHierarchyPopUpsOpenTaskBase::ShowResults() {
    // The id is read once and captured, so the answer is cached under the event it was asked for.
    const int64_t eventId = _topScoresManager->PendingRewardEventId();
    auto task = std::make_shared<persistence::TopScoresGetLeagueServerTask>(*_injector, eventId);
    // Stored before the task runs, because OnResultsLeague compares against it and would drop an
    // answer that came at once.
    _resultsLeague = task;
    // Success and failure share one handler: whether the league came with the answer decides, not
    // how the task ended.
    task->Complete.Add(this, [this, eventId](Task& done) { OnResultsLeague(done, eventId); });
    task->Aborted.Add(this, [this, eventId](Task& done) { OnResultsLeague(done, eventId); });
    _taskScheduler->ExecuteImmediately(task);
}

void TopScoresHierarchyPopUpsOpenTaskBase::OnResultsLeague(Task& task, int64_t eventId) {
    // An answer to a request that a later ShowResults has replaced is dropped.
    if (&task != _resultsLeague.get()) return;
    // Once cleared, a second signal from the same task no longer matches and is ignored too.
    _resultsLeague = nullptr;
    const auto& league = static_cast<persistence::TopScoresGetLeagueServerTask&>(task).League;
    // The standings count only if exactly one player in them is the current user; none or two
    // matches are treated like no answer.
    const bool isShown =
        league && league->IsValid() && league->Players &&
        std::ranges::count_if(*league->Players, &persistence::TopScoresLeaguePlayer::IsCurrentUser) == 1;
    if (!isShown && !IsAskedByThePlayer()) {
        // The window's name goes in before the callback fires, so that the abort is taken as one
        // of the results window, though it never opened.
        LocalSequence()->CurrentWindow = WindowId::TOPSCORES_RESULTS;
        Callback{LocalSequence()->ABORTED}();
        return;
    }
    if (isShown) {
        // The window finds them in its cache and opens with the list.
        events::TopScoresLeagueCache& cache = events::TopScoresResultsWindowMediator::SharedCache();
        // The cache fields are replaced together, so that the event id and the expiry belong to
        // this league and nothing of an earlier one stays behind.
        cache.CachedLeagueDTO = league;
        cache.CachedEntity = nullptr;
        cache.CacheEventId = eventId;
        cache.CacheExpireTimeStamp =
            TimeHelper::UtcTimestamp() + persistence::ServerConstants::TOP_SCORES_CACHE_DURATION;
    }
    // Also reached without standings when the player asked for the results; the cache is then left
    // as it was.
    auto data = std::make_shared<events::TopScoresResultsWindowData>();
    data->EventId = eventId;
    ShowPopUp(WindowId::TOPSCORES_RESULTS, data);
}

void TopScoresHierarchyPopUpsOpenTaskBase::ShowWelcome() {
    ShowPopUp(WindowId::TOPSCORES_WELCOME, std::make_shared<events::TopScoresWelcomeWindowData>());
}

void TopScoresHierarchyPopUpsOpenTaskBase::ShowRules() {
    ShowPopUp(WindowId::TOPSCORES_RULES, std::make_shared<events::TopScoresRulesWindowData>());
}

void TopScoresHierarchyPopUpsOpenTaskBase::ShowLeaderBoard() {
    ShowPopUp(WindowId::TOPSCORES_LEADERBOARD, std::make_shared<events::TopScoresLeaderBoardWindowData>());
}

void TopScoresHierarchyPopUpsOpenTaskBase::ShowChooseName() {
    ShowPopUp(WindowId::CHOOSE_PLAYER_NAME,
              std::make_shared<system::ChooseNameWindowData>(persistence::NamesSource::TopScores));
}

bool TopScoresHierarchyPopUpsOpenTaskBase::ShowPendingReward() {
    auto data = std::make_shared<rewards::RewardsWindowData>();
    // The manager fills the data. On false no window has been opened, and the caller has to choose
    // what follows.
    if (!_topScoresManager->PresentPendingReward(*data)) return false;
    ShowPopUp(WindowId::REWARDS, data);
    return true;
}

void TopScoresHierarchyPopUpsOpenTaskBase::RequestLevelStart(WindowId initiator) {
    // Only recorded on the root, so callers do this before they complete it. The icon's step has
    // no root, and there it does nothing.
    if (RootSequence()) RootSequence()->SetPendingLevelStart(initiator);
}

// ---- At launch ----

bool InitialTopScoresHierarchyPopUpsOpenTask::OnStartSequence() {
    auto& topScores = *_topScoresManager;
    // A reward granted in an earlier run whose window the game closed over.
    if (ShowPendingReward()) return false;
    // Offline, the pending results are passed over for now and the welcome below still gets its
    // turn.
    if (topScores.IsPendingEventRewards() && IsInternet()) {
        ShowResults();
        return false;
    }
    // The welcome announces a league once; closed, it comes again only from the icon.
    if (topScores.IsAvailable() && topScores.IsActive() && !topScores.IsIntroduced() && !topScores.IsWelcomeShown()) {
        topScores.ReportWelcomeShown();
        ShowWelcome();
        return false;
    }
    return true;
}

bool InitialTopScoresHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    switch (windowId) {
        case WindowId::TOPSCORES_WELCOME:
            // A player who still has the default name is asked for one before anything else; the
            // opening is reported to analytics with the event's id and its remaining hours.
            if (_playerManager->IsNameDefault()) {
                services::LeaderboardWindowInfo info;
                info.eventId = static_cast<int32_t>(_topScoresManager->EventId());
                info.timeHours = events::ManagerHelper::ExpireTimeInHours(*_topScoresManager);
                _analyticManager->TopScoreWindowOpen(services::TopScoresLocations::GoldenTicketName, info);
                ShowChooseName();
                return false;
            }
            // A named player goes on to the level start. It is requested before the root is
            // completed, since the hierarchy opens it when it ends.
            RequestLevelStart(WindowId::TOPSCORES_WELCOME);
            ForceCompleteRootSequence();
            return false;
        case WindowId::LEVEL_START:
        case WindowId::CHOOSE_PLAYER_NAME: ForceCompleteRootSequence(); return false;
        case WindowId::TOPSCORES_RESULTS:
            // A collected reward takes the place of the results; only when there is none does the
            // hierarchy end here.
            if (ShowPendingReward()) return false;
            ForceCompleteRootSequence();
            return false;
        default: return false;
    }
}

bool InitialTopScoresHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId) {
    // Any window turned away goes on with the chain; one turned away before it had shown leaves no name, and the
    // chain goes on rather than wait for ever.
    return true;
}

// ---- After a level ----

bool RegularTopScoresHierarchyPopUpsOpenTask::OnStartSequence() {
    auto& topScores = *_topScoresManager;
    // An ended event's results show here too, so that they do not wait for the next launch.
    if (topScores.IsPendingEventRewards() && IsInternet()) {
        ShowResults();
        return false;
    }
    // The rules open by themselves only while the event is not yet introduced and its state is
    // AfterGame.
    if (topScores.IsAvailable() && topScores.IsActive() && !topScores.IsIntroduced() &&
        topScores.State() == events::TopScoresInitialState::AfterGame) {
        ShowRules();
        return false;
    }
    return true;
}

bool RegularTopScoresHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    auto& topScores = *_topScoresManager;
    switch (windowId) {
        case WindowId::LEVEL_START: ForceCompleteRootSequence(); return false;
        case WindowId::TOPSCORES_RULES:
            // The rules come up twice on a first visit. Closed the first time, they mark the event
            // as introduced and lead to the league; closing the league shows them again, and with
            // IsIntroduced now true this branch asks for the level start and ends the hierarchy.
            if (topScores.IsIntroduced()) {
                RequestLevelStart(WindowId::TOPSCORES_RULES);
                ForceCompleteRootSequence();
                return false;
            }
            topScores.ReportIntroduce();
            // The event may have ended while the rules were open, so its results go before the
            // league.
            if (topScores.IsPendingEventRewards()) {
                ShowResults();
            } else if (!IsInternet()) {
                ForceCompleteRootSequence();
            } else {
                ShowLeaderBoard();
            }
            return false;
        case WindowId::TOPSCORES_LEADERBOARD: ShowRules(); return false;
        // The results react as they do at launch.
        case WindowId::TOPSCORES_RESULTS:
            if (ShowPendingReward()) return false;
            ForceCompleteRootSequence();
            return false;
        default: return false;
    }
}

bool RegularTopScoresHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    // The level start, the league, the results and any other window turned away go on with the chain.
    if (windowId != WindowId::TOPSCORES_RULES) return true;
    auto& topScores = *_topScoresManager;
    // Turning the rules away counts as having seen them, just as closing them does.
    if (!topScores.IsIntroduced()) topScores.ReportIntroduce();
    // The league is not opened without a connection; the chain goes on instead.
    if (!IsInternet()) return true;
    ShowLeaderBoard();
    return false;
}

// ---- The HUD icon ----

bool IconClickTopScoresHierarchyPopUpsOpenTask::OpenLevelStart() {
    // The step ends even where there is no bridge to open the level start.
    if (_bridge) _bridge->OpenMaxLevelStart();
    return true;
}

bool IconClickTopScoresHierarchyPopUpsOpenTask::OnStartSequence() {
    auto& topScores = *_topScoresManager;
    const bool isWindowOpen = _windowsManager->TotalOpened() > 0;
    // A tap while any window is open does nothing, so the icon never stacks its windows on
    // another.
    if (isWindowOpen) return true;
    // The connection is not checked here, unlike in the other two steps: the player asked, so
    // ShowResults opens the window even without standings.
    if (topScores.IsPendingEventRewards()) {
        // It stays to follow the results' windows.
        ShowResults();
        return false;
    }
    // A league that has ended while the server cannot be reached: its results are not known yet, and its league
    // would close at once as over. The player is told why; the results open by themselves once the server answers.
    if (topScores.EventId() > 0 && events::ManagerHelper::IsExpired(topScores) && !IsInternet()) {
        _confirmation->OpenNoInternetConnectionWindow();
        return true;
    }
    // Someone who knows the event goes straight to the league; anyone else begins with the
    // welcome.
    if (topScores.IsIntroduced()) {
        ShowLeaderBoard();
    } else {
        ShowWelcome();
    }
    return false;
}

bool IconClickTopScoresHierarchyPopUpsOpenTask::OnSequenceCompleted(WindowId windowId) {
    auto& topScores = *_topScoresManager;
    switch (windowId) {
        case WindowId::LEVEL_START: return true;
        case WindowId::TOPSCORES_WELCOME:
            if (_playerManager->IsNameDefault()) {
                ShowChooseName();
                return false;
            }
            return OpenLevelStart();
        case WindowId::CHOOSE_PLAYER_NAME: return OpenLevelStart();
        case WindowId::TOPSCORES_RULES:
            // The first close of the rules leads to the league, whose close returns here; the
            // second time the level start opens and the step ends.
            if (topScores.IsIntroduced()) return OpenLevelStart();
            ShowLeaderBoard();
            topScores.ReportIntroduce();
            return false;
        case WindowId::TOPSCORES_RESULTS:
            // The rules follow the results only if no reward window has opened.
            if (!ShowPendingReward()) ShowRules();
            return false;
        case WindowId::TOPSCORES_LEADERBOARD: ShowRules(); return false;
        default: return false;
    }
}

bool IconClickTopScoresHierarchyPopUpsOpenTask::OnSequenceAborted(WindowId windowId) {
    switch (windowId) {
        case WindowId::ACHIEVE_REWARD:
        case WindowId::TOPSCORES_WELCOME:
        case WindowId::TOPSCORES_LEADERBOARD:
        case WindowId::TOPSCORES_RESULTS: return true;
        // Declining to choose a name does not hold the player back from the level start.
        case WindowId::CHOOSE_PLAYER_NAME: return OpenLevelStart();
        // Turning the rules away returns to the league, and turning that away ends the step.
        case WindowId::TOPSCORES_RULES: ShowLeaderBoard(); return false;
        default: return true;
    }
}

}  // namespace hv::game
