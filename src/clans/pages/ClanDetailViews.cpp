/*
 * Fills a team's page and the rows of its members. Showing the page blanks the old texts, puts up
 * the time alert and hands the model to _page; the view that comes back goes to ShowClanDetail,
 * which writes the card, picks the buttons and builds one row per member. A row keeps its own copy
 * of its data and of the clan pointer, so a later click needs nothing from the page. Joining,
 * leaving and removal are passed on to MembershipActions, and editing to the open window.
 */
#include "clans/pages/ClanDetailViews.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/pages/JoinListViews.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/window/ClanPlayerIcon.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanDetailPlayerItem);
HV_COMPONENT(UIClanPageClanDetail);

namespace {

using views::Guarded;
using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A team's page

void UIClanDetailPlayerItem::Describe(Fields<UIClanDetailPlayerItem>& f) {
    // The index, count, leader and kick fields are dereferenced below without a test, so they must
    // stay Required(); the others go through a helper or a check first.
    f("index", &UIClanDetailPlayerItem::_textIndex).Required();
    f("name", &UIClanDetailPlayerItem::_textPlayerName).Required();
    f("count", &UIClanDetailPlayerItem::_textCount).Required();
    f("countCaption", &UIClanDetailPlayerItem::_textCountCaption);
    f("leader", &UIClanDetailPlayerItem::_textLeader).Required();
    f("level", &UIClanDetailPlayerItem::_textLevel);
    f("back", &UIClanDetailPlayerItem::_imgBack);
    f("kick", &UIClanDetailPlayerItem::_buttonKick).Required();
    f("iconRoot", &UIClanDetailPlayerItem::_playerIconRoot);
}

void UIClanDetailPlayerItem::Awake() { _buttonKick->onClick.Add(this, &UIClanDetailPlayerItem::OnClickRemovePlayer); }

void UIClanDetailPlayerItem::Init(const ClanDetailRow& row, const ClanPtr& clan) {
    // The row passed in belongs to the view and may not outlive it, so both are copied for the
    // click handler to read later.
    _row = row;
    _clan = clan;
    _textIndex->SetText(std::to_string(row.index));
    SetPlain(_textPlayerName, row.name);
    _textCount->SetText(row.count);
    SetText(_textCountCaption, Text(row.showHelps ? "TXT_HELP" : "TXT_STARS"));
    SetText(_textLevel, std::to_string(row.level));
    _textLeader->Object().SetActive(row.isLeader);
    _textLeader->SetText(Text("TXT_LEADER"));
    // The icon needs the open window's template, a root in the row and a player to read FbId from;
    // if one is missing, the row is shown without it.
    if (const auto* popup = ClanSystemPopup::Instance();
        popup && _playerIconRoot && row.player && popup->PlayerIconTemplate()) {
        popup->PlayerIconTemplate().Instantiate<UIClanPlayerIcon>(_playerIconRoot.Get()).Init(row.player->FbId, false);
    }
    if (_imgBack && row.isYourPlayer) {
        if (const auto* popup = ClanSystemPopup::Instance()) {
            if (const Sprite sprite = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(sprite);
        }
    }
    _buttonKick->SetInteractable(row.removeEnabled);
}

// Removal takes a second click. Unless MembershipActions answers OfferRemove the method ends here;
// otherwise it adds a red button to this row, and a click on that one calls AskRemoval.
void UIClanDetailPlayerItem::OnClickRemovePlayer() {
    using Answer = MembershipActions::RemoveAnswer;
    if (MembershipActions::OnClickRemovePlayer(_row.isYourPlayer, _row.isKickable) != Answer::OfferRemove) return;
    auto* popup = ClanSystemPopup::Instance();
    if (!popup) return;
    const std::string label = Text("BTN_REMOVE");
    SceneObject& button = popup->GetButtonPopUpTemplate(label).Instantiate(&Object());
    button.SetActive(true);
    // The callback captures the clan and the member by value and not this row, so it doesn't
    // depend on the row, which ClearPlayerTable drops at each refill.
    button.RequireComponent<UIClanPopUpButton>().Init(
        [clan = _clan, member = _row.player] { MembershipActions::AskRemoval(clan, member); }, "BTN_REMOVE",
        UIClanPopUpButton::BackgroundType::Red, false);
}

void UIClanPageClanDetail::Describe(Fields<UIClanPageClanDetail>& f) {
    f.Base<UIClanPageBase>();
    f("membersCaption", &UIClanPageClanDetail::_textMembersCaption);
    f("starsCaption", &UIClanPageClanDetail::_textStarsCaption);
    f("levelCaption", &UIClanPageClanDetail::_textNecessaryLevelCaption);
    f("typeCaption", &UIClanPageClanDetail::_textTypeCaption);
    f("name", &UIClanPageClanDetail::_clanName).Required();
    f("description", &UIClanPageClanDetail::_clanDescription).Required();
    f("members", &UIClanPageClanDetail::_membersCount).Required();
    f("stars", &UIClanPageClanDetail::_starsCount).Required();
    f("level", &UIClanPageClanDetail::_necessaryCount).Required();
    f("type", &UIClanPageClanDetail::_clanType).Required();
    f("icon", &UIClanPageClanDetail::_clanIcon);
    f("flag", &UIClanPageClanDetail::_clanFlagIcon);
    f("flags", &UIClanPageClanDetail::_flagList);
    f("timeAlert", &UIClanPageClanDetail::_timeAlert).Required();
    f("content", &UIClanPageClanDetail::_content).Required();
    f("row", &UIClanPageClanDetail::_templateGo).Required();
    f("root", &UIClanPageClanDetail::_rootTr).Required();
    f("join", &UIClanPageClanDetail::_buttonJoin).Required();
    f("leave", &UIClanPageClanDetail::_buttonLeave).Required();
    f("edit", &UIClanPageClanDetail::_buttonEdit).Required();
    f("leaderLeave", &UIClanPageClanDetail::_buttonLeaderLeave).Required();
    f("joinLabel", &UIClanPageClanDetail::_textButtonJoin);
    f("leaveLabel", &UIClanPageClanDetail::_textButtonLeave);
    f("editLabel", &UIClanPageClanDetail::_textButtonEdit);
    f("leaderLeaveLabel", &UIClanPageClanDetail::_textButtonLeaderLeave);
}

void UIClanPageClanDetail::Awake() {
    _buttonJoin->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonJoin);
    _buttonLeave->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonLeave);
    // Both leave buttons end in the same handler; ShowButtons decides which of them is visible.
    _buttonLeaderLeave->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonLeave);
    _buttonEdit->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonEdit);
}

