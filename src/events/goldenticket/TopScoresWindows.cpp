/*
 * Fills and drives four windows of the event: the running league's leaderboard, the final results,
 * the rules and the welcome. The views hold the scene fields and the button listeners, while the
 * mediators take their values from the shared top-scores manager and write them into the views.
 * Mediators subscribe to clicks and to the one-second tick in ShowStart and unsubscribe in
 * HideEnd. The results window builds on the abstract leaderboard and adds a collect button and a
 * chest, both tied to the rewarded places. Rules and welcome tell their data whether the player
 * went on or turned the step down.
 */
#include "events/goldenticket/TopScoresWindows.hpp"

#include <algorithm>

#include "contracts/events/ITopScoresManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

HV_COMPONENT(TopScoresLeaderBoardWindowView);
HV_COMPONENT(TopScoresResultsWindowView);
HV_COMPONENT(TopScoresRulesWindowView);
HV_COMPONENT(TopScoresWelcomeWindowView);
HV_WINDOW(TopScoresLeaderBoardWindowMediator);
HV_WINDOW(TopScoresResultsWindowMediator);
HV_WINDOW(TopScoresRulesWindowMediator);
HV_WINDOW(TopScoresWelcomeWindowMediator);

using game::LocalesCategory;

namespace {

// Clamped at zero, so an event that is over shows an empty countdown and not a negative one: an
// end at 100 read at 130 gives -30, which becomes 0.
std::string Countdown(int64_t expireTS) {
    return FormatCountdown(static_cast<double>(std::max<int64_t>(0, expireTS - TimeHelper::UtcTimestamp())));
}

// Shared by the rules and welcome windows, which differ only in the location they pass. The event
// id is narrowed from 64 to 32 bits for the analytics record.
void ReportOpen(services::IAnalyticManager& analytics, const ITopScoresManager& topScores,
                services::TopScoresLocations location) {
    services::LeaderboardWindowInfo info;
    info.eventId = static_cast<int32_t>(topScores.EventId());
    info.timeHours = ManagerHelper::ExpireTimeInHours(topScores);
    analytics.TopScoreWindowOpen(location, info);
}

}  // namespace

// ---- Leaderboard ----

void TopScoresLeaderBoardWindowView::Describe(Fields<TopScoresLeaderBoardWindowView>& f) {
    f.Base<AbstractTopScoresLeaderBoardWindowView>();
    f("characterContainer", &TopScoresLeaderBoardWindowView::_characterContainer);
    f("timerText", &TopScoresLeaderBoardWindowView::_timerText);
}

void TopScoresLeaderBoardWindowView::SetTimerText(std::string text) { ui::SetText(_timerText, std::move(text)); }
std::string TopScoresLeaderBoardWindowView::TimerText() const { return ui::TextOf(_timerText); }

std::shared_ptr<TopScoresLeaderBoardWindowData> TopScoresLeaderBoardWindowMediator::SampleData(IInjector&) {
    return std::make_shared<TopScoresLeaderBoardWindowData>();
}

// The leaderboard follows the current event, not the ended one whose reward may still be waiting.
int64_t TopScoresLeaderBoardWindowMediator::EventId() const { return _topScoresManager->EventId(); }

void TopScoresLeaderBoardWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_GOLDEN_TICKET", LocalesCategory::GameEvents));
    Target()->SetRulesButtonText(Localize("TITLE_RULES", LocalesCategory::GameEvents));
    RenameRows();
}

void TopScoresLeaderBoardWindowMediator::OnMediate() {
    PlaceMascot({Target()->CharacterContainer(), CharacterPosition, CharacterScale});
}

// The first UpdateTimer call fills the text at once; otherwise the label would keep its old
// content until the first tick.
void TopScoresLeaderBoardWindowMediator::ShowStart() {
    AbstractTopScoresLeaderBoardWindowMediator::ShowStart();
    UpdateTimer();
    _timer->ONE_SECOND_TICK.Add(this, &TopScoresLeaderBoardWindowMediator::UpdateTimer);
}

