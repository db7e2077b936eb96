/*
 * Shows the team tournament's standings in two tabs, the group of teams and the members of the
 * player's own team, with a results and claim panel while a reward is pending. The mediator reads
 * its data through accessors that choose between a sample and the manager, turns it into row
 * entities and hands these to the view, which builds the rows and sends clicks back as events.
 * Mediate fills the window at once or waits for the manager's OnChange; UpdateWindow fills it a
 * single time and only then attaches the click handlers. A failed load shows a hint and closes the
 * window.
 */
#include "events/topteam/TopTeamLeaderboardWindow.hpp"

#include <fmt/format.h>

#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "events/leaderboard/Countdown.hpp"
#include "events/leaderboard/ScrollToRow.hpp"
#include "events/leaderboard/ServerTexts.hpp"
#include "events/topteam/TopTeamWindows.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

using economy::GeneralItemId;
using game::LocalesCategory;
using services::TopTeamLocations;

HV_COMPONENT(TopTeamLeaderBoardTeamRewardItemView);
HV_COMPONENT(TopTeamLeaderBoardTeamView);
HV_COMPONENT(TopTeamLeaderBoardPlayerView);
HV_COMPONENT(TopTeamLeaderboardWindowView);
HV_WINDOW(TopTeamLeaderboardWindowMediator);

namespace {

// An item without a case gives no icon, so the hint shows its count alone.
std::string SpriteCode(GeneralItemId item) {
    switch (item) {
        case GeneralItemId::Eraser: return "<sprite=3>";
        case GeneralItemId::ColorMagnet: return "<sprite=5>";
        case GeneralItemId::LineBooster: return "<sprite=0>";
        case GeneralItemId::BombBooster: return "<sprite=1>";
        case GeneralItemId::ColorBombBooster: return "<sprite=2>";
        case GeneralItemId::InfinityLives: return "<sprite=8>";
        case GeneralItemId::Coin: return "<sprite=7>";
        case GeneralItemId::RollingPin: return "<sprite=6>";
        case GeneralItemId::BoxOfSoda: return "<sprite=4>";
        case GeneralItemId::SingleLife: return "<sprite=8>";
        default: return {};
    }
}

std::string CountText(const economy::RewardPair& pair) {
    switch (pair.id) {
        case GeneralItemId::InfinityLives:
        case GeneralItemId::InfinityLineBooster:
        case GeneralItemId::InfinityBombBooster:
        case GeneralItemId::InfinityColorBombBooster:
            // For the Infinity items the count is a length of time, so it is written as a duration
            // and not in the x5 form.
            return TimeHelper::Format(static_cast<double>(pair.count), false, true, false, false);
        default: return fmt::format("x{}", pair.count);
    }
}

}  // namespace

// Gives which of three prize pictures fits a place: 0 for first, 1 for second, 2 for the other
// places that have a prize, so place 7 gives 2. No prize gives -1, which equals no index in the
// loops that show the pictures.
int GetPrizeIndex(const std::optional<std::vector<economy::RewardPair>>& prize, int place) {
    if (!prize || prize->empty()) return -1;
    return place == 1 ? 0 : place == 2 ? 1 : 2;
}

// Joins the title and, in type of size 50, an icon and a count for each item, so 200 coins end as
// the coin icon and x200. Without a prize the title stands alone.
std::string TopTeamRewardHintText(const std::string& title,
                                  const std::optional<std::vector<economy::RewardPair>>& prize) {
    std::string text = title;
    if (!prize) return text;
    text += "  <size=50> ";
    for (const economy::RewardPair& pair : *prize) text += SpriteCode(pair.id) + CountText(pair) + "  ";
    return text + "</size>";
}

// ---- Rows ----

void TopTeamLeaderBoardTeamRewardItemView::SetActive(bool active) { Object().SetActive(active); }

void TopTeamLeaderBoardTeamRewardItemView::Text(std::string text) { ui::SetText(_text, std::move(text)); }

// The button calls whatever OnClick holds at the time of the click, so the team row can set or
// clear it after this has run. The listener is registered under this object and taken off in
// OnDisable; otherwise a second enabling would make each click count twice.
void TopTeamLeaderBoardTeamRewardItemView::OnEnable() {
    if (_chestView) _chestView->Play("Idle");
    if (_button)
        _button->onClick.Add(this, [this] {
            if (OnClick) OnClick();
        });
}

