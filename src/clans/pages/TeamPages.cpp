/*
 * Decides what the team window's pages show and do, leaving the drawing to views that hand in
 * callbacks or an interface. Pages read the player and the connection from the CSClanManager hub,
 * send a request, and turn the answer into view data such as ClanDetailView or TopRow. Answers may
 * come late, so callbacks fetch the hub again and test their handles instead of relying on what
 * held when the request left. The create-or-edit form works on a team object it shares with the
 * hub's cached draft, and hands it to a command when the player confirms.
 */
#include "clans/pages/TeamPages.hpp"

#include <algorithm>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanStoredSettings.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {

namespace {

/// Whether the next showing of the team tab is its spinner alone.
PerRun<bool> showTimeAlert;

// The largest 32-bit signed integer, sent as the level of a search by name so that no team's
// required level lies above it.
constexpr int SEARCH_ALL_LEVELS = 2147483647;
constexpr std::size_t MIN_SEARCH = 3;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The team tab

void TeamTab::SetShowTimeAlert(bool show) { *showTimeAlert = show; }

// The checks run from the most general obstacle to the least: a spinner asked for in advance, a
// locked feature, no connection, a player not yet known. Past them all, the server is asked which
// team the player is in, and its answer picks chat or list.
void TeamTab::OnShow(Handle<ITeamTabView> tab) {
    ITeamTabView* view = tab.Get();
    if (!view) return;
    // Reading the flag also resets it, so SetShowTimeAlert(true) holds for one showing and the
    // next goes through the checks below.
    if (std::exchange(*showTimeAlert, false)) {
        view->ShowTimeAlert();
        return;
    }
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (!hub->ClanSystemStart()) {
        view->ShowInfo();
        return;
    }
    if (!hub->Requests().HasConnection()) {
        if (auto* window = ClanSystemPopup::Instance()) window->ShowNoConnection();
        return;
    }
    view->ShowTimeAlert();
    // The window's registration shows the tab again once the player is known.
    if (!hub->Team().IsPlayerInit() || !hub->Team().Player()) return;
    // The answer may come after the tab has gone.
    hub->Requests().RequestGetPlayerInfo(
        [tab](const ModelPtr& model) {
            CSClanManager* hub = CSClanManager::Instance();
            const auto player = std::dynamic_pointer_cast<CSPlayerModel>(model);
            // The hub or its player may have changed while the request was under way, so both are
            // looked up again here.
            if (!hub || !player || !hub->Team().Player()) return;
            // Stored before the view is tested: the team id is kept up to date even when the tab
            // has closed in the meantime.
            hub->Team().Player()->ClanId = player->ClanId;
            ITeamTabView* shown = tab.Get();
            if (!shown) return;
            if (hub->Team().Player()->IsPlayerInClan()) {
                shown->SetCaption("TXT_YOUR_TEAM");
                shown->ShowChat();
            } else {
                // Asked in this branch alone, so a player who is in a team gets no word of having
                // lost one.
                if (hub->Team().TakeTeamLost())
                    hub->ShowHintMessage(texts::Localize("TXT_NO_LONGER_IN_TEAM", game::LocalesCategory::Teams));
                shown->SetCaption("TXT_TEAMS");
                ShowRndClanList(tab);
            }
        },
        {}, hub->Team().Player());
}

// Asks for teams within the player's level and passes them to the view. ClanListPage::Filter is
// the later step that drops closed teams and sorts the rest.
void TeamTab::ShowRndClanList(Handle<ITeamTabView> view) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    ClanRequests::SearchParams params;
    params.languageType = hub->CurrentLanguage();
    params.openCloseType = 1;
    params.necessaryLevel = hub->GamePlayer().CurrentPlayerDay();
    params.sortType = 1;
    params.showFilledClans = false;
    hub->Requests().RequestSearchClans(
        [view](const ModelPtr& model) {
            const auto list = std::dynamic_pointer_cast<CSClanListModel>(model);
            if (!list || !view) return;
            std::vector<ClanPtr> open;
            // The request already asks for no filled teams, but full ones are dropped here as
            // well, so the view gets none whatever the answer holds. They go into a new list,
            // which leaves the answer's own list as it was.
            std::ranges::copy_if(list->List, std::back_inserter(open),
                                 [](const ClanPtr& c) { return !c->IsFullSize(); });
            view->ShowCreateOrJoin(std::make_shared<CSClanListModel>(std::move(open)));
        },
        [](const CSResponseError& error) {
            if (CSClanManager* hub = CSClanManager::Instance()) hub->Requests().LogError(error.Message);
        },
        params);
}

