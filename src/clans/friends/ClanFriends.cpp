/*
 * Fills the clan window's friend tabs, friend rows and invitation page from the hub's player and
 * the social connection. The friends tab chooses between a request for the friends and a way to
 * connect; the answer goes as a list model to the friends page, which adds the local player, sorts
 * and builds one row per entry. A pressed row puts up a pop-up that opens a team's details or the
 * invitation page. That page takes its layout and button actions from the type of model it is
 * shown with. Window and hub are singletons that may be null and replies come late, so callbacks
 * look them up again when they run.
 */
#include "clans/friends/ClanFriends.hpp"

#include <algorithm>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/AnsweredRequests.hpp"
#include "clans/window/ClanPlayerIcon.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/RichText.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTabLeaders);
HV_COMPONENT(UIClanTabFriends);
HV_COMPONENT(UIClanFriendItem);
HV_COMPONENT(UIClanPageFriends);
HV_COMPONENT(UIClanPageInviteFriend);

namespace {

using views::Guarded;
using views::SetPlain;

// Null while there is no window. The pointer leads into the window object itself, so the callers
// here ask for it at each use instead of storing it.
const ClanWindowServices* Services() {
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    return popup ? &popup->Services : nullptr;
}

bool IsSocialConnected() {
    const ClanWindowServices* services = Services();
    return services && services->social && services->social->IsConnected();
}

void Message(const std::string& text) {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowMessage(text);
}

// Works on its own copy of the text and numbers the placeholders from zero in the order of the
// values: "{0} joins {1}" with the values Ann and Reds gives "Ann joins Reds". A placeholder with
// no value stays as it is.
std::string Format(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) text = ReplaceAll(text, "{" + std::to_string(index++) + "}", value);
    return text;
}

/// The level a row shows: the player's next level to play, as the game counts them.
int LevelForRow(const CSPlayerModel& player) { return player.Level + 2; }

/// A row's pop-up over every row: under the window's root, where the row put it.
void Lift(SceneObject& popUp) {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup) return;
    // The new parent comes first, because the sibling order set next counts among the children of
    // the current parent. Keep::World holds the place that the row's layout gave the pop-up.
    popUp.SetParent(&popup->Object(), Keep::World);
    popUp.SetAsLastSibling();
}

/// Opens the details of the team with that id.
void ShowClanDetail(int clanId) {
    auto clan = std::make_shared<CSClanModel>();
    // Only the id is filled in; the name, badge and other fields keep the model's defaults.
    clan->ClanId = clanId;
    if (auto* window = ClanSystemPopup::Instance()) window->ShowClanDetail(clan);
}

/// Opens the page that invites that player into the local player's team.
void ShowInvitePage(ClanSystemPopup& popup, const CSPlayerModel& host, const CSPlayerModel& invited) {
    auto model = std::make_shared<CSInviteFriendModel>();
    // The team comes from the host and the name and id from the invited player. The name is passed
    // on undecoded, since ShowInvite runs it through DisplayName itself. The model's type is what
    // makes the page ask its question instead of showing a queue.
    model->Invite = {
        .ClanId = host.ClanId, .ClanName = host.ClanName, .PlayerName = invited.Name, .PlayerId = invited.PlayerId};
    popup.ShowPage<UIClanPageInviteFriend>(model, true, true, true);
}

}  // namespace

// --- The leaders' tab

void UIClanTabLeaders::Describe(Fields<UIClanTabLeaders>& f) {
    f.Base<UIClanTabBase>();
    f("strip", &UIClanTabLeaders::_friendsClansPlayersHolder).Required();
}

void UIClanTabLeaders::Start() {
    const ClanWindowServices* services = Services();
    // The connection is remembered so that OnDestroy removes the listener from the very object it
    // was added to, without needing the window, which may be gone by then.
    _social = services ? services->social : nullptr;
    if (_social) _social->OnFriendsLoad.Add(this, &UIClanTabLeaders::ReOpenClanTabFriends);
}