void TopTeamLeaderBoardTeamRewardItemView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void TopTeamLeaderBoardTeamRewardItemView::Describe(Fields<TopTeamLeaderBoardTeamRewardItemView>& f) {
    f("text", &TopTeamLeaderBoardTeamRewardItemView::_text);
    f("button", &TopTeamLeaderBoardTeamRewardItemView::_button).Required();
    f("chestView", &TopTeamLeaderBoardTeamRewardItemView::_chestView);
}

void TopTeamLeaderBoardTeamView::SetData(const TopTeamTeamLeaderboardEntity& entity) {
    // A team without an id leaves the row as its template has it.
    if (entity.TeamId.empty()) return;
    _place = entity.Position;
    ui::SetText(_scores, std::to_string(entity.Scores));
    if (_name) {
        _name->SetRichText(false);  // Other players' names are never markup.
        _name->SetText(entity.Name);
    }
    ui::SetText(_position, std::to_string(entity.Position));
    if (_icon && entity.Icon) _icon->SetAsyncSprite(entity.Icon);
    if (_bgImage && entity.Back) _bgImage->SetAsyncSprite(entity.Back);
    if (_positionBack) {
        // Only the first three places are given a picture; for the others the whole object is
        // hidden.
        _positionBack->Object().SetActive(entity.PositionBack != nullptr);
        if (entity.PositionBack) _positionBack->SetAsyncSprite(entity.PositionBack);
    }
    for (size_t index = 0; index < _prizes.size(); ++index) {
        if (!_prizes[index]) continue;
        TopTeamLeaderBoardTeamRewardItemView& prize = *_prizes[index];
        // At most one prize shows; an index of -1 matches none and hides them all.
        prize.SetActive(static_cast<int>(index) == entity.PrizeIconIndex);
        prize.Text({});
        prize.OnClick = Callback(this, [this] { OnShowHint.Invoke(_place); });
    }
    ui::SetActive(_upArrow, entity.IsPromote);
    ui::SetActive(_downArrow, entity.IsDemote);
}

// Called before the row is destroyed. It cuts both links, from the prizes to this row and from
// this row to the view.
void TopTeamLeaderBoardTeamView::Clear() {
    OnShowHint.RemoveAll();
    for (const auto& prize : _prizes) {
        if (prize) prize->OnClick = {};
    }
}

void TopTeamLeaderBoardTeamView::Describe(Fields<TopTeamLeaderBoardTeamView>& f) {
    f("scores", &TopTeamLeaderBoardTeamView::_scores).Required();
    f("name", &TopTeamLeaderBoardTeamView::_name).Required();
    f("position", &TopTeamLeaderBoardTeamView::_position).Required();
    f("icon", &TopTeamLeaderBoardTeamView::_icon);
    f("positionBack", &TopTeamLeaderBoardTeamView::_positionBack);
    f("upArrow", &TopTeamLeaderBoardTeamView::_upArrow);
    f("downArrow", &TopTeamLeaderBoardTeamView::_downArrow);
    f("bgImage", &TopTeamLeaderBoardTeamView::_bgImage);
    f("prizes", &TopTeamLeaderBoardTeamView::_prizes);
}

void TopTeamLeaderBoardPlayerView::SetData(const TopTeamPlayerLeaderboardEntity& entity) {
    ui::SetText(_scores, std::to_string(entity.Scores));
    if (_name) {
        _name->SetRichText(false);
        _name->SetText(entity.Name);
    }
    ui::SetText(_position, std::to_string(entity.Position));
    if (_icon && entity.Icon) _icon->SetAsyncSprite(entity.Icon);  // Else the picture that it has stays.
    if (_bgImage && entity.Back) _bgImage->SetAsyncSprite(entity.Back);
}

void TopTeamLeaderBoardPlayerView::Describe(Fields<TopTeamLeaderBoardPlayerView>& f) {
    f("scores", &TopTeamLeaderBoardPlayerView::_scores).Required();
    f("name", &TopTeamLeaderBoardPlayerView::_name).Required();
    f("position", &TopTeamLeaderBoardPlayerView::_position).Required();
    f("icon", &TopTeamLeaderBoardPlayerView::_icon);
    f("bgImage", &TopTeamLeaderBoardPlayerView::_bgImage);
}

// ---- View ----

void TopTeamLeaderboardWindowView::SetTimeAlertEnabled(bool on) {
    if (_timeAlert && _timeAlert->ActiveSelf() != on) _timeAlert->SetActive(on);
}

void TopTeamLeaderboardWindowView::SetCloseButtonShown(bool shown) {
    if (CloseButton()) CloseButton()->Object().SetActive(shown);
}

void TopTeamLeaderboardWindowView::ReleaseAllTeamViews() {
    // A handle may be empty if its row is already gone, and the list is emptied at the end so that
    // no row is released twice.
    for (const auto& view : _teamViews) {
        if (view) {
            view->Clear();
            view->Object().Destroy();
        }
    }
    _teamViews.clear();
}