// ---------------------------------------------------------------------------------------------------------------
// A team's page

ClanDetailView BuildClanDetail(CSClanManager& hub, const ClanPtr& clan, int starsCache,
                               const std::string& gameNickname) {
    // Works out the player's part in the team first, since the caption, the buttons and the rights
    // on each row follow from it.
    ClanDetailView view;
    // Puts back the star count from before the request, because the answer was written into this
    // same team object.
    clan->SetStarCount(starsCache);
    const PlayerPtr& own = hub.Team().Player();
    bool isMember = false;
    bool isLeader = false;
    auto& players = clan->PlayerList;
    if (own && players) {
        for (const PlayerPtr& member : *players) {
            // Membership is read from the member list by player id, not from the player's own
            // ClanId. Without a known player or a list, both flags stay false and the page offers
            // Join.
            if (member->PlayerId != own->PlayerId) continue;
            isMember = true;
            isLeader = member->IsOwner;
        }
    }
    // Must come before view.language is read below, so that the view gets the language as this
    // check leaves it.
    if (isLeader) hub.CheckClanLanguage(clan);

    view.name = clan->Name;
    view.description = clan->Description;
    view.members = clan->MembersToString();
    view.stars = texts::HiddenItemToString(clan->Stars);
    view.necessaryLevel = texts::NumberToString(clan->NecessaryLevel);
    view.typeKey = clan->TypeToString();
    // Keeps the index within the nine badges: 12 becomes 8 and -1 becomes 0.
    view.icon = std::clamp(clan->Icon, 0, 8);
    view.language = clan->Language;
    view.captionKey = isMember ? "TXT_YOUR_TEAM" : "TXT_TEAM_INFO";
    view.buttons = isLeader ? ClanDetailView::Buttons::Leader
                            : (isMember ? ClanDetailView::Buttons::Leave : ClanDetailView::Buttons::Join);
    hub.Analytics().WindowOpen(isMember ? "YourTeam" : "TeamInfo");

    // A team without a member list still gets its header and buttons, with no rows.
    if (!players) return view;
    // Sorts the team's own list in place, so other holders of this team see the new order too. The
    // row numbers below depend on it.
    std::ranges::sort(*players,
                      [](const PlayerPtr& a, const PlayerPtr& b) { return CSPlayerModel::SortByDaysNames(*a, *b); });
    const bool isYourClan = own && clan->ClanId == own->ClanId;
    int index = 1;
    for (const PlayerPtr& member : *players) {
        ClanDetailRow row;
        row.index = index++;
        row.player = member;
        row.isYourPlayer = member->IsEquals(own.get());
        // A leader can remove the others but not himself. The own row still has removeEnabled set,
        // so an ordinary member has it on one row and a leader on all.
        row.isKickable = isLeader && !row.isYourPlayer;
        row.removeEnabled = row.isKickable || row.isYourPlayer;
        // The own row prefers the game's current nickname to the name the server holds, and falls
        // back to the latter when the nickname is empty.
        row.name = row.isYourPlayer && !gameNickname.empty() ? gameNickname : member->NameToString();
        row.showHelps = isYourClan;
        // Within the own team the number counts helps; for another team it shows stars. showHelps
        // tells the view which of the two it got.
        row.count = isYourClan ? std::to_string(member->Helps) : texts::NumberToString(member->Stars);
        row.isLeader = member->IsOwner;
        row.level = member->CurrentOpenLevelForUI(hub.GamePlayer().MaxLevelInGame());
        view.rows.push_back(std::move(row));
    }
    return view;
}

// Shows nothing until the answer comes. The callback holds its own copies of the team pointer and
// the star count rather than the page, so an answer that arrives after the page has moved to
// another team still describes the team it was asked for.
void ClanDetailPage::OnShow(const ModelPtr& model, std::function<void(const ClanDetailView&)> onDetail) {
    _clan = std::dynamic_pointer_cast<CSClanModel>(model);
    CSClanManager* hub = CSClanManager::Instance();
    if (!_clan || !hub) return;
    _starsCache = _clan->Stars;
    const ClanPtr clan = _clan;
    const int stars = _starsCache;
    hub->Requests().RequestClanDetail(
        [clan, stars, onDetail = std::move(onDetail)](const ModelPtr&) {
            CSClanManager* hub = CSClanManager::Instance();
            if (!hub) return;
            // The server has filled the page's team in place.
            const ClanDetailView view = BuildClanDetail(*hub, clan, stars, hub->GamePlayer().GameNickname());
            if (onDetail) onDetail(view);
        },
        ClanSystemPopup::TellTestersWhyItFailed(), clan);
}

