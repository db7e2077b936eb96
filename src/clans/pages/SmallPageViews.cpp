/*
 * Drives several small views of the team window: the Facebook connection, the lesson, the list of
 * what teams bring, and a tester's list of players. Most of them only fill in localized texts and
 * pass a click on to the hub or to a page function. The tester's list has more state: its
 * SelectPlayerPage fetches the players and says whether it is still waiting, and the view swaps a
 * waiting sign for rows when the list arrives. Each row keeps its player so that a click can hand
 * it back.
 */
#include "clans/pages/SmallPageViews.hpp"

#include <iterator>
#include <string>

#include "clans/friends/ClanFriends.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanPageFacebookConnection);
HV_COMPONENT(UIClanPageTutorial);
HV_COMPONENT(UIClanPageTeamBenefits);
HV_COMPONENT(UIClanDebugPlayerItem);
HV_COMPONENT(UIClanPageSelectPlayer);

namespace {

using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

// --- The social connection

void UIClanPageFacebookConnection::Describe(Fields<UIClanPageFacebookConnection>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageFacebookConnection::_textCaption).Required();
    f("buttonLabel", &UIClanPageFacebookConnection::_textButton);
    f("button", &UIClanPageFacebookConnection::_buttonConnection).Required();
    f("friendItem", &UIClanPageFacebookConnection::_friendItem);
}

void UIClanPageFacebookConnection::Awake() {
    _buttonConnection->onClick.Add(this, &UIClanPageFacebookConnection::OnClickConnection);
}

void UIClanPageFacebookConnection::Localize() {
    // The caption depends on the hub, so without one the previous caption stays.
    if (CSClanManager* hub = CSClanManager::Instance()) SetText(_textCaption, FacebookConnectionCaption(*hub));
    SetText(_textButton, Text("BTN_CONNECT"));
}

void UIClanPageFacebookConnection::OnShow(const ModelPtr&) {
    Localize();
    if (!_friendItem) return;
    CSClanManager* hub = CSClanManager::Instance();
    const bool known = hub && hub->Team().Player();
    // The sample row is hidden while there is no player, so it cannot show stale or empty data.
    _friendItem->Object().SetActive(known);
    if (!known) return;
    // The player's row as friends would see it, on the level being played and with the social id of now. A row
    // shows a player's last level passed two on, and the game's own level is the index of the one being played.
    auto copy = std::make_shared<CSPlayerModel>(*hub->Team().Player());
    // With index 10 being played, Level becomes 9, and the row shows it two on as 11, which is
    // that level counted from one. The change is made on a copy, so the team's own player keeps
    // its level and social id.
    copy->Level = hub->GamePlayer().CurrentPlayerDayIndex() - 1;
    copy->FbId = hub->GamePlayer().FacebookCurrentPlayerId();
    _friendItem->Init(1, copy, false);
}

void UIClanPageFacebookConnection::OnClickConnection() {
    CSClanManager* hub = CSClanManager::Instance();
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!hub || !popup) return;
    // The waiting page is put up before the connection starts, so whatever follows the connection
    // can replace it.
    if (UIClanTabBase* friends = popup->TabFriends()) friends->ShowPage<UIClanPageTimeAlert>();
    hub->GamePlayer().ConnectToFacebook();
}

// --- The lesson

void UIClanPageTutorial::Describe(Fields<UIClanPageTutorial>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageTutorial::_textCaption).Required();
    f("buttonLabel", &UIClanPageTutorial::_textButton);
    f("button", &UIClanPageTutorial::_buttonContinue).Required();
}

void UIClanPageTutorial::Awake() { _buttonContinue->onClick.Add(this, &UIClanPageTutorial::OnClickContinue); }

void UIClanPageTutorial::Localize() {
    SetText(_textCaption, Text("TUTORIAL_TEAM_CREATE_OR_JOIN"));
    SetText(_textButton, Text("BTN_CONTINUE"));
}

void UIClanPageTutorial::OnClickContinue() { TutorialContinue(); }

// --- What teams bring

void UIClanPageTeamBenefits::Describe(Fields<UIClanPageTeamBenefits>& f) {
    f("captions", &UIClanPageTeamBenefits::_captions);
}

void UIClanPageTeamBenefits::Start() {
    const char* keys[] = {"TXT_CREATE_JOIN", "TXT_GET_LIVES", "TXT_TEAM_FREE_GOLS", "TXT_CHAT_WITH_PLAYERS"};
    // The loop stops at the shorter of the two lists: three captions take the first three keys,
    // and with six the last two keep the text they had.
    for (std::size_t i = 0; i < _captions.size() && i < std::size(keys); ++i) SetText(_captions[i], Text(keys[i]));
}

// --- The tester's choice of player