void TopTeamLeaderboardWindowView::ReleaseAllPlayerViews() {
    for (const auto& view : _playersViews) {
        if (view) view->Destroy();
    }
    _playersViews.clear();
    // The own row went with the others; SetMyTeamData sets this again if the new list has one.
    _playerView = {};
}

// Throws away the old rows and builds new ones in the order given; no sorting takes place here.
void TopTeamLeaderboardWindowView::SetTeamData(const std::vector<TopTeamTeamLeaderboardEntity>& teams) {
    ReleaseAllTeamViews();
    if (!_teamContent || !_teamRow) return;
    for (const TopTeamTeamLeaderboardEntity& team : teams) {
        auto& row = _teamRow.Instantiate<TopTeamLeaderBoardTeamView>(_teamContent.Get());
        row.SetData(team);
        // Rows come and go with every rebuild, so each passes its click on to the view's own
        // event, and the mediator needs to subscribe only once.
        row.OnShowHint.Add(this, [this](int place) { OnRewardItemClick.Invoke(place); });
        _teamViews.emplace_back(row);
    }
}

// Rebuilds the member list as active players, separator, leavers; without leavers the separator is
// hidden. With six active players and two leavers the order is six rows, the separator, two rows.
// The separator outlives rebuilds, so it has to be moved behind the new active rows each time.
void TopTeamLeaderboardWindowView::SetMyTeamData(const std::vector<TopTeamPlayerLeaderboardEntity>& active,
                                                 const std::vector<TopTeamPlayerLeaderboardEntity>& leavers) {
    ReleaseAllPlayerViews();
    if (!_playerContent || !_playerRow) return;
    const auto add = [this](const TopTeamPlayerLeaderboardEntity& player) {
        auto& row = _playerRow.Instantiate<TopTeamLeaderBoardPlayerView>(_playerContent.Get());
        row.SetData(player);
        _playersViews.emplace_back(row.Object());
        if (player.IsOwn) _playerView = Handle<SceneObject>(row.Object());
        return &row.Object();
    };
    for (const auto& player : active) add(player);
    if (_playersSeparator) {
        _playersSeparator->SetActive(!leavers.empty());
        if (!leavers.empty()) _playersSeparator->SetAsLastSibling();
    }
    for (const auto& player : leavers) add(player)->SetAsLastSibling();
    ScrollToOwn();
}

void TopTeamLeaderboardWindowView::ScrollToOwn() {
    // A rebuild within the two seconds would otherwise leave the earlier scroll pending next to
    // the new one. With no own row ScrollToRowLater returns an empty sequence and the list stays
    // put.
    _coroutineScroll.Kill();
    _coroutineScroll = ScrollToRowLater(*this, _scrollRect, _playerContent, _playerView, 2.0f);
}

// Of the two lists one is active and the other is not, and the tab marks follow. It raises no
// event, so Mediate can call it without causing a report.
void TopTeamLeaderboardWindowView::ShowTab(bool tournament) {
    if (_teamScroll) _teamScroll->Object().SetActive(tournament);
    if (_scrollRect) _scrollRect->Object().SetActive(!tournament);
    ui::SetActive(_tournamentTabOn, tournament);
    ui::SetActive(_myTeamTabOn, !tournament);
}

void TopTeamLeaderboardWindowView::Clear() {
    ReleaseAllTeamViews();
    ReleaseAllPlayerViews();
    _coroutineScroll.Kill();
}

// Each listener is registered under this view, which lets OnDisable remove them with one call per
// button. The tabs switch inside the view and the mediator only hears of it afterwards, so they
// work before the window is filled.
void TopTeamLeaderboardWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_claimButton) _claimButton->onClick.Add(this, [this] { ClaimClick.Invoke(); });
    if (_infoButton) _infoButton->onClick.Add(this, [this] { InfoClick.Invoke(); });
    if (_leagueIconButton) _leagueIconButton->onClick.Add(this, [this] { OnLeagueIconClick.Invoke(); });
    if (_tournamentTab)
        _tournamentTab->onClick.Add(this, [this] {
            ShowTab(true);
            OnLeaderboardSwitch.Invoke(true);
        });
    if (_myTeamTab)
        _myTeamTab->onClick.Add(this, [this] {
            ShowTab(false);
            OnMyTeamSwitch.Invoke(true);
        });
}