void UIClanTabLeaders::OnDestroy() {
    if (_social) _social->OnFriendsLoad.Remove(this, &UIClanTabLeaders::ReOpenClanTabFriends);
    _social = nullptr;
}

void UIClanTabLeaders::OnShow() {
    Init();
    _friendsClansPlayersHolder->Show(ClanTabId::Friends);
}

void UIClanTabLeaders::ReOpenClanTabFriends() {
    // The event can arrive while the tab is hidden. Nothing is lost by ignoring it then, since
    // OnShow opens the friends anyway.
    if (!_friendsClansPlayersHolder || !Object().ActiveInHierarchy()) return;
    _friendsClansPlayersHolder->Show(ClanTabId::Friends);
}

// --- The friends tab

void UIClanTabFriends::Localize() { SetCaption(texts::Localize("TXT_FRIENDS", game::LocalesCategory::Teams)); }

// Takes one of three ways: a connected player gets the friends at once, a player without a team
// gets the way to connect at once, and a team member gets it after the team's name has been
// fetched. The page put up first fills the wait for a reply.
void UIClanTabFriends::OnShow() {
    Localize();
    ShowPage<UIClanPageTimeAlert>();
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    if (IsSocialConnected() && hub->Team().Player()) {
        OnFacebookInitCallBack();
        return;
    }
    const PlayerPtr& player = hub->Team().Player();
    if (!player || player->IsPlayerFree()) {
        ShowConnection();
        return;
    }
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = player->ClanId;
    hub->Requests().RequestClanDetail(Guarded(this,
                                              [this](const ModelPtr& model) {
                                                  const auto detail = std::dynamic_pointer_cast<CSClanModel>(model);
                                                  CSClanManager* clanHub = CSClanManager::Instance();
                                                  // The reply comes after OnShow has returned, so the
                                                  // tab may be hidden and the hub or its player gone.
                                                  // Each is checked again before the reply is used.
                                                  if (!detail || !IsShown() || !clanHub || !clanHub->Team().Player())
                                                      return;
                                                  // The name goes into the hub's own player object,
                                                  // from which the rows and ShowInvitePage later read
                                                  // it.
                                                  clanHub->Team().Player()->ClanName = detail->Name;
                                                  ShowConnection();
                                              }),
                                      {}, clan);
}

void UIClanTabFriends::ShowConnection() {
    // The flag is how this method learns whether a page matched. It is or-ed with each result, so
    // a later page that does not match cannot turn it back to false.
    bool shown = false;
    ShowPageWhere(
        [&shown](UIClanPageBase& page) {
            const bool match = page.Type().name == "UIClanPageFacebookConnection";
            shown = shown || match;
            return match;
        },
        {});
    if (shown) return;
    // Without a list model the page's OnShow returns early and leaves its content alone, so
    // ShowNotConnected has to follow to clear old rows and put up the line.
    ShowPage<UIClanPageFriends>();
    if (auto* page = FindPage<UIClanPageFriends>()) page->ShowNotConnected();
}

void UIClanTabFriends::LoginCancelled() { ShowConnection(); }

void UIClanTabFriends::OnFacebookInitCallBack() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    hub->Requests().GetFacebookFriends(Guarded(this, [this](const std::shared_ptr<CSPlayerListModel>& friends) {
        // A reply that arrives after the player has moved to another tab is dropped, so it cannot
        // bring up a page there.
        if (IsShown()) ShowPage<UIClanPageFriends>(friends);
    }));
}

void UIClanTabFriends::OnEnable() {
    UIClanTabLocalized::OnEnable();
    if (const ClanWindowServices* services = Services(); services && services->social)
        services->social->OnConnectError.Add(this, &UIClanTabFriends::LoginCancelled);
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // The callback is stored outside the tab and may outlast it. The handle tests false once the
    // tab is destroyed, where a bare this would dangle.
    const Handle<UIClanTabFriends> self(this);
    hub->GamePlayer().SubscribeCorvellaIDOnConnectError([self] {
        if (self) self->LoginCancelled();
    });
}