void UIClanPageClanDetail::Localize() {
    SetText(_textMembersCaption, Text("TXT_MEMBERS"));
    SetText(_textStarsCaption, Text("TXT_STARS"));
    SetText(_textNecessaryLevelCaption, Text("TXT_NECESSARY_LEVEL"));
    SetText(_textTypeCaption, Text("TXT_TYPE"));
    // OnShow calls this before _page has the new model, so the caption may still follow an earlier
    // clan, or none; ShowClanDetail sets it again.
    SetText(_textButtonJoin, JoinCaption(_page.ClanModel()));
    SetText(_textButtonLeave, Text("BTN_LEAVE"));
    SetText(_textButtonLeaderLeave, Text("BTN_LEAVE"));
    SetText(_textButtonEdit, Text("BTN_EDIT"));
}

void UIClanPageClanDetail::ClearPlayerTable() { ClearChildren(_rootTr.Get()); }

// Testing for 1 or less before the cast keeps a negative language from wrapping to a huge index.
// With five flags, language 5 reads index 4, while 6 gives index 5 and so an empty Sprite.
Sprite UIClanPageClanDetail::GetFlag(int language) const {
    const size_t index = language <= 1 ? 0 : static_cast<size_t>(language - 1);
    return index < _flagList.size() ? Sprite::Find(_flagList[index]) : Sprite();
}