// ---------------------------------------------------------------------------------------------------------------
// Creating or editing a team

bool CreateOrEditClanForm::OnShow(const ModelPtr& model, const std::function<void()>& fill) {
    const auto clan = std::dynamic_pointer_cast<CSClanModel>(model);
    if (!clan) return false;
    _clan = clan;
    _isCreate = clan->IsDefault();
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return true;
    if (hub->Team().IsPlayerInit() || (hub->Team().Player() && !hub->Team().Player()->IsNameEmpty())) {
        if (fill) fill();
        return true;
    }
    if (hub->Requests().HasConnection()) CSCommandCheckRegistrationInClanSystem(fill).Execute();
    return true;
}

// Sets the texts and the button state from the team. In creation, the first visit puts the new
// team into the hub's cache and later visits take it back, so a half-made team outlives the page.
void CreateOrEditClanForm::FillContent() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clan) return;
    if (_isCreate) {
        if (hub->CachedNewClan()) {
            // Replaces the team OnShow was given. From here on, edits go into the cached draft.
            _clan = hub->CachedNewClan();
            NameText = _clan->Name;
            DescriptionText = _clan->Description;
            _clan->SetIcon(_clan->Icon);
            _state = ButtonStateFor(NameText);
        } else {
            hub->SetCachedNewClan(_clan);
            NameText.clear();
            DescriptionText.clear();
            _state = PanelState::CreateDisabled;
        }
        hub->Analytics().WindowOpen("CreateTeam");
    } else {
        NameText = _clan->Name;
        DescriptionText = _clan->Description;
        _state = PanelState::Save;
        hub->Analytics().WindowOpen("EditTeam");
    }
}

// A name that a cut to one UTF-16 unit below the minimum leaves unchanged is too short. If the
// minimum were 4, "abc" would survive a cut to 3 and disable creation, while "abcd" would lose a
// letter and enable it.
CreateOrEditClanForm::PanelState CreateOrEditClanForm::ButtonStateFor(std::string_view name) {
    return CutUtf16(name, CSClanManager::MIN_SIZE_CLAN_NAME - 1) == name ? PanelState::CreateDisabled
                                                                         : PanelState::CreateEnable;
}

// Returns the key of the hint to show, or an empty string when there is nothing to tell. A refused
// name empties the field's text but is not written to the team, which keeps its last accepted
// name.
std::string CreateOrEditClanForm::OnEndEditClanName(const std::string& text) {
    NameText = text;
    if (text.empty()) return {};
    if (CutUtf16(text, CSClanManager::MIN_SIZE_CLAN_NAME - 1) == text) {
        NameText.clear();
        if (_isCreate) _state = PanelState::CreateDisabled;
        return "TXT_SHORT_NAME";
    }
    return OnChangedClanName(text);
}

std::string CreateOrEditClanForm::OnChangedClanName(const std::string& typed) {
    // Hidden characters go first, so that the word filter and the length test judge the text that
    // will be kept.
    const std::string text = DropHiddenControls(typed);
    NameText = text;
    const CSClanManager* hub = CSClanManager::Instance();
    if (!WordFilter::BuiltIn().IsGoodWord(text, hub ? hub->Requests().SenderLanguage() : std::string())) {
        NameText.clear();
        if (_isCreate) _state = PanelState::CreateDisabled;
        return "TXT_INCORRECT_NAME";
    }
    const std::string trimmed(Trim(text));
    // Length is judged without the outer spaces, so a short word padded with blanks passes the
    // test in OnEndEditClanName but still leaves the create button disabled. An edited team stays
    // in the Save state.
    if (_isCreate) _state = ButtonStateFor(trimmed);
    if (_clan) _clan->Name = trimmed;
    return {};
}

void CreateOrEditClanForm::OnChangedClanDescription(const std::string& text) {
    DescriptionText = text;
    if (_clan) _clan->Description = text;
}

void CreateOrEditClanForm::OnClickBadgeIcon(int index) {
    // -1 stands for no badge chosen and leaves the current one.
    if (index == -1 || !_clan) return;
    _clan->SetIcon(index);
}

// Changes the team object alone; the server hears of it when OnClick leads to a create or edit
// command.
void CreateOrEditClanForm::OnClickChangeClanType() {
    if (!_clan) return;
    _clan->Type = _clan->IsOpen() ? OpenType::Closed : OpenType::Open;
}