// Reaching zero does not close this window from here: the text just stays at the zero countdown.
// The welcome window, in contrast, closes itself.
void TopScoresLeaderBoardWindowMediator::UpdateTimer() {
    if (Target()) Target()->SetTimerText(Countdown(_topScoresManager->EventExpireTS()));
}

void TopScoresLeaderBoardWindowMediator::HideEnd() {
    AbstractTopScoresLeaderBoardWindowMediator::HideEnd();
    _timer->ONE_SECOND_TICK.Remove(this, &TopScoresLeaderBoardWindowMediator::UpdateTimer);
}

// ---- Results ----

void TopScoresResultsWindowView::Describe(Fields<TopScoresResultsWindowView>& f) {
    f.Base<AbstractTopScoresLeaderBoardWindowView>();
    f("chestContainer", &TopScoresResultsWindowView::_chestContainer);
    f("chestEmptyContainer", &TopScoresResultsWindowView::_chestEmptyContainer);
    f("chestImages", &TopScoresResultsWindowView::_chestImages);
    // Marked as required because the view uses the button without a null check. The containers,
    // the chest images and the anchor are tested before use and may be left out.
    f("collectButton", &TopScoresResultsWindowView::_collectButton).Required();
    f("resultsLabel", &TopScoresResultsWindowView::_resultsLabel);
    f("collectContainer", &TopScoresResultsWindowView::_collectContainer);
    f("bottomAnchorCollect", &TopScoresResultsWindowView::_bottomAnchorCollect);
}

// Depends on the collect button's present state: the raised anchor counts only while the button
// shows, so the answer changes after SetCollectButtonEnabled.
RectTransform* TopScoresResultsWindowView::BottomPlayerAnchor() const {
    if (_bottomAnchorCollect && CollectButtonEnabled()) return _bottomAnchorCollect.Get();
    return AbstractTopScoresLeaderBoardWindowView::BottomPlayerAnchor();
}

// The base has to build the rows first, because the chest is read from the player's own row. With
// chest index 1 and three images, only the second is turned on. Without a row or its data the
// index is -1, which matches no image and so hides them all.
void TopScoresResultsWindowView::SetData(const LeaderBoardEntityPtr& data, SetDataMode mode) {
    AbstractTopScoresLeaderBoardWindowView::SetData(data, mode);
    if (!data) return;
    const TopScoresLeaderBoardPlayerView* row = RowAt(data->PlayerPosition);
    const int index = row && row->Data() ? row->Data()->ChestIndex : -1;
    for (size_t i = 0; i < _chestImages.size(); ++i) {
        if (_chestImages[i]) _chestImages[i]->Object().SetActive(static_cast<int>(i) == index);
    }
    SetChestEnabled(data->IsRewarded);
}

// Looks at the same object that SetCollectButtonEnabled switches: the container if the scene has
// one, otherwise the button itself. The two must keep making the same choice, or this would report
// a state that nobody sets.
bool TopScoresResultsWindowView::CollectButtonEnabled() const {
    return _collectContainer ? _collectContainer->ActiveSelf() : _collectButton->Object().ActiveSelf();
}

void TopScoresResultsWindowView::SetCollectButtonEnabled(bool isEnabled) {
    SceneObject& container = _collectContainer ? *_collectContainer : _collectButton->Object();
    if (container.ActiveSelf() != isEnabled) container.SetActive(isEnabled);
    // Runs even when the active state did not change, so the list is fitted to the button's state
    // on each call.
    _listOverCollect.Fit(&Scroll().Object(), &container, isEnabled);
}

// The two containers are opposites: one shows the chest, the other its absence. Hence the second
// test is reversed, since the empty container is wrong exactly when its state equals isEnabled.
// Either may be missing.
void TopScoresResultsWindowView::SetChestEnabled(bool isEnabled) {
    if (_chestContainer && _chestContainer->ActiveSelf() != isEnabled) _chestContainer->SetActive(isEnabled);
    if (_chestEmptyContainer && _chestEmptyContainer->ActiveSelf() == isEnabled)
        _chestEmptyContainer->SetActive(!isEnabled);
}

