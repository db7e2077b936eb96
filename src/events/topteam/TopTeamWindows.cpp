/*
 * Drives the team tournament's windows: the welcome, the rules, the league list and the league
 * change. Each mediator reads the tournament manager and its window data in Mediate, reports the
 * opening to analytics and fills the view, while UpdateLocales sets the texts. Views turn button
 * clicks and animation events into listeners that the mediators attach and take off again in
 * UnMediate. Two flows span several calls: the league list scrolls to the team's row a second
 * after it is filled, and the league change shows the old shield first and swaps it when the
 * animation asks for it.
 */
#include "events/topteam/TopTeamWindows.hpp"

#include "contracts/events/ManagerHelper.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

using game::LocalesCategory;
using services::TopTeamLocations;

namespace {

/// Where a strip of rows stands to show the row of that share of the way along it: in whole rows, so that a viewport
/// that holds a whole number of them cuts none at its edges, and the row itself is among those shown.
float WholeRowPosition(const ScrollView& strip, float share) {
    const SceneObject& rows = strip.Content().Object();
    // The width that does not fit into the viewport, which is the whole distance the strip can
    // scroll.
    const float overhang = strip.Content().Size().x - strip.Viewport().Size().x;
    // One row gives no distance to measure, and without overhang there is nothing to scroll; both
    // stay at the start.
    if (rows.ChildCount() < 2 || overhang <= 0) return 0;
    // Measured between neighbours, so the spacing between rows is included; the absolute value
    // makes the direction of the layout irrelevant.
    const float step = std::abs(rows.Child(1).LocalPosition().x - rows.Child(0).LocalPosition().x);
    // How many rows are out of sight at a time. Content 1200 wide in a viewport of 600 with a step
    // of 200 hides 3. The minimum of 1 keeps the division below from dividing by zero, also when
    // both rows still stand at the same place.
    const float hidden = step > 0 ? std::max(1.f, std::round(overhang / step)) : 1.f;
    // Snaps the share to the nearest whole row: with 3 hidden rows a share of 0.4 becomes
    // round(1.2) / 3, a third of the way, which is exactly one row scrolled off.
    return std::round(share * hidden) / hidden;
}

}  // namespace

HV_COMPONENT(LeagueView);
HV_COMPONENT(TopTeamWelcomeWindowView);
HV_COMPONENT(TopTeamRulesWindowView);
HV_COMPONENT(TopTeamLeagueRulesWindowView);
HV_COMPONENT(TopTeamLeagueChangeWindowView);
HV_WINDOW(TopTeamWelcomeWindowMediator);
HV_WINDOW(TopTeamRulesWindowMediator);
HV_WINDOW(TopTeamLeagueRulesWindowMediator);
HV_WINDOW(TopTeamLeagueChangeWindowMediator);

// Takes one snapshot of the manager's state for each window, so the reports differ only in their
// location and in what the manager held at that moment.
void ReportTopTeamWindow(services::IAnalyticManager& analytics, const ITopTeamManager& manager,
                         TopTeamLocations location) {
    services::LeaderboardWindowInfo info;
    info.eventId = static_cast<int32_t>(manager.EventId());
    info.leaderboardPlace = manager.LeaderboradPlace();
    info.groupId = manager.GroupID();
    info.leagueId = manager.LeagueID();
    info.timeHours = ManagerHelper::ExpireTimeInHours(manager);
    info.starsCount = manager.StarsCount();
    info.playerStarsCount = manager.PlayerStarsCount();
    info.teamID = manager.TeamID();
    info.members = manager.Members();
    analytics.TopTeamWindowOpen(location, info);
}

// ---- League row ----