void UIClanDebugPlayerItem::Describe(Fields<UIClanDebugPlayerItem>& f) {
    f("name", &UIClanDebugPlayerItem::_textName).Required();
    f("globalId", &UIClanDebugPlayerItem::_textGlobalId);
    f("deviceId", &UIClanDebugPlayerItem::_textDeviceId);
    f("playerId", &UIClanDebugPlayerItem::_textPlayerId);
    f("clanId", &UIClanDebugPlayerItem::_textClanId);
    f("back", &UIClanDebugPlayerItem::_imgBack);
    f("clanIcon", &UIClanDebugPlayerItem::_imgClanIcon);
    f("button", &UIClanDebugPlayerItem::_button);
}

void UIClanDebugPlayerItem::Awake() {
    if (_button) _button->onClick.Add(this, &UIClanDebugPlayerItem::OnClickSelectPlayer);
}

// A null player leaves the row as it was, with no new player to select.
void UIClanDebugPlayerItem::Init(const PlayerPtr& player) {
    if (!player) return;
    _playerModel = player;
    const bool registered = player->IsRegistered();
    // An unregistered player gets a fixed word in place of a name.
    SetPlain(_textName, registered ? DisplayName(player->Name) : std::string("UNREGISTERED"));
    SetPlain(_textGlobalId, player->GlobalPlayerId);
    SetText(_textDeviceId, std::to_string(player->DeviceId));
    SetText(_textPlayerId, std::to_string(player->PlayerId));
    SetText(_textClanId, std::to_string(player->ClanId));
    // A ClanId of 0 counts as no team, so the icon needs both a registration and another id.
    if (_imgClanIcon) _imgClanIcon->Object().SetActive(registered && player->ClanId != 0);
    const CSClanManager* hub = CSClanManager::Instance();
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // Marks the row of the player now in use. Nothing here sets the usual background back, which
    // works because FillTable makes new rows for each list. If the sprite is not found, the
    // background stays unchanged.
    if (_imgBack && popup && hub && player->IsEquals(hub->Team().Player().get())) {
        if (const Sprite selected = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(selected);
    }
}

void UIClanDebugPlayerItem::OnClickSelectPlayer() { SelectPlayerPage::OnClickSelectPlayer(_playerModel); }

void UIClanPageSelectPlayer::Describe(Fields<UIClanPageSelectPlayer>& f) {
    f.Base<UIClanPageBase>();
    f("counter", &UIClanPageSelectPlayer::_textCounter).Required();
    f("root", &UIClanPageSelectPlayer::_root).Required();
    f("row", &UIClanPageSelectPlayer::_templateGo).Required();
    f("content", &UIClanPageSelectPlayer::_contentGo).Required();
    f("timeAlert", &UIClanPageSelectPlayer::_timeAlertGo).Required();
    f("remove", &UIClanPageSelectPlayer::_buttonRemove);
}

void UIClanPageSelectPlayer::Awake() {
    if (_buttonRemove) _buttonRemove->onClick.Add(this, &UIClanPageSelectPlayer::OnClickRemoveCurrentPlayer);
}

void UIClanPageSelectPlayer::OnShow(const ModelPtr&) {
    // While a list is still awaited, a second showing does nothing, so the running wait and its
    // counter go on and no second fetch begins.
    if (_page.State() == SelectPlayerPage::PageState::TimeAlert) return;
    // The waiting sign is set before the fetch starts, because FillTable turns both switches the
    // other way. In the reverse order, a list delivered at once would be hidden again.
    _contentGo->SetActive(false);
    _timeAlertGo->SetActive(true);
    // The list may arrive after the page has gone; the callback holds a handle and tests it
    // instead of relying on a bare this.
    const Handle<UIClanPageSelectPlayer> self(this);
    _page.OnShow([self](const std::vector<PlayerPtr>& players) {
        if (self) self->FillTable(players);
    });
}

void UIClanPageSelectPlayer::Update() {
    // The counter is shown one higher than it is kept, so 4 reads as 5 and the last count, 0,
    // reads as 1. The text is refreshed only during the wait.
    if (_page.State() == SelectPlayerPage::PageState::TimeAlert)
        _textCounter->SetText(std::to_string(_page.Counter() + 1));
}

void UIClanPageSelectPlayer::FillTable(const std::vector<PlayerPtr>& players) {
    _timeAlertGo->SetActive(false);
    _contentGo->SetActive(true);
    // Old rows go first, or a second list would be added below the first.
    ClearChildren(_root.Get());
    for (const PlayerPtr& player : players) {
        SceneObject& row = MakeRow(_templateGo, _root.Get());
        row.SetLocalScale(1);
        // The template must carry a UIClanDebugPlayerItem, as the row is filled through it.
        row.RequireComponent<UIClanDebugPlayerItem>().Init(player);
    }
}

// Each row holds a shared pointer to its player, so clearing the rows on closing lets those go as
// well. The next showing fetches the list again unless a wait is still running.
void UIClanPageSelectPlayer::OnWindowClose() { ClearChildren(_root.Get()); }

void UIClanPageSelectPlayer::OnClickRemoveCurrentPlayer() {
    // Only sends the request; the rows on screen are not rebuilt here.
    if (CSClanManager* hub = CSClanManager::Instance()) hub->Requests().RequestRemovePlayerFromClanSystem();
}

}  // namespace hv::clans