void CreateOrEditClanForm::OnClickChangeNecessaryLevel(bool raise) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clan) return;
    const int level = _clan->NecessaryLevel;
    const int player = hub->GamePlayer().CurrentPlayerDay();
    if (raise) {
        // Steps to the next multiple of ten: 15 and 10 both give 20. The result must lie below the
        // player's own level, so at level 30 a team can go up to 20, and at 31 up to 30.
        const int candidate = (level + 10) / 10 * 10;
        if (candidate < player) _clan->SetNecessaryLevel(candidate, player);
    } else {
        // Integer division drops the remainder towards zero: 20 gives 10, while 15 and 5 both give
        // 0. From 0 it gives -10, which is handed on to SetNecessaryLevel as it is.
        _clan->SetNecessaryLevel((level - 10) / 10 * 10, player);
    }
}

void CreateOrEditClanForm::OnClick() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    switch (_state) {
        case PanelState::CreateEnable:
            // Creation costs coins, so it goes on from the coin check's callback and not directly.
            hub->LivesAndCoins().CheckCoinsForClanCreation([this] { OnClickCreate(); });
            break;
        case PanelState::CreateDisabled:
            hub->ShowHintMessage(texts::Localize("TXT_SHORT_NAME", game::LocalesCategory::Teams));
            break;
        case PanelState::Save: OnClickSave(); break;
    }
}

void CreateOrEditClanForm::OnClickCreate() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clan) return;
    _clan->Language = hub->CurrentLanguage();
    // Noted before the name check, so that a creation held up by the page asking for a name can
    // still be taken up again.
    PendingNameAction::Set(_clan, PendingNameAction::WindowState::CreateClan);
    CSCommandCheckPlayerName([clan = _clan] {
        // The draft is dropped when the name check calls back, not before, so a player who stops
        // at the name keeps it. The callback holds the team itself and does not need the form.
        if (CSClanManager* hub = CSClanManager::Instance()) hub->ClearCachedNewClan();
        CSCommandCreateClan(clan).Execute();
    }).Execute();
}

void CreateOrEditClanForm::OnClickSave() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !_clan) return;
    _clan->Language = hub->CurrentLanguage();
    CSCommandEditClan(_clan, true, true).Execute();
}

// ---------------------------------------------------------------------------------------------------------------
// The list of teams to join

std::vector<ClanPtr> ClanListPage::Filter(const CSClanListModel& list, bool isSearchResult, int playerDay) {
    std::vector<ClanPtr> shown;
    for (const ClanPtr& clan : list.List) {
        if (!isSearchResult && (clan->NecessaryLevel > playerDay || clan->IsClosed())) continue;
        shown.push_back(clan);
    }
    std::ranges::sort(shown, [](const ClanPtr& a, const ClanPtr& b) { return CSClanModel::SortByStarsNames(*a, *b); });
    return shown;
}