void TopTeamLeaderboardWindowView::OnDisable() {
    for (const Handle<Button>* button :
         {&_claimButton, &_infoButton, &_leagueIconButton, &_tournamentTab, &_myTeamTab}) {
        if (*button) (*button)->onClick.RemoveAll(this);
    }
    _coroutineScroll.Kill();
    GameWindowView::OnDisable();
}

// The row templates and their containers are the only fields marked required here, since no list
// can be built without them.
void TopTeamLeaderboardWindowView::Describe(Fields<TopTeamLeaderboardWindowView>& f) {
    f.Base<GameWindowView>();
    f("teamRow", &TopTeamLeaderboardWindowView::_teamRow).Required();
    f("playerRow", &TopTeamLeaderboardWindowView::_playerRow).Required();
    f("teamContent", &TopTeamLeaderboardWindowView::_teamContent).Required();
    f("playerContent", &TopTeamLeaderboardWindowView::_playerContent).Required();
    f("teamScroll", &TopTeamLeaderboardWindowView::_teamScroll);
    f("scrollRect", &TopTeamLeaderboardWindowView::_scrollRect);
    f("playersSeparator", &TopTeamLeaderboardWindowView::_playersSeparator);
    f("doNotParicipateText", &TopTeamLeaderboardWindowView::_doNotParicipateText);
    f("timerText", &TopTeamLeaderboardWindowView::_timerText);
    f("timerObject", &TopTeamLeaderboardWindowView::_timerObject);
    f("leagueText", &TopTeamLeaderboardWindowView::_leagueText);
    f("leagueIcon", &TopTeamLeaderboardWindowView::_leagueIcon);
    f("leaguePanel", &TopTeamLeaderboardWindowView::_leaguePanel);
    f("leagueIconButton", &TopTeamLeaderboardWindowView::_leagueIconButton);
    f("infoButton", &TopTeamLeaderboardWindowView::_infoButton);
    f("timeAlert", &TopTeamLeaderboardWindowView::_timeAlert);
    f("resultsPanel", &TopTeamLeaderboardWindowView::_resultsPanel);
    f("resultsText", &TopTeamLeaderboardWindowView::_resultsText);
    f("noRewardText", &TopTeamLeaderboardWindowView::_noRewardText);
    f("winTeamIcon", &TopTeamLeaderboardWindowView::_winTeamIcon);
    f("arrowUp", &TopTeamLeaderboardWindowView::_arrowUp);
    f("arrowDown", &TopTeamLeaderboardWindowView::_arrowDown);
    f("prizes", &TopTeamLeaderboardWindowView::_prizes);
    f("claimPanel", &TopTeamLeaderboardWindowView::_claimPanel);
    f("claimButton", &TopTeamLeaderboardWindowView::_claimButton);
    f("claimText", &TopTeamLeaderboardWindowView::_claimText);
    f("tournamentTab", &TopTeamLeaderboardWindowView::_tournamentTab);
    f("myTeamTab", &TopTeamLeaderboardWindowView::_myTeamTab);
    f("tournamentTabOn", &TopTeamLeaderboardWindowView::_tournamentTabOn);
    f("myTeamTabOn", &TopTeamLeaderboardWindowView::_myTeamTabOn);
    f("tournamentTexts", &TopTeamLeaderboardWindowView::_tournamentTexts);
    f("myTeamTexts", &TopTeamLeaderboardWindowView::_myTeamTexts);
}

// ---- Mediator ----

const std::optional<persistence::TopTeamsDTO>& TopTeamLeaderboardWindowMediator::Teams() const {
    // All reading of the teams goes through here, so the filling code is the same for the sample
    // and for the live event.
    return _isSample ? _sampleTeams : _topTeamManager->TeamsDto();
}
const std::optional<persistence::ClanDTO>& TopTeamLeaderboardWindowMediator::MyTeam() const {
    return _isSample ? _sampleMyTeam : _topTeamManager->MyTeamDto();
}
const std::optional<persistence::TeamDTO>& TopTeamLeaderboardWindowMediator::Players() const {
    return _isSample ? _samplePlayers : _topTeamManager->TeamLeaderboard();
}
std::optional<std::vector<economy::RewardPair>> TopTeamLeaderboardWindowMediator::PrizeOf(int place) const {
    if (!_isSample) return _topTeamManager->PositionPrize(place);
    // Sample prizes fall by 20 coins a place: 200 for first, 20 for tenth, and none from place 11
    // on, so rows without a prize are seen too.
    if (place < 1 || place > 10) return std::nullopt;
    return std::vector<economy::RewardPair>{{GeneralItemId::Coin, 220 - place * 20}};
}
shell::AsyncSpritePtr TopTeamLeaderboardWindowMediator::Badge(int icon) const {
    // The badge that the team chose, as the team window shows it.
    return _clanManager->GetClanIconAsync(icon);
}