void LeagueView::SetData(const LeagueEntity& entity) {
    // An ID of 0 is the default of LeagueEntity and means no league; the row is then left as it
    // was.
    if (entity.ID == 0) return;
    // A missing sprite leaves the icon that the row already has.
    if (_icon && entity.Icon) _icon->SetAsyncSprite(entity.Icon);
    ui::SetText(_leagueType, entity.YourLeagueText);
    // The same name goes to both labels, because a row layout may bind only the required "name"
    // and leave "leagueName" out.
    ui::SetText(_leagueName, entity.Name);
    ui::SetText(_name, entity.Name);
    // The team's league is marked, and the player cannot change the mark.
    if (_toggle) {
        // Set without notifying, so filling the row does not look like a click to listeners of the
        // toggle.
        _toggle->SetIsOnWithoutNotify(entity.IsOn);
        _toggle->SetInteractable(false);
    }
}

void LeagueView::Describe(Fields<LeagueView>& f) {
    f("icon", &LeagueView::_icon).Required();
    f("name", &LeagueView::_name).Required();
    f("leagueName", &LeagueView::_leagueName);
    f("leagueType", &LeagueView::_leagueType);
    f("toggle", &LeagueView::_toggle);
}

// ---- TOPTEAM_WELCOME ----

void TopTeamWelcomeWindowView::EnableWarning(bool on) {
    // Switches the whole object of the text, not just its string.
    if (_warning) _warning->Object().SetActive(on);
}

void TopTeamWelcomeWindowView::Describe(Fields<TopTeamWelcomeWindowView>& f) {
    f.Base<EventWelcomeWindowView>();
    f("warning", &TopTeamWelcomeWindowView::_warning);
}

TopTeamWelcomeWindowState TopTeamWelcomeWindowMediator::State() const {
    const auto data = Data();
    // Without window data the window acts as the plain start of a tournament.
    return data ? data->State : TopTeamWelcomeWindowState::PassLevels;
}

void TopTeamWelcomeWindowMediator::Mediate() {
    // If the countdown does not start, nothing below runs: no report is sent and the view's
    // warning and description are not switched.
    if (!StartCountdown(ui::WindowId::TOPTEAM_WELCOME)) return;
    switch (State()) {
        case TopTeamWelcomeWindowState::PassLevels:
            ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamNewTournament);
            break;
        case TopTeamWelcomeWindowState::JoinTeam:
            ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamJoinTeam);
            break;
        case TopTeamWelcomeWindowState::NotEnoughPlayers:
            ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamMoreThen10);
            break;
    }
    // The warning and the description replace each other; too few members shows only the warning,
    // the other two states only the description.
    const bool warn = State() == TopTeamWelcomeWindowState::NotEnoughPlayers;
    Target()->EnableWarning(warn);
    Target()->EnableDescription(!warn);
}

void TopTeamWelcomeWindowMediator::UpdateLocales() {
    TopTeamWelcomeWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_TEAM_TOURNAMENT", LocalesCategory::GameEvents));
    // Filled in each state, since only Mediate decides whether it is visible. The number comes
    // from the manager's MinPlayers(), not from the name of the key.
    ui::SetText(view._warning,
                LocalizeCount("TXT_MORE_THAN_10", _topTeamManager->MinPlayers(), LocalesCategory::GameEvents));
    switch (State()) {
        case TopTeamWelcomeWindowState::PassLevels:
            ui::SetText(view._description, Localize("TXT_TEAM_TOURNAMENT_START", LocalesCategory::GameEvents));
            ui::SetText(view._continue, Localize("BTN_GO", LocalesCategory::GameEvents));
            break;
        case TopTeamWelcomeWindowState::JoinTeam:
            ui::SetText(view._description, Localize("TXT_TEAM_TOURNAMENT_JOIN", LocalesCategory::GameEvents));
            ui::SetText(view._continue, Localize("BTN_JOIN", LocalesCategory::Teams));
            break;
        case TopTeamWelcomeWindowState::NotEnoughPlayers:
            // Mediate hides this description in favour of the warning, so in this state the text
            // matters only if the description is switched on again.
            ui::SetText(view._description, Localize("TXT_TEAM_TOURNAMENT_START", LocalesCategory::GameEvents));
            ui::SetText(view._continue, Localize("BTN_CONTINUE"));
            break;
    }
}

// ---- TOPTEAM_RULES ----