void UIClanTabFriends::OnDisable() {
    UIClanTabLocalized::OnDisable();
    if (const ClanWindowServices* services = Services(); services && services->social)
        services->social->OnConnectError.Remove(this, &UIClanTabFriends::LoginCancelled);
    if (CSClanManager* hub = CSClanManager::Instance()) hub->GamePlayer().UnSubscribeCorvellaIDOnConnectError();
}

// --- A row

void UIClanFriendItem::Describe(Fields<UIClanFriendItem>& f) {
    f("name", &UIClanFriendItem::_textPlayerName).Required();
    f("clanName", &UIClanFriendItem::_textClanName).Required();
    // This root, the day root and the icon root are not Required, so Init tests each before using
    // it. The Required fields of the row are used without a test.
    f("indexRoot", &UIClanFriendItem::_indexRoot);
    f("currentDayRoot", &UIClanFriendItem::_currentDayRoot);
    f("iconRoot", &UIClanFriendItem::_playerIconRoot);
    f("popUpRoot", &UIClanFriendItem::_buttonPopUpRoot).Required();
    f("back", &UIClanFriendItem::_imageBack).Required();
    f("button", &UIClanFriendItem::_button).Required();
}

void UIClanFriendItem::Awake() { _button->onClick.Add(this, &UIClanFriendItem::OnClickViewTeam); }

std::string UIClanFriendItem::NameOf(const CSPlayerModel& player, bool isOwn) {
    std::string name = DisplayName(player.Name);
    // The default name is looked for anywhere in the decoded name, so the player's own name is
    // also replaced when other characters surround it. Another player who still has the default
    // name keeps it on the row.
    if (isOwn && name.find(DEFAULT_PLAYER_NAME) != std::string::npos)
        return texts::Localize("TXT_YOU", game::LocalesCategory::Teams);
    return name;
}

// The player must not be null, as it is dereferenced below. The index, level and icon parts are
// made from the window's templates on the first call and only filled again on later ones, so a
// second Init does not stack copies.
void UIClanFriendItem::Init(int index, const PlayerPtr& player, bool enableSelect) {
    _playerModel = player;
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (_indexRoot && popup) {
        if (!_itemIndex && popup->ItemIndexTemplate())
            _itemIndex = popup->ItemIndexTemplate().Instantiate<UIClanItemIndex>(_indexRoot.Get());
        if (_itemIndex) _itemIndex->Init(index);
    }
    if (_currentDayRoot && popup) {
        if (!_currentDayField && popup->CurrentDayItemTemplate())
            _currentDayField =
                popup->CurrentDayItemTemplate().Instantiate<UIClanCurrentDayField>(_currentDayRoot.Get());
        // A player whose Level is 40 is shown with 42 here.
        if (_currentDayField) _currentDayField->Init(LevelForRow(*player));
    }
    if (_playerIconRoot && popup) {
        if (!_playerIcon && popup->PlayerIconTemplate())
            _playerIcon = popup->PlayerIconTemplate().Instantiate<UIClanPlayerIcon>(_playerIconRoot.Get());
        if (_playerIcon) _playerIcon->Init(player->FbId, false);
    }
    const CSClanManager* hub = CSClanManager::Instance();
    const bool own = hub && player->IsEquals(hub->Team().Player().get());
    SetPlain(_textPlayerName, NameOf(*player, own));
    if (enableSelect && own && popup) {
        // When no sprite of that name is found, the row keeps the background it has.
        if (const Sprite selected = Sprite::Find(popup->SpriteItemSelected())) _imageBack->SetSprite(selected);
    }
    // A player without a team gets no team line at all, rather than an empty one.
    _textClanName->Object().SetActive(!player->IsPlayerFree());
    SetPlain(_textClanName, player->ClanName);
}