// Reads the answer back from the scene and not from stored data. Gives the first active image, or
// -1 when none is on.
int TopScoresResultsWindowView::ShownChestIndex() const {
    for (size_t i = 0; i < _chestImages.size(); ++i) {
        if (_chestImages[i] && _chestImages[i]->Object().ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

void TopScoresResultsWindowView::SetResultsText(std::string text) { ui::SetText(_resultsLabel, std::move(text)); }
void TopScoresResultsWindowView::SetCollectButtonText(std::string text) {
    ui::SetButtonLabel(_collectButton, std::move(text));
}

void TopScoresResultsWindowView::OnEnable() {
    AbstractTopScoresLeaderBoardWindowView::OnEnable();
    _collectButton->onClick.Add(this, &TopScoresResultsWindowView::OnCollectClick);
}

void TopScoresResultsWindowView::OnDisable() {
    AbstractTopScoresLeaderBoardWindowView::OnDisable();
    _collectButton->onClick.Remove(this, &TopScoresResultsWindowView::OnCollectClick);
}

std::shared_ptr<TopScoresResultsWindowData> TopScoresResultsWindowMediator::SampleData(IInjector& injector) {
    auto data = std::make_shared<TopScoresResultsWindowData>();
    // A pending id of 0 means that no reward waits, so the larger id then falls to the current
    // event. Without a manager the data keeps its default id.
    if (auto* topScores = injector.Get<ITopScoresManager>())
        data->EventId = std::max(topScores->PendingRewardEventId(), topScores->EventId());
    return data;
}

void TopScoresResultsWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TXT_RESULTS", LocalesCategory::GameEvents));
    Target()->SetResultsText(Localize("TXT_RESULTS", LocalesCategory::GameEvents));
    Target()->SetCollectButtonText(Localize("BTN_COLLECT", LocalesCategory::GameEvents));
    RenameRows();
}

// Button and chest are switched off here, so that no reward is offered before the player's place
// is known. SetTargetData turns the button on for a rewarded place, and the view's SetData does
// the same for the chest.
void TopScoresResultsWindowMediator::ShowStart() {
    AbstractTopScoresLeaderBoardWindowMediator::ShowStart();
    Target()->OnCollectClickedEvent.Add(this, &TopScoresResultsWindowMediator::OnCollectClickedCallback);
    Target()->SetCollectButtonEnabled(false);
    Target()->SetChestEnabled(false);
}

// Reads only the cached league and asks for nothing. No league, no player list or no entry of the
// current user all give an empty result, which stays distinct from a real count of 0.
std::optional<int> TopScoresResultsWindowMediator::AnalyticsTicketsCount() {
    const auto& league = Cache().CachedLeagueDTO;
    if (!league || !league->Players) return std::nullopt;
    const auto own = std::ranges::find_if(*league->Players, &persistence::TopScoresLeaguePlayer::IsCurrentUser);
    return own == league->Players->end() ? std::nullopt : std::optional(own->TicketsCount);
}

// Rebuilds the base's entity as the results type, copying only the place and the players. A null
// from the base is passed on.
LeaderBoardEntityPtr TopScoresResultsWindowMediator::GetEntity(const persistence::TopScoresLeague& league) {
    const LeaderBoardEntityPtr base = AbstractTopScoresLeaderBoardWindowMediator::GetEntity(league);
    if (!base) return nullptr;
    auto results = std::make_shared<TopScoresResultsEntity>();
    results->PlayerPosition = base->PlayerPosition;
    results->Players = base->Players;
    // The final league does not move.
    results->PreviousPlayerPosition = results->PlayerPosition;
    // The last rewarded place is included: with a maximum of 10, place 10 is rewarded and 11 is
    // not. The manager gives 0 while it has no config, and then no place from 1 up is rewarded.
    results->IsRewarded = results->PlayerPosition <= _topScoresManager->MaxRewardedPosition();
    return results;
}

// Data must not be null here, although the view's own SetData accepts that. The button is decided
// by the position in the selected player's row; with no selected row it stays off.
void TopScoresResultsWindowMediator::SetTargetData(const LeaderBoardEntityPtr& data, SetDataMode mode) {
    AbstractTopScoresLeaderBoardWindowMediator::SetTargetData(data, mode);
    const auto own = std::ranges::find_if(data->Players, &TopScoresLeaderBoardPlayerEntity::IsSelected);
    Target()->SetCollectButtonEnabled(own != data->Players.end() &&
                                      (*own)->Position <= _topScoresManager->MaxRewardedPosition());
}

// Without a known place nothing happens and the window stays open, because the reward depends on
// the place. The data is taken before Close, so that completion can still be raised on it
// afterwards. The reward is dispatched first, so it is under way before the sequence goes on.
void TopScoresResultsWindowMediator::OnCollectClickedCallback() {
    const auto data = Data();
    const std::optional<int> position = PlayerPosition();
    if (!position) return;
    _topScoresManager->DispatchReward(EventId(), *position);
    Close(false);
    if (data) data->RaiseOnSequenceCompleted();
}

void TopScoresResultsWindowMediator::CloseByIconClick() {
    // Any known place: an unrewarded one clears the event with the server at once; a rewarded one keeps it.
    if (!_isDisposing && PlayerPosition()) _topScoresManager->TryUtilizeRewards();
    AbstractTopScoresLeaderBoardWindowMediator::CloseByIconClick();
}

// The view may already be gone when hiding ends, hence the check before the listener is removed.
void TopScoresResultsWindowMediator::HideEnd() {
    AbstractTopScoresLeaderBoardWindowMediator::HideEnd();
    if (Target())
        Target()->OnCollectClickedEvent.Remove(this, &TopScoresResultsWindowMediator::OnCollectClickedCallback);
}

// ---- Rules ----

void TopScoresRulesWindowView::Describe(Fields<TopScoresRulesWindowView>& f) {
    f.Base<GameWindowView>();
    f("mainRulesDescriptionText", &TopScoresRulesWindowView::_mainRulesDescriptionText);
    f("detailRulesDescriptionText", &TopScoresRulesWindowView::_detailRulesDescriptionText);
    f("cupTicketsTexts", &TopScoresRulesWindowView::_cupTicketsTexts);
    f("cupTicketsTitles", &TopScoresRulesWindowView::_cupTicketsTitles);
    f("continueButton", &TopScoresRulesWindowView::_continueButton).Required();
}

void TopScoresRulesWindowView::SetMainRulesDescriptionText(std::string text) {
    ui::SetText(_mainRulesDescriptionText, std::move(text));
}
void TopScoresRulesWindowView::SetDetailRulesDescriptionText(std::string text) {
    ui::SetText(_detailRulesDescriptionText, std::move(text));
}
void TopScoresRulesWindowView::SetContinueButtonText(std::string text) {
    ui::SetButtonLabel(_continueButton, std::move(text));
}

// All or nothing: the counts must match and no label may be missing, otherwise the labels keep
// their present text. Four labels given three texts, for example, stay untouched and never show a
// partly updated table.
void TopScoresRulesWindowView::SetCupTicketsTexts(const std::vector<std::string>& texts) {
    if (_cupTicketsTexts.size() != texts.size() ||
        std::ranges::any_of(_cupTicketsTexts, [](const auto& l) { return !l; }))
        return;
    for (size_t i = 0; i < texts.size(); ++i) _cupTicketsTexts[i]->SetText(texts[i]);
}

// Checks only the counts; single labels go through ui::SetText and are not tested here as in
// SetCupTicketsTexts.
void TopScoresRulesWindowView::SetCupTicketsTitles(const std::vector<std::string>& texts) {
    if (_cupTicketsTitles.size() != texts.size()) return;
    for (size_t i = 0; i < texts.size(); ++i) ui::SetText(_cupTicketsTitles[i], texts[i]);
}

std::vector<std::string> TopScoresRulesWindowView::CupTicketsTexts() const {
    std::vector<std::string> texts;
    texts.reserve(_cupTicketsTexts.size());
    for (const auto& label : _cupTicketsTexts) texts.push_back(ui::TextOf(label));
    return texts;
}

void TopScoresRulesWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, &TopScoresRulesWindowView::OnContinueClick);
}