void TopTeamRulesWindowView::OnEnable() {
    EventRulesWindowView::OnEnable();
    // Registered under this as the key, which is what lets OnDisable remove exactly this listener.
    // Enabling and disabling come in pairs, so a window shown again does not invoke InfoClick
    // twice.
    if (_infoButton) _infoButton->onClick.Add(this, [this] { InfoClick.Invoke(); });
}

void TopTeamRulesWindowView::OnDisable() {
    if (_infoButton) _infoButton->onClick.RemoveAll(this);
    EventRulesWindowView::OnDisable();
}

void TopTeamRulesWindowView::Describe(Fields<TopTeamRulesWindowView>& f) {
    f.Base<EventRulesWindowView>();
    f("leagueName", &TopTeamRulesWindowView::_leagueName);
    f("leagueIcon", &TopTeamRulesWindowView::_leagueIcon);
    f("infoButton", &TopTeamRulesWindowView::_infoButton);
}

// A player without a team sees the lowest league, so the icon and the name have a valid id to look
// up.
int TopTeamRulesWindowMediator::League() const {
    const auto& own = _topTeamManager->MyTeamDto();
    return own ? own->League : TopTeamUtil::MIN_LEAGUE;
}

void TopTeamRulesWindowMediator::Mediate() {
    EventRulesWindowMediator::Mediate();
    // Records in the shared window data which window is now open.
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPTEAM_RULES);
    Target()->InfoClick.Add(this, [this] {
        // The data is fetched at the moment of the click rather than captured, and a click does
        // nothing if there is no data or no handler in it.
        if (const auto data = Data(); data && data->InfoClick) data->InfoClick();
    });
    ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamRules);
    // The icon is optional in the layout, unlike the one in the league change window.
    if (Target()->_leagueIcon)
        Target()->_leagueIcon->SetAsyncSprite(_spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(League())));
}

void TopTeamRulesWindowMediator::UpdateLocales() {
    TopTeamRulesWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_TEAM_TOURNAMENT_RULES", LocalesCategory::GameEvents));
    // The name and the icon in Mediate both come from League(), so they show the same league.
    ui::SetText(view._leagueName, Localize(TopTeamUtil::GetLeagueTextByID(League()), LocalesCategory::GameEvents));
    ui::SetTexts(view._explanationTexts, {Localize("TXT_TEAM_TOURNAMENT_RULES_1", LocalesCategory::GameEvents),
                                          Localize("TXT_TEAM_TOURNAMENT_RULES_2", LocalesCategory::GameEvents),
                                          Localize("TXT_TEAM_TOURNAMENT_RULES_3", LocalesCategory::GameEvents)});
    ui::SetText(view._continueText, Localize("BTN_CONTINUE"));
}

void TopTeamRulesWindowMediator::UnMediate() {
    // The listener captures this mediator, so it must be off before the mediator goes; the view
    // itself may already be missing.
    if (Target()) Target()->InfoClick.RemoveAll(this);
    EventRulesWindowMediator::UnMediate();
}

// ---- TOPTEAM_LEAGUE_RULES ----

void TopTeamLeagueRulesWindowView::SetLeagues(const std::vector<LeagueEntity>& leagues) {
    // Rows and a pending scroll from an earlier fill go first. Without this a change of language
    // would append a second set of leagues below the first.
    Clear();
    if (!_pool || !_leagueRow) return;
    SceneObject* marked = nullptr;
    for (const LeagueEntity& league : leagues) {
        SceneObject& row = _leagueRow.Instantiate(_pool.Get());
        if (auto* view = row.GetComponent<LeagueView>()) view->SetData(league);
        // At most one league is expected to be on; if several were, the last would be the one
        // scrolled to.
        if (league.IsOn) marked = &row;
    }
    // Without a league of the team's own, or without a scroll view, the list stays at its start.
    if (!marked || !_scrollbar) return;
    // Held through a handle because the row can be destroyed during the second before the
    // callback, which then notices it and does nothing.
    const Handle<SceneObject> target(*marked);
    // Rows are measured when the callback runs, a second after the fill, not while they are being
    // created. The handles are tested again there for the same reason.
    _coroutineScroll = Tweens::NewSequence().AppendInterval(1.0f).AppendCallback(Callback(this, [this, target] {
        if (!target || !_scrollbar || !_pool) return;
        // The index of the last row. With six rows and the team's at index 2 the share is 2 / 5 =
        // 0.4, which WholeRowPosition then rounds to a whole row.
        const int last = _pool->ChildCount() - 1;
        // The only row stays where the list starts.
        const float share = last <= 0 ? 0 : static_cast<float>(target->SiblingIndex()) / static_cast<float>(last);
        _scrollbar->SetHorizontalPosition(WholeRowPosition(*_scrollbar, share));
    }));
    _coroutineScroll.SetOwner(*this);
}