// Picks the pop-up from both teams. With the player in team 12, a friend in team 30 gets the two
// buttons, while a friend in team 12 and the player's own row get the view button alone. So does
// every friend with a team while the player has none. A friend without a team gets no pop-up.
void UIClanFriendItem::OnClickViewTeam() {
    if (!_playerModel || _playerModel->IsPlayerFree()) return;
    const CSClanManager* hub = CSClanManager::Instance();
    const bool own = hub && _playerModel->IsEquals(hub->Team().Player().get());
    // A friend outside the player's team can be asked in, while the player has a team.
    const bool canInvite = !own && hub && hub->Team().Player() && hub->Team().Player()->IsPlayerInClan() &&
                           _playerModel->ClanId != hub->Team().Player()->ClanId;
    canInvite ? ShowPopUpViewClanAndInvite() : ShowPopUpViewClan();
}

void UIClanFriendItem::ShowPopUpViewClan() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup || !_playerModel) return;
    // The localized caption goes into the choice of template, while Init below is given the text's
    // key.
    const std::string caption = texts::Localize("BTN_VIEW_TEAM", game::LocalesCategory::Teams);
    auto& button = popup->GetButtonPopUpTemplate(caption).Instantiate<UIClanPopUpButton>(_buttonPopUpRoot.Get());
    // The id is copied into the action, so the button depends neither on the row nor on its player
    // model after this point.
    const int clanId = _playerModel->ClanId;
    button.Init([clanId] { ShowClanDetail(clanId); }, "BTN_VIEW_TEAM", UIClanPopUpButton::BackgroundType::Green, true);
    Lift(button.Object());
    // Shown last, when the action is set and the button already stands above the rows.
    button.Object().SetActive(true);
}

void UIClanFriendItem::ShowPopUpInvite() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup || !_playerModel) return;
    const std::string caption = texts::Localize("TXT_INVITE", game::LocalesCategory::Teams);
    auto& button = popup->GetButtonPopUpTemplate(caption).Instantiate<UIClanPopUpButton>(_buttonPopUpRoot.Get());
    // The shared pointer keeps the invited player alive for the pop-up, even if the list is
    // rebuilt and the row is gone.
    const PlayerPtr invited = _playerModel;
    button.Init(
        [invited] {
            ClanSystemPopup* open = ClanSystemPopup::Instance();
            CSClanManager* hub = CSClanManager::Instance();
            // Window, hub and player are looked up at the press and not when the pop-up is made,
            // because they can change in between.
            if (!open || !hub || !hub->Team().Player()) return;
            if (!hub->Requests().HasConnection()) return open->ShowNoConnection();
            ShowInvitePage(*open, *hub->Team().Player(), *invited);
        },
        "TXT_INVITE", UIClanPopUpButton::BackgroundType::Green, true);
    Lift(button.Object());
    button.Object().SetActive(true);
}

void UIClanFriendItem::ShowPopUpViewClanAndInvite() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup || !_playerModel) return;
    auto& buttons = popup->TwoButtonsPopUpTemplate().Instantiate<UIClanTwoPopUpButton>(_buttonPopUpRoot.Get());
    // Both actions below share this pointer, so they go on naming the player of this row whatever
    // becomes of the row itself.
    const PlayerPtr invited = _playerModel;
    buttons.Init({texts::Localize("BTN_VIEW_TEAM", game::LocalesCategory::Teams),
                  [invited] {
                      ClanSystemPopup* open = ClanSystemPopup::Instance();
                      CSClanManager* hub = CSClanManager::Instance();
                      if (!open || !hub) return;
                      if (!hub->Requests().HasConnection()) return open->ShowNoConnection();
                      ShowClanDetail(invited->ClanId);
                  }},
                 {texts::Localize("TXT_INVITE", game::LocalesCategory::Teams), [invited] {
                      ClanSystemPopup* open = ClanSystemPopup::Instance();
                      CSClanManager* hub = CSClanManager::Instance();
                      if (!open || !hub || !hub->Team().Player()) return;
                      ShowInvitePage(*open, *hub->Team().Player(), *invited);
                  }});
    Lift(buttons.Object());
    buttons.Object().SetActive(true);
}