void TopScoresRulesWindowView::OnDisable() {
    GameWindowView::OnDisable();
    _continueButton->onClick.Remove(this, &TopScoresRulesWindowView::OnContinueClick);
}

std::shared_ptr<TopScoresRulesWindowData> TopScoresRulesWindowMediator::SampleData(IInjector&) {
    return std::make_shared<TopScoresRulesWindowData>();
}

void TopScoresRulesWindowMediator::UpdateLocales() {
    TopScoresRulesWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_RULES", LocalesCategory::GameEvents));
    view.SetMainRulesDescriptionText(Localize("TXT_COLLECT_TICKET", LocalesCategory::GameEvents));
    view.SetDetailRulesDescriptionText(Localize("TXT_GOLDEN_TICKET_RULES", LocalesCategory::GameEvents));
    view.SetContinueButtonText(Localize("BTN_GO", LocalesCategory::GameEvents));
    std::vector<std::string> titles;
    // The order of the keys is the order of the labels in the scene. The four titles are shown
    // only if the view holds exactly four title labels.
    for (const char* key : {"TXT_1_TRY", "TXT_2_TRY", "TXT_3_TRY", "TXT_4_TRY"})
        titles.push_back(Localize(key, LocalesCategory::GameEvents));
    view.SetCupTicketsTitles(titles);
}

void TopScoresRulesWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // Back does nothing until ShowEnd sets this again. It is reset on each showing, so a window
    // shown a second time starts blocked too.
    _isFullyLoaded = false;
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPSCORES_RULES);
    std::vector<std::string> tickets;
    // Only the counts are used, in the order the manager lists its cups. A config with another
    // number of cups than the scene has labels leaves the texts unchanged.
    for (const auto& [cup, count] : _topScoresManager->TicketsForCups()) tickets.push_back(std::to_string(count));
    Target()->SetCupTicketsTexts(tickets);
    Target()->OnContinueClickedEvent.Add(this, &TopScoresRulesWindowMediator::OnContinueClickedCallback);
    ReportOpen(*_analyticManager, *_topScoresManager, services::TopScoresLocations::GoldenTicketInfo);
}

void TopScoresRulesWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    _isFullyLoaded = true;
}

// Completion is raised before the window closes, while the welcome window closes first and raises
// afterwards. Code that listens to both cannot count on the window being gone.
void TopScoresRulesWindowMediator::OnContinueClickedCallback() {
    if (const auto data = Data()) data->RaiseOnSequenceCompleted();
    Close(false);
}

// Turning the window down is told to the data before the base closes it. Back takes this same
// path.
void TopScoresRulesWindowMediator::CloseByIconClick() {
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
    ui::GameWindowMediatorBase::CloseByIconClick();
}

void TopScoresRulesWindowMediator::Back(bool byEscapeClick) {
    if (!_isFullyLoaded) return;
    // As the close icon: the step is turned down.
    CloseByIconClick();
}

void TopScoresRulesWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    if (Target())
        Target()->OnContinueClickedEvent.Remove(this, &TopScoresRulesWindowMediator::OnContinueClickedCallback);
}

// ---- Welcome ----

void TopScoresWelcomeWindowView::Describe(Fields<TopScoresWelcomeWindowView>& f) {
    f.Base<GameWindowView>();
    f("timerText", &TopScoresWelcomeWindowView::_timerText);
    f("welcomeText", &TopScoresWelcomeWindowView::_welcomeText);
    f("characterContainer", &TopScoresWelcomeWindowView::_characterContainer);
    f("continueButton", &TopScoresWelcomeWindowView::_continueButton).Required();
}