void TopTeamLeagueRulesWindowView::Clear() {
    // The scroll is stopped before its rows are destroyed.
    _coroutineScroll.Kill();
    if (_pool) {
        for (SceneObject* row : _pool->Children()) row->Destroy();
    }
}

void TopTeamLeagueRulesWindowView::OnDisable() {
    // A disabled window must not scroll later on. The rows themselves stay until Clear.
    _coroutineScroll.Kill();
    EventRulesWindowView::OnDisable();
}

void TopTeamLeagueRulesWindowView::Describe(Fields<TopTeamLeagueRulesWindowView>& f) {
    f.Base<EventRulesWindowView>();
    f("pool", &TopTeamLeagueRulesWindowView::_pool).Required();
    f("leagueRow", &TopTeamLeagueRulesWindowView::_leagueRow).Required();
    f("scrollbar", &TopTeamLeagueRulesWindowView::_scrollbar);
    f("textRules", &TopTeamLeagueRulesWindowView::_textRules);
}

void TopTeamLeagueRulesWindowMediator::Mediate() {
    EventRulesWindowMediator::Mediate();
    // Recorded as the tournament's rules, so that the sequences treat both rules windows alike.
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPTEAM_RULES);
    ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::LeagueRules);
    // Done here in addition to UpdateLocales, which skips the list until the window is mediated.
    FillLeagues();
}

// Builds one entry for each league from the lowest to the highest and hands them to the view,
// which replaces its rows. It can be called repeatedly.
void TopTeamLeagueRulesWindowMediator::FillLeagues() {
    const auto& own = _topTeamManager->MyTeamDto();
    std::vector<LeagueEntity> leagues;
    // Both ends are included, so the highest league gets a row too.
    for (int id = TopTeamUtil::MIN_LEAGUE; id <= TopTeamUtil::MAX_LEAGUE; ++id) {
        leagues.push_back({id, _spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(id)),
                           Localize(TopTeamUtil::GetLeagueNameByID(id), LocalesCategory::GameEvents),
                           Localize("TXT_YOUR_LEAGUE", LocalesCategory::GameEvents), own && own->League == id});
    }
    Target()->SetLeagues(leagues);
}

// The rows carry translated names, so a change of language has to rebuild them as well as the
// fixed texts.
void TopTeamLeagueRulesWindowMediator::UpdateLocales() {
    TopTeamLeagueRulesWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_LEAGUE_RULES", LocalesCategory::GameEvents));
    ui::SetTexts(view._explanationTexts, {Localize("TXT_LEAGUE_RULES_1", LocalesCategory::GameEvents),
                                          Localize("TXT_LEAGUE_RULES_2", LocalesCategory::GameEvents),
                                          Localize("TXT_LEAGUE_RULES_3", LocalesCategory::GameEvents)});
    ui::SetText(view._textRules, Localize("TXT_LEAGUE_DOWN_RULES", LocalesCategory::GameEvents));
    ui::SetText(view._continueText, Localize("BTN_CONTINUE"));
    // Before mediation the list is left to Mediate, which fills it itself; this avoids building
    // the rows twice on opening.
    if (IsMediated()) FillLeagues();
}