// Returns true once the request has been sent, not when teams were found; those come later through
// onList.
bool ClanListPage::OnClickSearchClan(const std::string& text,
                                     std::function<void(const std::shared_ptr<CSClanListModel>&)> onList) {
    _isSearchResult = true;
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return false;
    if (unicode::Length(text) < MIN_SEARCH) {
        hub->ShowHintMessage(texts::Localize("TXT_SEARCH_NOT_ENOUGH_CHARACTERS", game::LocalesCategory::Teams));
        return false;
    }
    ClanRequests::SearchParams params;
    params.searchKey = text;
    params.necessaryLevel = SEARCH_ALL_LEVELS;
    hub->Requests().RequestSearchClans(
        [onList = std::move(onList)](const ModelPtr& model) {
            if (const auto list = std::dynamic_pointer_cast<CSClanListModel>(model); list && onList) onList(list);
        },
        {}, params);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Rankings

std::vector<TopRow> TopRankings::Clans(CSClanListModel& list, int ownClanId) {
    // Reorders the caller's list in place, and the places are then numbered from 1 in that order.
    std::ranges::sort(list.List,
                      [](const ClanPtr& a, const ClanPtr& b) { return CSClanModel::SortByStarsNames(*a, *b); });
    std::vector<TopRow> rows;
    int index = 1;
    for (const ClanPtr& clan : list.List) {
        TopRow row;
        row.index = index++;
        row.name = clan->Name;
        row.stars = std::to_string(clan->Stars);
        // An own id of 0 means no team, so it must not match a row.
        row.isYours = ownClanId != 0 && clan->ClanId == ownClanId;
        row.clanId = clan->ClanId;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TopRow> TopRankings::Players(const CSPlayerListModel& list, int64_t ownPlayerId) {
    std::vector<TopRow> rows;
    int index = 1;
    for (const PlayerPtr& player : list.List) {
        // Skipped before a place is given, so the numbering has no gaps: of three players with a
        // nameless second, the third gets place 2. The order is the list's own, without sorting
        // here.
        if (player->IsNameEmpty()) continue;
        TopRow row;
        row.index = index++;
        row.name = player->NameToString();
        row.clanName = player->ClanName;
        row.stars = texts::HiddenItemToString(player->Stars);
        row.isYours = player->PlayerId == ownPlayerId;
        // The own row can be opened even when the player is in no team; other rows need a team to
        // show.
        row.canViewClan = row.isYours || !player->IsPlayerFree();
        row.level = player->LevelForUI();
        row.fbId = player->FbId;
        row.clanId = player->ClanId;
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------------------------
// Small pages

void SelectPlayerPage::OnShow(std::function<void(const std::vector<PlayerPtr>&)> onContent) {
    CSClanManager* hub = CSClanManager::Instance();
    // A second showing while the requests still run is ignored, together with its callback;
    // otherwise two chains would empty the same queue.
    if (!hub || _state == PageState::TimeAlert) return;
    _state = PageState::TimeAlert;
    _onContent = std::move(onContent);
    _playerForRequest = hub->Team().PlayerPool().PlayerList();
    SendRequest();
}

// Asks about one player at a time, each answer starting the next request. An empty queue ends the
// chain and delivers the content.
void SelectPlayerPage::SendRequest() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (_playerForRequest.empty()) {
        _state = PageState::Content;
        std::vector<PlayerPtr> registered;
        // The pool is read again after the last answer, so players who got their id along the way
        // are included. An id of 0 marks one the server does not know.
        std::ranges::copy_if(hub->Team().PlayerPool().PlayerList(), std::back_inserter(registered),
                             [](const PlayerPtr& p) { return p->PlayerId != 0; });
        if (_onContent) _onContent(registered);
        return;
    }
    const PlayerPtr next = _playerForRequest.front();
    // Taken off before the request is sent, so a player whose request fails is not asked about
    // again.
    _playerForRequest.erase(_playerForRequest.begin());
    // Each answer, good or bad, goes on with the rest, unless the page has gone.
    Handle<Lifeline> life(&_life);
    auto proceed = [this, life] {
        if (life) SendRequest();
    };
    hub->Requests().RequestGetPlayerInfo([proceed](const ModelPtr&) { proceed(); },
                                         [proceed](const CSResponseError&) { proceed(); }, next);
}

void SelectPlayerPage::OnClickSelectPlayer(const PlayerPtr& player) {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !player || player->PlayerId == 0) return;
    // Has to come before the tab is shown, because TeamTab::OnShow asks the server about the hub's
    // current player.
    hub->SetPlayer(player);
    if (auto* window = ClanSystemPopup::Instance()) window->ShowTabTeam();
}

std::vector<std::string> InfoPageTexts(CSClanManager& hub) {
    // The start level takes the place of {0} in the first text; the other texts follow in fixed
    // order as they are.
    std::vector<std::string> texts{
        ReplaceAll(texts::Localize("TXT_REACH_LVL", game::LocalesCategory::Teams), "{0}", hub.ClanSystemStartLevel())};
    for (const char* key :
         {"TXT_TO_OPEN_TEAM", "TXT_CREATE_JOIN", "TXT_GET_LIVES", "TXT_TEAM_FREE_GOLS", "TXT_CHAT_WITH_PLAYERS"}) {
        texts.push_back(texts::Localize(key));
    }
    return texts;
}

std::string FacebookConnectionCaption(CSClanManager& hub) {
    // The text holds a backslash followed by the letter n, which is turned into a real line break
    // here.
    return ReplaceAll(texts::Localize("TXT_TEAM_FB_CONNECT", game::LocalesCategory::Teams), "\\n", "\n");
}

void TutorialContinue() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // Stored before the connection is looked at, so the tutorial counts as shown even when the
    // player lands on the no-connection page.
    stored::SetTutorialWasShown();
    if (auto* window = ClanSystemPopup::Instance()) {
        if (hub->Requests().HasConnection()) {
            window->ShowTabTeam();
        } else {
            window->ShowNoConnection();
        }
    }
}

}  // namespace hv::clans