// --- The list

void UIClanPageFriends::Describe(Fields<UIClanPageFriends>& f) {
    f.Base<UIClanPageBase>();
    f("root", &UIClanPageFriends::_root).Required();
    f("row", &UIClanPageFriends::_templateGo).Required();
    f("empty", &UIClanPageFriends::_textEmpty).Required();
}

void UIClanPageFriends::ClearRows() { ClearChildren(_root.Get()); }

int UIClanPageFriends::RowCount() const {
    int rows = 0;
    // Rows are told from other children by the name "item". A destroyed row can still be listed
    // until its destruction is carried out: with five old rows pending beside three new ones, the
    // count is 3. Each true condition adds 1.
    for (const SceneObject* child : _root->Children()) rows += child->Name() == "item" && !child->IsDestroyPending();
    return rows;
}

void UIClanPageFriends::ShowNotConnected() {
    ClearRows();
    _textEmpty->Object().SetActive(true);
    _textEmpty->SetText(texts::Localize("TXT_CONNECT_FOR_FRIENDS", game::LocalesCategory::Teams));
}

void UIClanPageFriends::OnShow(const ModelPtr& model) {
    const auto list = std::dynamic_pointer_cast<CSPlayerListModel>(model);
    // Any other model, or none, leaves the page as it was; ShowConnection relies on this.
    if (!list) return;
    _textEmpty->Object().SetActive(false);
    ClearRows();
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub || !hub->Team().Player()) return;
    const PlayerPtr& me = hub->Team().Player();
    // The answer may or may not hold the local player. The check keeps that player from appearing
    // twice.
    const bool listed =
        std::ranges::any_of(list->List, [&](const PlayerPtr& entry) { return entry->IsEquals(me.get()); });
    if (!listed) {
        const ClanWindowServices* services = Services();
        // This writes to the hub's own player object, not to a copy, so the id and the level below
        // are also seen by whoever else reads that player. The row needs the id for its icon.
        if (services && services->social && services->social->GetUserData())
            me->FbId = services->social->GetUserData()->ID;
        // Takes off the 2 that LevelForRow adds, so a visible level of 57 is stored as 55 and
        // shown as 57 again. The floor keeps the stored level from going negative.
        if (services) me->Level = std::max(services->visibleLevel - 2, 0);
        // The entry is added to the model's own list, so showing the same model again finds the
        // player listed and adds nothing.
        list->List.push_back(me);
    }
    // Sorting comes after the player has been added, so the player's own row takes its proper rank
    // instead of standing last.
    std::ranges::sort(list->List, [](const PlayerPtr& a, const PlayerPtr& b) {
        return CSPlayerModel::SortByStarsNamesLevels(*a, *b);
    });
    // Places start at 1 and go up by one per row, so equal players still get different numbers.
    int index = 1;
    for (const PlayerPtr& entry : list->List) {
        MakeRow(_templateGo, _root.Get()).RequireComponent<UIClanFriendItem>().Init(index++, entry, true);
    }
}

// --- The invitation