// In the sample this is a constant, so the countdown stands still and never closes the window.
int64_t TopTeamLeaderboardWindowMediator::TimeLeft() const { return WindowSecondsLeft(*_topTeamManager, _isSample); }

void TopTeamLeaderboardWindowMediator::MakeSample() {
    static constexpr const char* Teams[] = {"Wolves",   "Harbour Owls", "Red Kites", "Night Foxes", "Tea Club",
                                            "Lanterns", "Compass Rose", "Nomads",    "Paper Boats", "Summit",
                                            "Caravan",  "Blue Sails",   "Atlas",     "Orchard",     "Meridian"};
    static constexpr const char* Members[] = {"Mara", "Tobias", "Lin", "Sofía", "Kenji", "Ada", "Omar", "Nell"};
    persistence::TopTeamsDTO teams{3, 3, std::nullopt, 4242, std::vector<persistence::ClanDTO>()};
    for (int index = 0; index < 15; ++index) {
        teams.Clans->push_back(
            {std::to_string(index + 1), Teams[index], index % 12, 3, index + 1, 180 - index * 11, index == 3, 0});
    }
    // Has to come before the move on the next line, which takes the list away. Index 3 is the team
    // marked as own: place 4 with 180 - 3 * 11 = 147 points.
    _sampleMyTeam = (*teams.Clans)[3];
    _sampleTeams = std::move(teams);
    persistence::TeamDTO players{3, 4242, std::vector<persistence::TopTeamPlayerDTO>()};
    // Six members score 40 down to 10 in steps of 6, the third of them being the player; the last
    // two are leavers, so the separator shows.
    for (int index = 0; index < 8; ++index) {
        players.Players->push_back({"p" + std::to_string(index), Members[index], index + 1,
                                    index < 6 ? 40 - index * 6 : 0, index == 2, index >= 6 ? 1 : 0});
    }
    _samplePlayers = std::move(players);
}

void TopTeamLeaderboardWindowMediator::Mediate() {
    if (const auto data = Data(); data && data->IsSample) {
        _isSample = true;
        MakeSample();
    }
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::TOPTEAM_LEADERBOARD);
    // While a reward is pending the close button is hidden, which leaves the claim button as the
    // way out once the window is filled.
    Target()->SetCloseButtonShown(!_topTeamManager->IsPendingEventRewards());
    Target()->ShowTab(true);
    // With all three parts at hand the window is filled at once. Otherwise it listens before it
    // asks, so that no change is missed, and shows the alert while it waits.
    if (Teams() && MyTeam() && Players()) {
        UpdateWindow();
    } else {
        _topTeamManager->OnChange.Add(this, &TopTeamLeaderboardWindowMediator::UpdateWindow);
        _topTeamManager->TryGetLeaderboards();
        Target()->SetTimeAlertEnabled(true);
    }
    // Opening the window after the end counts as having seen the results, whether or not the data
    // has arrived. Sample windows leave the manager's flag alone.
    if (!_isSample && TimeLeft() <= 0) _topTeamManager->HasSeenResults = true;
}

// Runs on each OnChange until the window is filled, has failed or is closed. It looks first for a
// failure, then for parts still on their way, and only with teams, own team and players all
// present does it fill the window.
void TopTeamLeaderboardWindowMediator::UpdateWindow() {
    if (_isFilled || _isFailed || _isClosed) return;
    const ITopTeamManager& manager = *_topTeamManager;
    const auto& teams = Teams();
    // An answer with no list or an empty one is a failure; no answer at all may only mean waiting.
    if (teams && (!teams->Clans || teams->Clans->empty())) return ShowFailure();
    // A missing part is a failure only once the manager says that its request was answered. The
    // sample does not depend on requests, so the check does not apply to it.
    if (!_isSample) {
        const bool groupFailed = manager.IsRecievedTeamLeaderboard() && (!teams || !MyTeam());
        const bool membersFailed = manager.IsReceivedTeamMembers() && !Players();
        if (groupFailed || membersFailed) return ShowFailure();
    }
    const auto& players = Players();
    if (!teams || !teams->Clans || !MyTeam() || !players) return;

    // Set before any filling, so that a change raised along the way cannot fill the window and
    // subscribe twice.
    _isFilled = true;
    TopTeamLeaderboardWindowView& view = *Target();
    view.SetTimeAlertEnabled(false);
    _topTeamManager->OnChange.RemoveAll(this);
    ReportTopTeamWindow(
        *_analyticManager, manager,
        manager.IsPendingEventRewards() ? TopTeamLocations::TopTeamFinish : TopTeamLocations::TopTeamLeaderboard);
    _socialService->AvatarLoadComplete.Add(this, &TopTeamLeaderboardWindowMediator::OnAvatarLoadedCallback);
    // Attached only now, so clicks that come before the window is filled have no effect in the
    // mediator.
    view.ClaimClick.Add(this, &TopTeamLeaderboardWindowMediator::OnClaimClick);
    view.InfoClick.Add(this, &TopTeamLeaderboardWindowMediator::OnInfoClick);
    view.OnLeagueIconClick.Add(this, &TopTeamLeaderboardWindowMediator::OnLeaderBoardClick);
    view.OnRewardItemClick.Add(this, &TopTeamLeaderboardWindowMediator::ShowHint);
    view.OnLeaderboardSwitch.Add(this, &TopTeamLeaderboardWindowMediator::OnLeaderboardTabSwitch);
    view.OnMyTeamSwitch.Add(this, &TopTeamLeaderboardWindowMediator::OnTeamTabSwitch);
    SetTournamentData(*teams, *teams->Clans);
    SetMyTeamData(*players);
    UpdateLocales();
    InitTimer();
    InitResultsPanel();
}

