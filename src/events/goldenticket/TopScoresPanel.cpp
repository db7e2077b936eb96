/*
 * Drives the golden-ticket icon of the map: its countdown, the results label and the windows
 * behind it. A tap and a one-second check both end in OpenSequence; the check opens waiting
 * results without a tap, once the main state is current and the game is not busy. A restored
 * connection only marks an offer as due, and the next tick acts on it. That mark lives in the
 * per-run watch, not in the mediator, so a new icon picks it up.
 */
#include "events/goldenticket/TopScoresPanel.hpp"

#include <optional>

#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IPopUpSequences.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/PerRun.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::events {

HV_MEDIATOR(TopScoresPanelMediator);

namespace {

/// What the icons of one run have seen, whichever of them shows now.
struct ResultsWatch {
    /// Whether the last look found results waiting; none before the first, when the launch's windows show them.
    std::optional<bool> wasPending;
    bool isOfferDue = false;
};
PerRun<ResultsWatch> watch;

}  // namespace

void TopScoresPanelMediator::Mediate() {
    BaseIconPanelMediator::Mediate();
    if (_links) _links->Link(ui::UILinkKey::BaseHudLeftPanel_GoldTicket, *Target());
    if (_network) _network->ON_CHANGE_CONNECTION_STATE.Add(this, &TopScoresPanelMediator::OnConnectionChanged);
    if (_timer) _timer->ONE_SECOND_TICK.Add(this, &TopScoresPanelMediator::OfferResults);
}

// Undoes Mediate in reverse, with the base torn down last.
void TopScoresPanelMediator::UnMediate() {
    if (_network) _network->ON_CHANGE_CONNECTION_STATE.Remove(this, &TopScoresPanelMediator::OnConnectionChanged);
    if (_timer) _timer->ONE_SECOND_TICK.Remove(this, &TopScoresPanelMediator::OfferResults);
    if (_links) _links->Unlink(ui::UILinkKey::BaseHudLeftPanel_GoldTicket);
    BaseIconPanelMediator::UnMediate();
}

void TopScoresPanelMediator::OnConnectionChanged(bool isConnected) {
    // The results that waited for the server, and those that it tells of now.
    if (isConnected) watch->isOfferDue = true;
}

// Reacts to a change, not to a state: a look that finds false and then one that finds true make an
// offer due. Results already waiting at the first look do not, since an empty optional is not
// equal to false.
void TopScoresPanelMediator::OfferResults() {
    const bool isPending = _topScoresManager->IsPendingEventRewards();
    ResultsWatch& seen = *watch;
    if (isPending && seen.wasPending == false) seen.isOfferDue = true;
    seen.wasPending = isPending;
    // A reconnect with no results to show must not leave its mark for later.
    if (!isPending) watch->isOfferDue = false;
    if (!watch->isOfferDue || !_states || !_states->IsCurrent(game::GameState::Main) || !_gameManager ||
        _gameManager->StateIsBusy())
        return;
    // Cleared before opening, so that the next tick does not open the windows again.
    watch->isOfferDue = false;
    OpenSequence();
}

Component* TopScoresPanelMediator::InnerViewType(SceneObject& content) const {
    return content.GetComponentInChildren<ui::TopScoresIconInnerView>(Inactive::Include);
}

void TopScoresPanelMediator::Show() {
    IsTimerAvailable = true;
    if (const Handle<ui::BaseUIIconView> view = Target()) {
        if (auto* inner = view->GetContentView<ui::TopScoresIconInnerView>())
            inner->SetPosition(_topScoresManager->PlayerPosition());
    }
    BaseIconPanelMediator::Show();
}

// The 1 keeps the time left above zero, where the plain difference for an ended event would be
// zero or less.
int64_t TopScoresPanelMediator::TimeLeft() const {
    // An ended event with its rewards waiting stays on the icon.
    if (_topScoresManager->IsPendingEventRewards()) return 1;
    return _topScoresManager->EventExpireTS() - TimeHelper::UtcTimestamp();
}

// The base goes first, because the results label has to replace whatever timer text it wrote.
void TopScoresPanelMediator::UpdateTimer() {
    BaseIconPanelMediator::UpdateTimer();
    const Handle<ui::BaseUIIconView> view = Target();
    if (!view || !_topScoresManager->IsPendingEventRewards()) return;
    view->SetTimerPanelEnabled(true);
    view->SetTimerText(_localization->Localize("TXT_RESULTS", game::LocalesCategory::GameEvents));
}

void TopScoresPanelMediator::OnClickReact() {
    if (_network && !_network->IsInternetAvailable()) {
        if (_confirmation) _confirmation->OpenNoInternetConnectionWindow();
        return;
    }
    OpenSequence();
}

void TopScoresPanelMediator::OpenSequence() {
    if (!_popUpSequences) return;
    if (TaskPtr sequence = _popUpSequences->IconClickTopScores())
        _taskScheduler->ExecuteImmediately(std::move(sequence));
}

}  // namespace hv::events