void UIClanPageInviteFriend::Describe(Fields<UIClanPageInviteFriend>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageInviteFriend::_textPageCaption).Required();
    f("question", &UIClanPageInviteFriend::_textInvitePlayer).Required();
    f("top", &UIClanPageInviteFriend::_textTop).Required();
    f("inviterLeft", &UIClanPageInviteFriend::_textInviterLeft).Required();
    f("inviterRight", &UIClanPageInviteFriend::_textInviterRight).Required();
    f("clubNameLeft", &UIClanPageInviteFriend::_textClubNameLeft).Required();
    f("clubNameRight", &UIClanPageInviteFriend::_textClubNameRight).Required();
    f("dayLeft", &UIClanPageInviteFriend::_textDayLeft).Required();
    f("dayRight", &UIClanPageInviteFriend::_textDayRight).Required();
    f("typeLeft", &UIClanPageInviteFriend::_textTypeLeft).Required();
    f("typeRight", &UIClanPageInviteFriend::_textTypeRight).Required();
    f("bottom", &UIClanPageInviteFriend::_textBottom).Required();
    // The badge is the one field of this page that is not Required.
    f("clanIcon", &UIClanPageInviteFriend::_imtClanIcon);
    f("yesLabel", &UIClanPageInviteFriend::_textButtonYes).Required();
    f("noLabel", &UIClanPageInviteFriend::_textButtonNo).Required();
    f("yes", &UIClanPageInviteFriend::_buttonYes).Required();
    f("no", &UIClanPageInviteFriend::_buttonNo).Required();
    f("invite", &UIClanPageInviteFriend::_createInviteGo).Required();
    f("queue", &UIClanPageInviteFriend::_viewInviteQueueGo).Required();
}

void UIClanPageInviteFriend::Awake() {
    // The buttons are bound once to fixed handlers. What a press does is decided by the stored
    // actions, which each showing replaces.
    _buttonYes->onClick.Add(this, &UIClanPageInviteFriend::OnClickButtonYes);
    _buttonNo->onClick.Add(this, &UIClanPageInviteFriend::OnClickButtonNo);
}

void UIClanPageInviteFriend::OnClickButtonYes() {
    // Runs a copy, so the action and the team it captured stay alive even if it leads to a new
    // OnShow, which resets the stored one. An empty action makes the press do nothing.
    if (const std::function<void()> action = _onClickYes) action();
}

void UIClanPageInviteFriend::OnClickButtonNo() {
    // The copy is needed here: rejecting an invitation calls ShowQueue, which assigns a new
    // _onClickNo while the old one is still running. Called in place, the closure would be
    // destroyed during its own call.
    if (const std::function<void()> action = _onClickNo) action();
}

void UIClanPageInviteFriend::OnShow(const ModelPtr& model) {
    Localize();
    // Cleared before the model is looked at, so a model of neither kind cannot leave the buttons
    // with the actions of an earlier showing.
    _onClickYes = nullptr;
    _onClickNo = nullptr;
    if (const auto invite = std::dynamic_pointer_cast<CSInviteFriendModel>(model)) {
        _inviteModel = invite->Invite;
        ShowInvite(invite->Invite);
        return;
    }
    _inviteModel.reset();
    _inviteQueueModel = std::dynamic_pointer_cast<CSInviteQueueModel>(model);
    if (_inviteQueueModel) ShowQueue();
}