void TopTeamLeaderboardWindowMediator::OnClaimClick() {
    CloseThen(Callback());
    if (const auto data = Data()) data->RaiseOnSequenceCompleted();
}

void TopTeamLeaderboardWindowMediator::OnInfoClick() {
    const auto data = Data();
    // The conditional makes a copy of the callback that lives until CloseThen returns, so closing
    // the window cannot take it away before it runs. Without data the window just closes.
    CloseThen(data ? data->InfoClick : Callback());
}

void TopTeamLeaderboardWindowMediator::OnLeaderBoardClick() {
    const auto data = Data();
    CloseThen(data ? data->LeaderboardLeagueClick : Callback());
}

// The view has already changed tabs; this only reports it. While a reward is pending, switching is
// not reported, as UpdateWindow has reported the window as the finish screen.
void TopTeamLeaderboardWindowMediator::OnLeaderboardTabSwitch(bool on) {
    if (on && !_topTeamManager->IsPendingEventRewards())
        ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamLeaderboard);
}

void TopTeamLeaderboardWindowMediator::OnTeamTabSwitch(bool on) {
    if (on && !_topTeamManager->IsPendingEventRewards())
        ReportTopTeamWindow(*_analyticManager, *_topTeamManager, TopTeamLocations::TopTeamLeaderboard_MyClub);
}

void TopTeamLeaderboardWindowMediator::ShowFailure() {
    _isFailed = true;
    _topTeamManager->OnChange.RemoveAll(this);
    Target()->SetTimeAlertEnabled(false);
    if (_hintManager->IsBusy()) return CloseByIconClick();  // The hint would be dropped and never hide.
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Message;
    hint.position = tutorials::PopupPosition::Center;
    hint.messageKey = "TITLE_FAILED_GENERAL";
    hint.localeCategory = LocalesCategory::UI;
    // Shorter than the 3.2 seconds of the fallback below, so a hint that shows normally closes the
    // window first.
    hint.showTime = 3;
    hint.OnHide = Callback(this, [this] { CloseByIconClick(); });
    _hintManager->Notify(hint);
    // A hint whose template fails to load never hides either: the window closes on its own then.
    _failureClose =
        Tweens::NewSequence().AppendInterval(3.2f).AppendCallback(Callback(this, [this] { CloseByIconClick(); }));
    _failureClose.SetOwner(*this);
}

void TopTeamLeaderboardWindowMediator::SetTournamentData(const persistence::TopTeamsDTO& teams,
                                                         const std::vector<persistence::ClanDTO>& clans) {
    const ITopTeamManager& manager = *_topTeamManager;
    _teamData.clear();
    for (const persistence::ClanDTO& clan : clans) {
        TopTeamTeamLeaderboardEntity entity;
        entity.TeamId = clan.ClanId;
        entity.Scores = clan.ItemsCount;
        entity.Name = PlainText(clan.ClanName);
        entity.Position = clan.Position;
        entity.Icon = Badge(clan.Icon);
        // The other places keep a null picture, by which the row knows to hide the background of
        // the place.
        if (clan.Position >= 1 && clan.Position <= 3)
            entity.PositionBack = _spriteManager->GetSprite(clan.Position == 1   ? "PLACE_GOLD"
                                                            : clan.Position == 2 ? "PLACE_SILVER"
                                                                                 : "PLACE_BRONZE");
        entity.Back = _spriteManager->GetSprite(clan.IsOwn ? "TOURNAMENT_TEAM_GOLD_BG" : "TOURNAMENT_TEAM_BLUE_BG");
        entity.PrizeIconIndex = GetPrizeIndex(PrizeOf(clan.Position), clan.Position);
        // A count of 3 marks places 1 to 3; without a count no team is promoted.
        entity.IsPromote = teams.NumClansLeagueUp && *teams.NumClansLeagueUp >= clan.Position;
        // Counted from the league's full size, not from the teams present: with a size of 15 and 3
        // going down, places 13 to 15 are marked, and a group of 12 has none.
        entity.IsDemote =
            teams.NumClansLeagueDown && clan.Position > manager.MaxLeagueSize() - *teams.NumClansLeagueDown;
        _teamData.push_back(std::move(entity));
    }
    Target()->SetTeamData(_teamData);
}