// Sets all four buttons on each call, so nothing of the earlier state remains: Leader shows Edit
// and the leader's Leave together, Join and Leave show one each, and another value hides all four.
void UIClanPageClanDetail::ShowButtons(ClanDetailView::Buttons buttons) {
    using B = ClanDetailView::Buttons;
    _buttonJoin->Object().SetActive(buttons == B::Join);
    _buttonLeave->Object().SetActive(buttons == B::Leave);
    _buttonEdit->Object().SetActive(buttons == B::Leader);
    _buttonLeaderLeave->Object().SetActive(buttons == B::Leader);
}

void UIClanPageClanDetail::OnShow(const ModelPtr& model) {
    ClearPlayerTable();
    Localize();
    // Blanked so that the previous team's card can't be read while the new one is awaited. The
    // type is written hv::Text because plain Text here names the helper from views.
    for (const Handle<hv::Text>& text :
         {_clanName, _clanDescription, _membersCount, _starsCount, _necessaryCount, _clanType}) {
        text->SetText("");
    }
    if (_clanFlagIcon) _clanFlagIcon->Object().SetActive(false);
    // The alert goes up before the page is asked: an answer given within that call would otherwise
    // be covered by it again.
    _timeAlert->SetActive(true);
    _content->SetActive(false);
    _page.OnShow(model, Guarded(*this, [this](const ClanDetailView& view) { ShowClanDetail(view); }));
}

void UIClanPageClanDetail::ShowClanDetail(const ClanDetailView& view) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->SetCaptionKey(view.captionKey);
    SetPlain(_clanName, view.name);
    SetPlain(_clanDescription, view.description);
    _membersCount->SetText(view.members);
    _starsCount->SetText(view.stars);
    _necessaryCount->SetText(view.necessaryLevel);
    _clanType->SetText(Text(view.typeKey));
    SetBadge(_clanIcon, view.icon);
    if (_clanFlagIcon) {
        // Outside debug mode the sprite is empty, as it is for a language past the list; both
        // cases hide the flag picture.
        const Sprite flag = ClanSystemPopup::IsDebug() ? GetFlag(view.language) : Sprite();
        if (flag) _clanFlagIcon->SetSprite(flag);
        _clanFlagIcon->Object().SetActive(static_cast<bool>(flag));
    }
    SetText(_textButtonJoin, JoinCaption(_page.ClanModel()));
    ShowButtons(view.buttons);
    // Cleared here as well as in OnShow, so that a second view for the same opening replaces the
    // rows instead of adding to them.
    ClearPlayerTable();
    for (const ClanDetailRow& row : view.rows) {
        MakeRow(_templateGo, _rootTr.Get(), "Item")
            .RequireComponent<UIClanDetailPlayerItem>()
            .Init(row, _page.ClanModel());
    }
    _timeAlert->SetActive(false);
    _content->SetActive(true);
}

void UIClanPageClanDetail::OnClickButtonJoin() {
    // Until the page holds a clan the click does nothing. From::DetailPage tells the action where
    // the click came from, as the rows of the join list pass From::ListItem.
    if (_page.ClanModel()) MembershipActions::OnClickButtonJoin(_page.ClanModel(), MembershipActions::From::DetailPage);
}

void UIClanPageClanDetail::OnClickButtonLeave() {
    if (_page.ClanModel()) MembershipActions::OnClickButtonLeave(_page.ClanModel());
}

void UIClanPageClanDetail::OnClickButtonEdit() {
    if (auto* window = ClanSystemPopup::Instance(); window && _page.ClanModel())
        window->ShowCreateOrEditClan(_page.ClanModel());
}

}  // namespace hv::clans