void UIClanPageInviteFriend::ShowInvite(const CSInviteModel& invite) {
    _textPageCaption->SetText(texts::Localize("TITLE_TEAM_INVITATION", game::LocalesCategory::Teams));
    _textButtonYes->SetText(texts::Localize("BTN_YES", game::LocalesCategory::Teams));
    _textButtonNo->SetText(texts::Localize("BTN_NO", game::LocalesCategory::Teams));
    _createInviteGo->SetActive(true);
    _viewInviteQueueGo->SetActive(false);
    // The names are the players' own: escaped, inside the game's colour. A player's name travels in Base64, a
    // team's as it was typed.
    auto colored = [](const std::string& name) { return "<color=#7A3FC4>" + RichText::Escape(name) + "</color>"; };
    _textInvitePlayer->SetRichText(true);
    // The sentence is escaped before Format fills it in, so the colour tags that come with the
    // names are the only markup. A team called "<b>Reds" is shown with its brackets and does not
    // turn bold.
    _textInvitePlayer->SetText(
        Format(RichText::Escape(texts::Localize("TXT_WANT_TO_INVITE", game::LocalesCategory::Teams)),
               {colored(DisplayName(invite.PlayerName)), colored(invite.ClanName)}));
    const int64_t invited = invite.PlayerId;
    _onClickYes = [invited] {
        CSClanManager* hub = CSClanManager::Instance();
        ClanSystemPopup* popup = ClanSystemPopup::Instance();
        if (!hub || !popup) return;
        // Taken at the press, before the request goes out, so the reply is measured against this
        // opening of the window.
        const Liveness opening = popup->WhileOpenLife();
        auto sent = [opening] {
            if (opening.IsAlive()) Message(texts::Localize("TXT_SENT_INVITATION", game::LocalesCategory::Teams));
        };
        hub->Requests().RequestSendInvite([sent](const ModelPtr&) { sent(); },
                                          [sent](const CSResponseError& error) {
                                              // Code 1002 gets the same message as a success.
                                              // Other codes bring up no message from here.
                                              if (error.Code() == 1002) sent();
                                          },
                                          invited);
        // The page gives way at once without waiting for the server; the message follows when the
        // reply comes.
        popup->ShowTabHolder();
    };
    _onClickNo = [] {
        if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowTabHolder();
    };
}

// Shows the first invitation and takes it off the list in the same step, so the list holds just
// those still to be seen. With A, B and C, A is shown while B and C remain; two rejections lead to
// C with an empty list, and a third ends in ClearQueue.
void UIClanPageInviteFriend::ShowQueue() {
    _textPageCaption->SetText(texts::Localize("TITLE_INVITATION", game::LocalesCategory::Teams));
    _textButtonYes->SetText(texts::Localize("BTN_ACCEPT", game::LocalesCategory::Teams));
    _textButtonNo->SetText(texts::Localize("BTN_REJECT", game::LocalesCategory::Teams));
    _createInviteGo->SetActive(false);
    _viewInviteQueueGo->SetActive(true);
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!_inviteQueueModel || _inviteQueueModel->Invites.empty()) {
        if (popup) popup->ShowTabHolder();
        return;
    }
    // A copy, because the erase on the next line would leave a reference to the first element
    // invalid.
    const CSInviteModel invite = _inviteQueueModel->Invites.front();
    _inviteQueueModel->Invites.erase(_inviteQueueModel->Invites.begin());
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = invite.ClanId;
    clan->Name = invite.ClanName;
    clan->SetIcon(invite.Icon);
    clan->NecessaryLevel = invite.NecessaryLevel;
    clan->Type = invite.Type;
    _textTop->SetText(texts::Localize("TXT_TEAM_INVITED", game::LocalesCategory::Teams));
    _textInviterLeft->SetText(texts::Localize("TXT_INVITER", game::LocalesCategory::Teams));
    // Names typed by players go through SetPlain, unlike the localized texts around them, which
    // are set directly.
    SetPlain(_textInviterRight, DisplayName(invite.PlayerName));
    _textClubNameLeft->SetText(texts::Localize("TXT_TEAM_NAME", game::LocalesCategory::Teams));
    SetPlain(_textClubNameRight, clan->Name);
    _textDayLeft->SetText(texts::Localize("TXT_NECESSARY_LEVEL", game::LocalesCategory::Teams));
    _textDayRight->SetText(std::to_string(clan->NecessaryLevel));
    _textTypeLeft->SetText(texts::Localize("TXT_TYPE", game::LocalesCategory::Teams));
    _textTypeRight->SetText(clan->IsOpen() ? texts::Localize("TXT_OPEN", game::LocalesCategory::Teams)
                                           : texts::Localize("TXT_CLOSED", game::LocalesCategory::Teams));
    _textBottom->SetText(texts::Localize("TXT_WANT_JOIN_TEAM", game::LocalesCategory::Teams));
    views::SetBadge(_imtClanIcon, clan->Icon);
    // The page holds this action itself, so capturing this is sound while the page lives. The team
    // is captured as a shared pointer because the invitation has already left the list.
    _onClickYes = [this, clan] {
        const ClanWindowServices* services = Services();
        // A team that needs level 50 turns away a visible level of 49 and takes 50. The return
        // leaves the page and the queue as they are, so the invitation can still be rejected.
        if (services && services->visibleLevel < clan->NecessaryLevel) {
            Message(texts::Localize("TXT_TEAM_NEED_HIGHER_LEVEL", game::LocalesCategory::Teams));
            return;
        }
        Accept(clan);
        // Accepting one invitation gives up the rest: those not yet seen are cleared along with
        // it. Accept goes first and only starts its request, so the queue is cleared before the
        // team has answered.
        ClearQueue();
    };
    _onClickNo = [this] {
        if (_inviteQueueModel && !_inviteQueueModel->Invites.empty()) {
            ShowQueue();
        } else {
            ClearQueue();
        }
    };
}