// Splits the members into active players and leavers and numbers them in one run, active first.
// The order within each group is the one received; with six active players the leavers start at
// place 7. Pictures are not set here but arrive through OnAvatarLoadedCallback.
void TopTeamLeaderboardWindowMediator::SetMyTeamData(const persistence::TeamDTO& team) {
    _activePlayersData.clear();
    _inactivePlayersData.clear();
    for (const persistence::TopTeamPlayerDTO& player :
         team.Players.value_or(std::vector<persistence::TopTeamPlayerDTO>())) {
        TopTeamPlayerLeaderboardEntity entity;
        entity.FbID = player.Id;
        entity.Name = DisplayName(player.Name);
        entity.IsOwn = player.IsOwn;
        entity.Back = _spriteManager->GetSprite(player.IsOwn ? "TOURNAMENT_TEAM_GOLD_BG" : "TOURNAMENT_TEAM_BLUE_BG");
        // A leaver's points are shown as 0, whatever was received.
        entity.Scores = player.IsLeaver != 0 ? 0 : player.ItemsCount;
        (player.IsLeaver != 0 ? _inactivePlayersData : _activePlayersData).push_back(std::move(entity));
    }
    int place = 1;
    for (auto& player : _activePlayersData) player.Position = place++;
    for (auto& player : _inactivePlayersData) player.Position = place++;
    Target()->SetMyTeamData(_activePlayersData, _inactivePlayersData);
}

void TopTeamLeaderboardWindowMediator::OnAvatarLoadedCallback(const std::string& sprite, const std::string& id) {
    if (sprite.empty()) return;
    const shell::AsyncSpritePtr icon = _spriteManager->GetSprite(sprite);
    const bool active = SetAvatar(_activePlayersData, id, icon);
    // Both lists have to be updated, so the second call stands left of the ||; the other way round
    // a hit among the active players would skip it. A hit rebuilds all member rows, which also
    // restarts the delayed scroll.
    if (SetAvatar(_inactivePlayersData, id, icon) || active)
        Target()->SetMyTeamData(_activePlayersData, _inactivePlayersData);
}

void TopTeamLeaderboardWindowMediator::InitTimer() {
    TopTeamLeaderboardWindowView& view = *Target();
    // After the end no tick listener is added, so the window stays open to show the results.
    if (TimeLeft() <= 0) {
        ui::SetActive(view._timerObject, false);
        return;
    }
    ui::SetText(view._timerText, CountdownText(TimeLeft()));
    ui::SetActive(view._timerObject, true);
    _timer->ONE_SECOND_TICK.Add(this, &TopTeamLeaderboardWindowMediator::OnTimerUpdateCallback);
}

// Closes the window when the event ends while it is open. The text is written first, and negative
// seconds show as zero.
void TopTeamLeaderboardWindowMediator::OnTimerUpdateCallback() {
    ui::SetText(Target()->_timerText, CountdownText(TimeLeft()));
    if (TimeLeft() <= 0) CloseByIconClick();
}

int TopTeamLeaderboardWindowMediator::MyPrizeIndex() const {
    const auto& own = MyTeam();
    return own ? GetPrizeIndex(PrizeOf(own->Position), own->Position) : -1;
}