void TopScoresWelcomeWindowView::SetTimerText(std::string text) { ui::SetText(_timerText, std::move(text)); }
std::string TopScoresWelcomeWindowView::TimerText() const { return ui::TextOf(_timerText); }
void TopScoresWelcomeWindowView::SetWelcomeText(std::string text) { ui::SetText(_welcomeText, std::move(text)); }
void TopScoresWelcomeWindowView::SetContinueButtonText(std::string text) {
    ui::SetButtonLabel(_continueButton, std::move(text));
}

void TopScoresWelcomeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, &TopScoresWelcomeWindowView::OnContinueClick);
}

void TopScoresWelcomeWindowView::OnDisable() {
    GameWindowView::OnDisable();
    _continueButton->onClick.Remove(this, &TopScoresWelcomeWindowView::OnContinueClick);
}

std::shared_ptr<TopScoresWelcomeWindowData> TopScoresWelcomeWindowMediator::SampleData(IInjector&) {
    return std::make_shared<TopScoresWelcomeWindowData>();
}

void TopScoresWelcomeWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_GOLDEN_TICKET", LocalesCategory::GameEvents));
    Target()->SetWelcomeText(Localize("TXT_GOLDEN_TICKET_INTRO", LocalesCategory::GameEvents));
    Target()->SetContinueButtonText(Localize("BTN_GO", LocalesCategory::GameEvents));
}

// The three values are the container, the offset within it and the scale.
void TopScoresWelcomeWindowMediator::OnMediate() { PlaceMascot({Target()->CharacterContainer(), {0, -380, 0}, 1}); }

void TopScoresWelcomeWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPSCORES_WELCOME);
    // The state changes as soon as the window begins to show, not when the player presses
    // continue.
    _topScoresManager->SetState(TopScoresInitialState::Intro);
    OnTimerUpdateCallback();
    Target()->OnContinueClickedEvent.Add(this, &TopScoresWelcomeWindowMediator::OnContinueClickedCallback);
    _timer->ONE_SECOND_TICK.Add(this, &TopScoresWelcomeWindowMediator::OnTimerUpdateCallback);
    ReportOpen(*_analyticManager, *_topScoresManager, services::TopScoresLocations::GoldenTicketIntro);
}

// Updates the countdown and ends the window with the event: at an expiry of 500, a tick at 499
// shows one second and a tick at 500 closes. The listener is removed before closing, so that later
// ticks do not close again. Close gets true, which makes an expiry count as an abort.
void TopScoresWelcomeWindowMediator::OnTimerUpdateCallback() {
    const int64_t left = _topScoresManager->EventExpireTS() - TimeHelper::UtcTimestamp();
    if (Target()) Target()->SetTimerText(Countdown(_topScoresManager->EventExpireTS()));
    if (left <= 0) {
        _timer->ONE_SECOND_TICK.Remove(this, &TopScoresWelcomeWindowMediator::OnTimerUpdateCallback);
        Close(true);
    }
}

// Close(false) does not raise the abort, so the data hears only of the completion. The data is
// taken beforehand, so that the call after closing does not depend on the window still holding it.
void TopScoresWelcomeWindowMediator::OnContinueClickedCallback() {
    const auto data = Data();
    Close(false);
    if (data) data->RaiseOnSequenceCompleted();
}

// The flag decides the outcome: true, from the icon or from the expired timer, aborts the
// sequence, while false leaves the report to the caller.
void TopScoresWelcomeWindowMediator::Close(bool byIconClick) {
    ui::GameWindowMediatorBase::Close(byIconClick);
    if (const auto data = Data(); byIconClick && data) data->RaiseOnSequenceAborted();
}

void TopScoresWelcomeWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // Needed for a window closed before the event's end; after an expiry the timer callback has
    // already taken the listener off.
    _timer->ONE_SECOND_TICK.Remove(this, &TopScoresWelcomeWindowMediator::OnTimerUpdateCallback);
    if (Target())
        Target()->OnContinueClickedEvent.Remove(this, &TopScoresWelcomeWindowMediator::OnContinueClickedCallback);
}

}  // namespace hv::events