void TopTeamLeagueRulesWindowMediator::UnMediate() {
    if (Target()) {
        Target()->ContinueClick.RemoveAll(this);
        Target()->ReturnClick.RemoveAll(this);
        // Destroys the rows and stops a scroll that has not run yet, so the next opening starts
        // with an empty pool.
        Target()->Clear();
    }
    EventRulesWindowMediator::UnMediate();
}

// ---- TOPTEAM_LEAGUE_CHANGE ----

void TopTeamLeagueChangeWindowView::SetShineState(bool on) { ui::SetActive(_shineContainer, on); }
void TopTeamLeagueChangeWindowView::ShowAnimation(std::string_view name) {
    // The shield is swapped by an event inside the animation, so without an animator the old
    // shield stays.
    if (_animator) _animator->Play(name);
}
void TopTeamLeagueChangeWindowView::SetArrowsState(bool up, bool down) {
    ui::SetActive(_arrowUp, up);
    ui::SetActive(_arrowDown, down);
}
void TopTeamLeagueChangeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    // No null check is needed here or in OnDisable, since Describe marks the button as required.
    _continueButton->onClick.Add(this, [this] { ContinueClick.Invoke(); });
}
void TopTeamLeagueChangeWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}
void TopTeamLeagueChangeWindowView::Describe(Fields<TopTeamLeagueChangeWindowView>& f) {
    f.Base<GameWindowView>();
    f("congratulateText", &TopTeamLeagueChangeWindowView::_congratulateText);
    f("descriptionText", &TopTeamLeagueChangeWindowView::_descriptionText);
    f("continueText", &TopTeamLeagueChangeWindowView::_continueText);
    f("leagueIcon", &TopTeamLeagueChangeWindowView::_leagueIcon).Required();
    f("arrowUp", &TopTeamLeagueChangeWindowView::_arrowUp);
    f("arrowDown", &TopTeamLeagueChangeWindowView::_arrowDown);
    f("continueButton", &TopTeamLeagueChangeWindowView::_continueButton).Required();
    f("shineContainer", &TopTeamLeagueChangeWindowView::_shineContainer);
    f("animator", &TopTeamLeagueChangeWindowView::_animator);
    // Publishes the method by name, so that an animation can call it; the string must match the
    // one used in the animations.
    f.Method("UpdateNewIcon", &TopTeamLeagueChangeWindowView::UpdateNewIcon);
}

// Missing data counts as a real window, not as a sample.
bool TopTeamLeagueChangeWindowMediator::IsSample() const {
    const auto data = Data();
    return data && data->IsSample;
}
// A sample is shown as a promotion whatever the manager says, and Demoted excludes samples, so a
// sample can never be both.
bool TopTeamLeagueChangeWindowMediator::Promoted() const { return IsSample() || _topTeamManager->HasLeaguePromote(); }
bool TopTeamLeagueChangeWindowMediator::Demoted() const { return !IsSample() && _topTeamManager->HasLeagueDemote(); }

void TopTeamLeagueChangeWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPTEAM_LEAGUE_CHANGE);
    // Chooses both shields before the window has finished showing; ShowEnd and the animation event
    // rely on them.
    UpdateWindow();
    // Demotion is tested first here and applied last in UpdateWindow and UpdateLocales, so the
    // report, the new shield and the texts agree even if the manager were to report both.
    const bool demoted = Demoted();
    const bool promoted = Promoted();
    ReportTopTeamWindow(*_analyticManager, *_topTeamManager,
                        demoted    ? TopTeamLocations::LeagueDown
                        : promoted ? TopTeamLocations::LeagueRise
                                   : TopTeamLocations::LeagueNotChanged);
}