// Switches between the two faces of the window: with a reward pending the claim and results panels
// show, and the info button and the league panel are hidden.
void TopTeamLeaderboardWindowMediator::InitResultsPanel() {
    TopTeamLeaderboardWindowView& view = *Target();
    const bool pending = _topTeamManager->IsPendingEventRewards();
    ui::SetActive(view._claimPanel, pending);
    SceneObject* claim = view._claimPanel.Get();
    if (view._teamScroll) view._teamListOverClaim.Fit(&view._teamScroll->Object(), claim, pending);
    if (view._scrollRect) view._playerListOverClaim.Fit(&view._scrollRect->Object(), claim, pending);
    ui::SetActive(view._resultsPanel, pending);
    if (view._infoButton) view._infoButton->Object().SetActive(!pending);
    ui::SetActive(view._leaguePanel, !pending);
    const auto& own = MyTeam();
    const auto& teams = Teams();
    if (view._winTeamIcon && own) view._winTeamIcon->SetAsyncSprite(Badge(own->Icon));
    // Place 0 stands for an unknown team; both arrows test own as well, since 0 would pass the
    // check for the first places.
    const int place = own ? own->Position : 0;
    ui::SetActive(view._arrowUp, own && place < 4);
    ui::SetActive(view._arrowDown, own && teams && teams->NumClansLeagueDown &&
                                       place > _topTeamManager->MaxLeagueSize() - *teams->NumClansLeagueDown);
    const int prize = MyPrizeIndex();
    for (size_t index = 0; index < view._prizes.size(); ++index)
        ui::SetActive(view._prizes[index], static_cast<int>(index) == prize);
}

void TopTeamLeaderboardWindowMediator::UpdateLocales() {
    TopTeamLeaderboardWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_TEAM_TOURNAMENT", LocalesCategory::GameEvents));
    for (const auto& label : view._tournamentTexts)
        ui::SetText(label, Localize("TXT_ TOURNAMENT", LocalesCategory::GameEvents));
    for (const auto& label : view._myTeamTexts)
        ui::SetText(label, Localize("TXT_MY_TEAM", LocalesCategory::GameEvents));
    ui::SetText(view._doNotParicipateText, Localize("TXT_NOT_PARTICIPATE", LocalesCategory::GameEvents));
    ui::SetText(view._claimText, Localize(_topTeamManager->IsPendingEventRewards() ? "BTN_CLAIM" : "BTN_CONTINUE"));
    ui::SetText(view._resultsText, Localize("TXT_RESULTS", LocalesCategory::GameEvents));
    if (const auto& own = MyTeam()) {
        ui::SetText(view._leagueText,
                    Localize(TopTeamUtil::GetLeagueTextByID(own->League), LocalesCategory::GameEvents));
        if (view._leagueIcon)
            view._leagueIcon->SetAsyncSprite(_spriteManager->GetSprite(TopTeamUtil::GetLeagueIconByID(own->League)));
        // Written in both cases, so that a text left in the label does not show beside a prize.
        ui::SetText(view._noRewardText,
                    MyPrizeIndex() < 0 ? Localize("TXT_NO_REWARD", LocalesCategory::GameEvents) : "");
    }
}

void TopTeamLeaderboardWindowMediator::ShowHint(int place) {
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    // The finished text, not a key, goes into messageKey, since it is put together from the title
    // and the prize of the place clicked.
    hint.messageKey = TopTeamRewardHintText(Localize("TXT_TEAM_TOURNAMENT_REWARDS"), PrizeOf(place));
    hint.localeCategory = LocalesCategory::GameEvents;
    _hintManager->Notify(hint);
}

// Closes the window once and then runs the callback. The flag goes up before Close, so a second
// click, or a call made from within Close, ends at the first line, and UpdateWindow ignores a late
// change.
void TopTeamLeaderboardWindowMediator::CloseThen(const Callback& then) {
    if (_isClosed) return;
    _isClosed = true;
    ui::GameWindowMediatorBase::Close(false);
    if (then) then();
}

// Undoes what Mediate, UpdateWindow and ShowFailure set up, whichever of them ran; after a failed
// load the click listeners were never added and there is nothing to remove. The base class goes
// last, after the view and the services have lost their links to this object.
void TopTeamLeaderboardWindowMediator::UnMediate() {
    // Otherwise the delayed close could still run on a window already taken down.
    _failureClose.Kill();
    if (Target()) {
        TopTeamLeaderboardWindowView& view = *Target();
        view.OnLeaderboardSwitch.RemoveAll(this);
        view.OnMyTeamSwitch.RemoveAll(this);
        view.ClaimClick.RemoveAll(this);
        view.InfoClick.RemoveAll(this);
        view.OnLeagueIconClick.RemoveAll(this);
        view.OnRewardItemClick.RemoveAll(this);
        view.Clear();
    }
    _topTeamManager->OnChange.RemoveAll(this);
    _socialService->AvatarLoadComplete.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    _hintManager->HideNotification();
    ui::GameWindowMediatorBase::UnMediate();
}

}  // namespace hv::events