void UIClanPageInviteFriend::ClearQueue() {
    // Sent with empty callbacks: the window turns to the team tab without waiting, and neither
    // outcome is handled here.
    if (CSClanManager* hub = CSClanManager::Instance()) hub->Requests().RequestClearInviteQueue({}, {});
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowTabTeam();
}

// Splits four ways, by whether the player has a team and whether the new one is open. Without a
// team, the player joins or asks to join directly; with one, an open team is reached by a jump and
// a closed one by leaving first. The callbacks hold the team by shared pointer, as they run after
// the page has moved on.
void UIClanPageInviteFriend::Accept(const ClanPtr& clan) {
    CSClanManager* hub = CSClanManager::Instance();
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!hub || !hub->Team().Player() || !popup) return;
    if (hub->Team().Player()->IsPlayerFree()) {
        if (clan->IsOpen()) {
            hub->JoinClan(
                clan, popup->WhileOpen([clan] { answered::JoinToClan(clan); }),
                popup->WhileOpen([](const CSResponseError& error) { CSCommandFailJoinToClan(error).Execute(); }));
        } else {
            // Any failure of a closed team's request says what it was, as the team's own page does.
            hub->AskToJoinClosedClan(
                clan, popup->WhileOpen([clan] { answered::JoinToClosedClan(clan); }),
                popup->WhileOpen([](const CSResponseError& error) { CSCommandFailJoinToClosedClan(error).Execute(); }));
        }
        return;
    }
    if (clan->IsOpen()) {
        hub->JumpToClan(clan, popup->WhileOpen([clan] { answered::JoinToClan(clan); }));
        return;
    }
    // A closed team is asked only once the player has left the old one.
    const ClanPtr old = std::make_shared<CSClanModel>();
    // The old team's id and name are copied before the leave request, because the callback needs
    // them at a time when the player no longer belongs to that team.
    old->ClanId = hub->Team().Player()->ClanId;
    old->Name = hub->Team().Player()->ClanName;
    hub->LeaveOwnTeam(popup->WhileOpen([old, clan] {
        // The leave is reported before the next request starts, so its outcome is handled ahead of
        // any answer from the new team.
        answered::LeaveClan(old);
        if (CSClanManager* clanHub = CSClanManager::Instance()) {
            // The window is looked up again, so the callbacks of the second request are tied to
            // the window as it is when the first reply arrives. Without a window the closed team
            // is not asked.
            const ClanSystemPopup* open = ClanSystemPopup::Instance();
            if (!open) return;
            clanHub->AskToJoinClosedClan(
                clan, open->WhileOpen([clan] { answered::JoinToClosedClan(clan); }),
                open->WhileOpen([](const CSResponseError& error) { CSCommandFailJoinToClosedClan(error).Execute(); }));
        }
    }));
}

}  // namespace hv::clans