void TopTeamLeagueChangeWindowMediator::UpdateWindow() {
    TopTeamLeagueChangeWindowView& view = *Target();
    view.SetShineState(Promoted());
    const auto& own = _topTeamManager->MyTeamDto();
    // With neither a team nor a sample there is no league to draw. Both icons stay unset, and
    // UpdateLeagueIcon then leaves the view alone.
    if (!own && !IsSample()) return;
    // The team's league is taken as the one before the move: 3 with a promotion shows the shield
    // of 3 and then that of 4, with a demotion that of 2. A sample without a team starts from 3 as
    // well. The clamp applies to the starting league.
    const int league = std::clamp(own ? own->League : 3, TopTeamUtil::MIN_LEAGUE, TopTeamUtil::MAX_LEAGUE);
    _oldLeagueIcon = _spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(league));
    _newLeagueIcon = _oldLeagueIcon;  // An unchanged league keeps its shield.
    if (Promoted()) _newLeagueIcon = _spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(league + 1));
    if (Demoted()) _newLeagueIcon = _spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(league - 1));
    // Only the old shield is shown here; the new one waits in _newLeagueIcon until the animation
    // raises NeedUpdateSprite.
    view._leagueIcon->SetAsyncSprite(_oldLeagueIcon);
}

// Listeners are attached only once the window has been shown, so an earlier press of the continue
// button does not close it. They are attached before the animation starts, so its event for the
// shield finds its handler.
void TopTeamLeagueChangeWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    TopTeamLeagueChangeWindowView& view = *Target();
    // Removing first keeps a repeated ShowEnd from attaching a second time.
    view.ContinueClick.RemoveAll(this);
    view.NeedUpdateSprite.RemoveAll(this);
    view.ContinueClick.Add(this, &TopTeamLeagueChangeWindowMediator::OnContinueClick);
    view.NeedUpdateSprite.Add(this, &TopTeamLeagueChangeWindowMediator::UpdateLeagueIcon);
    // An unchanged league plays neither animation, so its shield is not swapped.
    if (Promoted()) view.ShowAnimation("LevelUP");
    if (Demoted()) view.ShowAnimation("LevelDown");
}

void TopTeamLeagueChangeWindowMediator::UpdateLeagueIcon() {
    // Unset when UpdateWindow returned early for lack of a team.
    if (_newLeagueIcon) Target()->_leagueIcon->SetAsyncSprite(_newLeagueIcon);
}

void TopTeamLeagueChangeWindowMediator::UpdateLocales() {
    TopTeamLeagueChangeWindowView& view = *Target();
    const bool promoted = Promoted();
    const bool demoted = Demoted();
    // The defaults are the texts for staying in the league; a promotion or a demotion replaces all
    // three keys together.
    std::string title = "TITLE_LEAGUE_SAME", description = "TXT_LEAGUE_SAME", greeting = "TXT_CONGRATULATIONS";
    if (promoted) title = "TITLE_LEAGUE_UP", description = "TXT_LEAGUE_UP", greeting = "TXT_CONGRATULATIONS";
    if (demoted) title = "TITLE_LEAGUE_DOWN", description = "TXT_LEAGUE_DOWN", greeting = "TXT_OH_NO";
    view.SetTitleLabel(Localize(title, LocalesCategory::GameEvents));
    ui::SetText(view._descriptionText, Localize(description, LocalesCategory::GameEvents));
    ui::SetText(view._congratulateText, Localize(greeting, LocalesCategory::GameEvents));
    ui::SetText(view._continueText, Localize("BTN_CONTINUE"));
}

void TopTeamLeagueChangeWindowMediator::Close(bool byIconClick) {
    // The continue button and other ways of closing all arrive here, and only the first may
    // complete the sequence. The flag is set before the base call, so a nested Close returns at
    // once.
    if (_isClosed) return;
    _isClosed = true;
    ui::GameWindowMediatorBase::Close(byIconClick);
    if (const auto data = Data()) data->RaiseOnSequenceCompleted();  // Every close goes on to the prize.
}

void TopTeamLeagueChangeWindowMediator::UnMediate() {
    if (Target()) {
        // Matches the two listeners from ShowEnd; removing them is also correct if the window goes
        // before ShowEnd has run.
        Target()->NeedUpdateSprite.RemoveAll(this);
        Target()->ContinueClick.RemoveAll(this);
    }
    ui::GameWindowMediatorBase::UnMediate();
}

}  // namespace hv::events
