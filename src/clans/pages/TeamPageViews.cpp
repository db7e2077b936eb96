/*
 * Fills the team window's pages from team models and passes clicks on to the forms, membership
 * actions and commands behind them. Calls to open a page go through ClanWindowBridge, a single
 * object that forwards them to the open popup and also remembers where a pop-up button should
 * hang. Pages that wait for data hide their content, put up a time alert and fill themselves when
 * the answer arrives. Handlers are added in Awake, while OnShow and Init set the content, so a
 * page can be shown again without subscribing twice. A page's Localize can run before its data is
 * known.
 */
#include "clans/pages/TeamPageViews.hpp"

#include "clans/chat/ClanChatPage.hpp"
#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/lives/MoreLivesPage.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/window/ClanCommands.hpp"
#include "clans/window/ClanPlayerIcon.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/RichText.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTabTeam);
HV_COMPONENT(UIClanJoinToClanItem);
HV_COMPONENT(UIClanPageCreateOrJoinClan);
HV_COMPONENT(UIClanDetailPlayerItem);
HV_COMPONENT(UIClanPageClanDetail);
HV_COMPONENT(UIClanSelectClanIcon);
HV_COMPONENT(UIClanPageCreateOrEditClan);
HV_COMPONENT(UIClanPageInfo);
HV_COMPONENT(UIClanPageChoosePlayerName);
HV_COMPONENT(UIClanPageLeaveClanConfirm);
HV_COMPONENT(UIClanPageKickPlayerConfirm);
HV_COMPONENT(UIClanPageJumpToClan);
HV_COMPONENT(UIClanShortInfo);
HV_COMPONENT(UIClanTop100ClansItem);
HV_COMPONENT(UIClanPageTop100Clans);
HV_COMPONENT(UIClanTabTop100Clans);

namespace {

using views::Guarded;
using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

// Can be null, so each use in this file tests the result first, and callbacks that run later ask
// again instead of keeping the pointer.
CSClanManager* Hub() { return ClanSystemPopup::Hub(); }

// The window's hooks for the pages that live here, and the hub's way to the open window.
const bool hooked = [] {
    // This lambda body runs once, while the constant is initialised, so the hooks are set without
    // anybody calling a setup function. The provider returns null while no popup exists: the
    // bridge itself outlives the popup, so its address alone would not tell the hub whether a
    // window is open.
    CSClanManager::WindowProvider = []() -> IClanWindow* {
        return ClanSystemPopup::Instance() ? &ClanWindowBridge::Get() : nullptr;
    };
    ClanSystemPopup::ShowCreateOrEditClanHook = [] { CSCommandShowCreateOrEditClan().Execute(); };
    ClanSystemPopup::ShowClanDetailHook = [](const ClanPtr& clan) { ClanWindowBridge::Get().ShowClanDetail(clan); };
    // A name action still pending is dropped as soon as the popup fires its registered hook.
    ClanSystemPopup::RegisteredHook = [] { PendingNameAction::Reset(); };
    return true;
}();

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The bridge

ClanWindowBridge& ClanWindowBridge::Get() {
    // Built on the first call and kept until the program ends, so the root given to SetPopUpRoot
    // is shared by all callers.
    static ClanWindowBridge bridge;
    return bridge;
}

// Only the latest root is kept. A row has to set it before it runs the command that may ask for a
// button, or the button would hang on the row used before.
void ClanWindowBridge::SetPopUpRoot(SceneObject* root) { _popUpRoot = root; }

// Like the other forwarding methods of the bridge, this does nothing when no popup is open, so
// callers need no test of their own.
void ClanWindowBridge::ShowTabTeam() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabTeam();
}

void ClanWindowBridge::ShowTabTeamWithTimeAlert() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabTeamWithTimeAlert();
}

void ClanWindowBridge::ShowTabHolder() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabHolder();
}

void ClanWindowBridge::ShowNoConnection() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowNoConnection();
}

void ClanWindowBridge::ShowClanDetail(const ClanPtr& clan) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageClanDetail>(clan, true, true, true);
}

// The team travels as the page's model. With a null one the page resets its form and stops there,
// because its OnShow goes on only for a CSClanModel.
void ClanWindowBridge::ShowCreateOrEditClan(const ClanPtr& clan) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageCreateOrEditClan>(clan, true, true, true);
}

// No model is passed, since the name page ignores the one its OnShow receives.
void ClanWindowBridge::ShowChoosePlayerName() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageChoosePlayerName>({}, false, false, true);
}

void ClanWindowBridge::ShowMoreLives() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageMoreLives>({}, true, false, true);
}

// The model must hold both the current and the new team. The page's Fill stops if either is
// missing, and its Yes and No buttons then do nothing.
void ClanWindowBridge::ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageJumpToClan>(model, false, false, true);
}

void ClanWindowBridge::ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) {
        popup->ShowPage<UIClanPageLeaveClanConfirm>(model, false, false, true);
    }
}

void ClanWindowBridge::ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) {
        popup->ShowPage<UIClanPageKickPlayerConfirm>(model, false, false, true);
    }
}

// Makes a button from the template that the popup picks for this label and hangs it under the last
// root given to SetPopUpRoot. Without a popup or a root nothing is made and onClick is dropped.
void ClanWindowBridge::ShowViewTeamButton(const std::string& label, bool, std::function<void()> onClick) {
    auto* popup = ClanSystemPopup::Instance();
    SceneObject* root = _popUpRoot.Get();
    if (!popup || !root) return;
    SceneObject& button = popup->GetButtonPopUpTemplate(label).Instantiate(root);
    // Switched on explicitly, so that the copy shows even if its template is kept inactive.
    button.SetActive(true);
    button.RequireComponent<UIClanPopUpButton>().Init(std::move(onClick), "BTN_VIEW_TEAM",
                                                      UIClanPopUpButton::BackgroundType::Green, true);
}

// ---------------------------------------------------------------------------------------------------------------
// The team tab

void UIClanTabTeam::OnShow() {
    // The common caption is set before TeamTab::OnShow runs, so a caption that arrives through
    // SetCaption during that call is not overwritten.
    _captionKey = "TXT_TEAMS";
    Localize();
    // A one-time request: the popup's flag is cleared as it is handed over to TeamTab, so the next
    // showing of the tab does not ask for the alert again. This has to happen before
    // TeamTab::OnShow below.
    if (ClanSystemPopup::ShowTimeAlertOnTeamTab) {
        ClanSystemPopup::ShowTimeAlertOnTeamTab = false;
        TeamTab::ShowTimeAlert = true;
    }
    // TeamTab gets the tab only as an ITeamTabView, in a handle made with this component's Life(),
    // and reaches the pages through the Show methods below.
    TeamTab::OnShow(Handle<ITeamTabView>(static_cast<ITeamTabView*>(this), Life()));
}

// The base class must be named here. The tab's own SetCaption takes a key and calls Localize, so
// an unqualified call would store the translated text as the key and recurse without end.
void UIClanTabTeam::Localize() { UIClanTabBase::SetCaption(Text(_captionKey)); }

void UIClanTabTeam::ShowTimeAlert() { ShowPage<UIClanPageTimeAlert>(); }

void UIClanTabTeam::ShowInfo() { ShowPage<UIClanPageInfo>(); }

void UIClanTabTeam::ShowChat() { ShowPage<UIClanPageChat>(); }

// The list goes along as the page's model. If it is null, the page shows its captions and leaves
// the table alone.
void UIClanTabTeam::ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) {
    ShowPage<UIClanPageCreateOrJoinClan>(clans);
}

// Keeps the key and not the translated text, so that a later Localize can translate it again.
void UIClanTabTeam::SetCaption(const std::string& key) {
    _captionKey = key;
    Localize();
}

// ---------------------------------------------------------------------------------------------------------------
// The list to join

void UIClanJoinToClanItem::Describe(Fields<UIClanJoinToClanItem>& f) {
    // Fields marked Required are used below without a test, while the others are tested or handed
    // to the view helpers. The same split holds for the other Describe methods here, so taking
    // Required off a field means adding a test wherever it is used directly.
    f("joinLabel", &UIClanJoinToClanItem::_textButtonJoin);
    f("index", &UIClanJoinToClanItem::_textIndex).Required();
    f("icon", &UIClanJoinToClanItem::_imgIcon);
    f("name", &UIClanJoinToClanItem::_textClanName).Required();
    f("members", &UIClanJoinToClanItem::_textMembers).Required();
    f("join", &UIClanJoinToClanItem::_buttonJoin).Required();
    f("view", &UIClanJoinToClanItem::_buttonView);
}

void UIClanJoinToClanItem::Awake() {
    _buttonJoin->onClick.Add(this, &UIClanJoinToClanItem::OnClickJoinToClan);
    if (_buttonView) _buttonView->onClick.Add(this, &UIClanJoinToClanItem::OnClickShowClanDetail);
}

void UIClanJoinToClanItem::Init(int index, const ClanPtr& clan) {
    // Stored before Localize is called at the end, because the join label depends on the team's
    // type. The team must not be null here, as its fields are read at once.
    _clanModel = clan;
    _textIndex->SetText(std::to_string(index));
    SetPlain(_textClanName, clan->Name);
    _textMembers->SetText(clan->MembersToString());
    SetBadge(_imgIcon, clan->Icon);
    Localize();
}

namespace {

/// A closed team is asked to let the player in, an open one joined.
std::string JoinCaption(const ClanPtr& clan) {
    // A null team gets the label for an open one, so the label can be asked for before a team is
    // known, as a page does when it localizes first and loads afterwards.
    return Text(clan && clan->Type == OpenType::Closed ? "BTN_ASK_TO_JOIN" : "BTN_JOIN");
}

}  // namespace

void UIClanJoinToClanItem::Localize() { SetText(_textButtonJoin, JoinCaption(_clanModel)); }

void UIClanJoinToClanItem::OnClickJoinToClan() {
    // The From value tells MembershipActions that the click came from a row of the list; the
    // team's own page passes DetailPage for the same action.
    if (_clanModel) MembershipActions::OnClickButtonJoin(_clanModel, MembershipActions::From::ListItem);
}

void UIClanJoinToClanItem::OnClickShowClanDetail() {
    if (!_clanModel) return;
    // The root comes first, since the bridge reads it at the moment a button is asked for. This
    // row then carries the button.
    ClanWindowBridge::Get().SetPopUpRoot(&Object());
    CSCommandShowViewTeam(_clanModel).Execute();
}

void UIClanPageCreateOrJoinClan::Describe(Fields<UIClanPageCreateOrJoinClan>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageCreateOrJoinClan::_textCaption);
    f("createLabel", &UIClanPageCreateOrJoinClan::_textButtonCreate);
    f("searchCaption", &UIClanPageCreateOrJoinClan::_textInputFieldCaption);
    f("empty", &UIClanPageCreateOrJoinClan::_textEmpty);
    f("input", &UIClanPageCreateOrJoinClan::_inputField).Required();
    f("create", &UIClanPageCreateOrJoinClan::_buttonCreate).Required();
    f("search", &UIClanPageCreateOrJoinClan::_buttonSearch).Required();
    f("clear", &UIClanPageCreateOrJoinClan::_buttonClear);
    f("row", &UIClanPageCreateOrJoinClan::_template).Required();
    f("root", &UIClanPageCreateOrJoinClan::_root).Required();
    f("content", &UIClanPageCreateOrJoinClan::_content).Required();
    f("timeAlert", &UIClanPageCreateOrJoinClan::_timeAlert).Required();
    f("asked", &UIClanPageCreateOrJoinClan::_textAsked);
}

void UIClanPageCreateOrJoinClan::Awake() {
    _buttonCreate->onClick.Add(this, &UIClanPageCreateOrJoinClan::OnClickCreateClan);
    _buttonSearch->onClick.Add(this, &UIClanPageCreateOrJoinClan::OnClickSearchClan);
    if (_buttonClear) _buttonClear->onClick.Add(this, &UIClanPageCreateOrJoinClan::OnClickClearSearch);
    // Submitting the field does the same as the search button. The submitted text is ignored
    // because the handler reads the field itself.
    _inputField->onSubmit.Add(this, [this](const std::string&) { OnClickSearchClan(); });
}

void UIClanPageCreateOrJoinClan::OnShow(const ModelPtr& model) {
    // Must run before FillClanTable, which asks _page whether the list is a search result and
    // filters it accordingly.
    _page.OnShow();
    // The list shown is not a search's, so the field holds none.
    _inputField->SetText("");
    Localize();
    // Without a model the table and the time alert stay as they were.
    if (!model) return;
    FillClanTable(model);
}

void UIClanPageCreateOrJoinClan::Localize() {
    SetText(_textCaption, Text("TXT_TEAM_CREATE"));
    SetText(_textButtonCreate, Text("BTN_CREATE"));
    SetText(_textInputFieldCaption, Text("TXT_TAP_SEARCH"));
    SetText(_textAsked, Text("TXT_REQUEST_REVIEW"));
}

// Alert and content are always switched as a pair, so exactly one of them is on.
void UIClanPageCreateOrJoinClan::ShowTimeAlert(bool show) {
    _timeAlert->SetActive(show);
    _content->SetActive(!show);
}

void UIClanPageCreateOrJoinClan::FillClanTable(const ModelPtr& model) {
    // The alert goes down before anything is checked, so an answer that is empty or not a team
    // list still ends the wait.
    ShowTimeAlert(false);
    ClearChildren(_root.Get());
    const auto list = std::dynamic_pointer_cast<CSClanListModel>(model);
    CSClanManager* hub = Hub();
    if (!list || !hub) return;
    // The filter is told whether the list comes from a search and which day the player is on, so
    // the rows can be fewer than the teams in the model.
    const std::vector<ClanPtr> clans = ClanListPage::Filter(*list, _page.IsSearchResult(), hub->CurrentPlayerDay());
    if (_textEmpty) {
        // Set on every fill, in both directions: a label left from an empty result disappears when
        // the next list has teams.
        _textEmpty->Object().SetActive(clans.empty());
        _textEmpty->SetText(Text("TXT_TEAM_NO_FOUND"));
    }
    if (clans.empty()) {
        // The list says so itself; a bubble as well would only hide the search field above it.
        if (!_textEmpty) hub->ShowMessage(Text("TXT_TEAM_NO_FOUND"));
        return;
    }
    // Rows are numbered from 1 in the order of the filtered list, so three teams get 1, 2 and 3.
    // Teams left out by the filter leave no gaps.
    int index = 1;
    for (const ClanPtr& clan : clans) {
        MakeRow(_template, _root.Get()).RequireComponent<UIClanJoinToClanItem>().Init(index++, clan);
    }
}

void UIClanPageCreateOrJoinClan::OnClickSearchClan() {
    const std::string text = _inputField->GetText();
    // The alert goes up only when the page reports that the search was sent. Otherwise the present
    // list stays visible, as no answer would come to take the alert down. The callback captures
    // this and can run later, hence the Guarded wrapper.
    if (_page.OnClickSearchClan(
            text, Guarded(*this, [this](const std::shared_ptr<CSClanListModel>& list) { FillClanTable(list); }))) {
        ShowTimeAlert(true);
    }
}

void UIClanPageCreateOrJoinClan::OnClickClearSearch() { _inputField->SetText(""); }

// Seconds until the next check, or nothing while no check is planned. With a check due at 130 it
// gives 30 at time 100. It can drop below zero, such as -5 at 135, when an open big panel holds
// back a check that is due.
std::optional<double> UIClanPageCreateOrJoinClan::NextJoinCheckIn() const {
    if (!_nextJoinCheck) return std::nullopt;
    return *_nextJoinCheck - Time::UnscaledNow();
}

void UIClanPageCreateOrJoinClan::Update() {
    // A player who waits for a closed team's leader learns the answer here, as a member learns news in the chat.
    CSClanManager* hub = Hub();
    // Past the return below, hub is known not to be null, because awaits is only true with a hub.
    const bool awaits = hub && hub->AwaitsJoinAnswer();
    if (_textAsked) _textAsked->Object().SetActive(awaits);
    if (!awaits) {
        // Forgetting the time makes a later request start with a full wait instead of a check that
        // is long overdue.
        _nextJoinCheck.reset();
        return;
    }
    const double now = Time::UnscaledNow();
    const double wait = hub->RequestManager.ChatUpdateTimeoutSeconds();
    // The first frame of waiting only plans a check. With a wait of 30 seconds begun at time 100,
    // the first question goes out at 130 or on the first frame after it.
    if (!_nextJoinCheck) _nextJoinCheck = now + wait;
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // While a big panel is active the planned time is left alone. An overdue check therefore runs
    // on the first frame after the panel has gone, not a whole wait later.
    if (now < *_nextJoinCheck || (popup && popup->IsActiveBigPanel())) return;
    // Moved on before the request is made, so the following frames do not send it again while the
    // answer is still on its way. The new time counts from now and not from the missed one, so a
    // long delay does not cause a burst of checks.
    _nextJoinCheck = now + wait;
    // The first callback joins the team it is given, the second tells the player of the refusal.
    hub->CheckJoinAnswer(
        Guarded(*this, [](const ClanPtr& clan) { commands::JoinToClan(clan); }), Guarded(*this, [](const ClanPtr&) {
            // The hub is looked up again, as the answer may come long after the frame that asked
            // and the earlier pointer need not hold by then.
            if (CSClanManager* clanHub = Hub())
                clanHub->ShowMessage(clanHub->Localize("TXT_REQUEST_REJECT", game::LocalesCategory::Teams));
        }));
}

void UIClanPageCreateOrJoinClan::OnClickCreateClan() { CSCommandShowCreateOrEditClan().Execute(); }

// ---------------------------------------------------------------------------------------------------------------
// A team's page

void UIClanDetailPlayerItem::Describe(Fields<UIClanDetailPlayerItem>& f) {
    f("index", &UIClanDetailPlayerItem::_textIndex).Required();
    f("name", &UIClanDetailPlayerItem::_textPlayerName).Required();
    f("count", &UIClanDetailPlayerItem::_textCount).Required();
    f("countCaption", &UIClanDetailPlayerItem::_textCountCaption);
    f("leader", &UIClanDetailPlayerItem::_textLeader).Required();
    f("level", &UIClanDetailPlayerItem::_textLevel);
    f("back", &UIClanDetailPlayerItem::_imgBack);
    f("kick", &UIClanDetailPlayerItem::_buttonKick).Required();
    f("iconRoot", &UIClanDetailPlayerItem::_palyerIconRoot);
}

void UIClanDetailPlayerItem::Awake() { _buttonKick->onClick.Add(this, &UIClanDetailPlayerItem::OnClickRemovePlayer); }

void UIClanDetailPlayerItem::Init(const ClanDetailRow& row, const ClanPtr& clan) {
    // Row and team are kept for the remove button, whose click needs the player and the two flags
    // long after Init has returned.
    _row = row;
    _clan = clan;
    _textIndex->SetText(std::to_string(row.index));
    SetPlain(_textPlayerName, row.name);
    _textCount->SetText(row.count);
    // The caption has to match what row.count holds: helps when showHelps is set, stars otherwise.
    SetText(_textCountCaption, Text(row.showHelps ? "TXT_HELP" : "TXT_STARS"));
    SetText(_textLevel, std::to_string(row.level));
    _textLeader->Object().SetActive(row.isLeader);
    _textLeader->SetText(Text("TXT_LEADER"));
    // The icon is an extra: without a popup, a root, a player or a template the row is still
    // complete.
    if (const auto* popup = ClanSystemPopup::Instance();
        popup && _palyerIconRoot && row.player && popup->PlayerIconTemplate()) {
        // Adds a new icon under the root and removes none, so Init is meant to run once per row.
        // The page makes fresh rows each time it fills its table.
        popup->PlayerIconTemplate().Instantiate<UIClanPlayerIcon>(_palyerIconRoot.Get()).Init(row.player->FbId, false);
    }
    if (_imgBack && row.isYourPlayer) {
        if (const auto* popup = ClanSystemPopup::Instance()) {
            // If the sprite is not found, the row keeps the background it has from the template.
            if (const Sprite sprite = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(sprite);
        }
    }
    // The button is disabled, not hidden, when the member cannot be removed.
    _buttonKick->SetInteractable(row.removeEnabled);
}

void UIClanDetailPlayerItem::OnClickRemovePlayer() {
    using Answer = MembershipActions::RemoveAnswer;
    // Only OfferRemove leads on to the button below; for any other answer the click ends here.
    if (MembershipActions::OnClickRemovePlayer(_row.isYourPlayer, _row.isKickable) != Answer::OfferRemove) return;
    auto* popup = ClanSystemPopup::Instance();
    if (!popup) return;
    const std::string label = Text("BTN_REMOVE");
    // This click removes nobody. It hangs a second, red button on the row, and only a click on
    // that one asks for the removal.
    SceneObject& button = popup->GetButtonPopUpTemplate(label).Instantiate(&Object());
    button.SetActive(true);
    button.RequireComponent<UIClanPopUpButton>().Init(
        [clan = _clan, member = _row.player] { MembershipActions::AskRemoval(clan, member); }, "BTN_REMOVE",
        UIClanPopUpButton::BackgroundType::Red, false);
}

void UIClanPageClanDetail::Describe(Fields<UIClanPageClanDetail>& f) {
    f.Base<UIClanPageBase>();
    f("membersCaption", &UIClanPageClanDetail::_textMembersCaption);
    f("starsCaption", &UIClanPageClanDetail::_textStarsCaption);
    f("levelCaption", &UIClanPageClanDetail::_textNessaseryLevelCaption);
    f("typeCaption", &UIClanPageClanDetail::_textTypeCaption);
    f("name", &UIClanPageClanDetail::_clanName).Required();
    f("description", &UIClanPageClanDetail::_clanDescription).Required();
    f("members", &UIClanPageClanDetail::_membersCount).Required();
    f("stars", &UIClanPageClanDetail::_starsCount).Required();
    f("level", &UIClanPageClanDetail::_necessaryCount).Required();
    f("type", &UIClanPageClanDetail::_clanType).Required();
    f("icon", &UIClanPageClanDetail::_clanIcon);
    f("timeAlert", &UIClanPageClanDetail::_timeAlert).Required();
    f("content", &UIClanPageClanDetail::_content).Required();
    f("row", &UIClanPageClanDetail::_tamplateGo).Required();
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
    // Both leave buttons share one handler. They differ only in when they show, and ShowButtons
    // never has both on at once.
    _buttonLeaderLeave->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonLeave);
    _buttonEdit->onClick.Add(this, &UIClanPageClanDetail::OnClickButtonEdit);
}

void UIClanPageClanDetail::Localize() {
    SetText(_textMembersCaption, Text("TXT_MEMBERS"));
    SetText(_textStarsCaption, Text("TXT_STARS"));
    SetText(_textNessaseryLevelCaption, Text("TXT_NECESSARY_LEVEL"));
    SetText(_textTypeCaption, Text("TXT_TYPE"));
    // In OnShow this runs before the page has been given its new team, so the label can be a
    // provisional one. ShowClanDetail sets it again.
    SetText(_textButtonJoin, JoinCaption(_page.ClanModel()));
    SetText(_textButtonLeave, Text("BTN_LEAVE"));
    SetText(_textButtonLeaderLeave, Text("BTN_LEAVE"));
    SetText(_textButtonEdit, Text("BTN_EDIT"));
}

void UIClanPageClanDetail::ClearPlayerTable() { ClearChildren(_rootTr.Get()); }

void UIClanPageClanDetail::ShowButtons(ClanDetailView::Buttons buttons) {
    using B = ClanDetailView::Buttons;
    // Every button is set on every call, so none is left over from the team shown before. A leader
    // gets two, Edit and the leader's Leave; a value other than Join, Leave or Leader hides all
    // four.
    _buttonJoin->Object().SetActive(buttons == B::Join);
    _buttonLeave->Object().SetActive(buttons == B::Leave);
    _buttonEdit->Object().SetActive(buttons == B::Leader);
    _buttonLeaderLeave->Object().SetActive(buttons == B::Leader);
}

void UIClanPageClanDetail::OnShow(const ModelPtr& model) {
    // Rows and texts of the team shown before are removed at the start, so nothing of it can
    // appear beside the new one.
    ClearPlayerTable();
    Localize();
    for (const Handle<hv::Text>& text :
         {_clanName, _clanDescription, _membersCount, _starsCount, _necessaryCount, _clanType}) {
        text->SetText("");
    }
    // The waiting state is set before the page asks for its data. ShowClanDetail undoes it, and if
    // the answer came within the call, switching afterwards would hide a page already filled.
    _timeAlert->SetActive(true);
    _content->SetActive(false);
    _page.OnShow(model, Guarded(*this, [this](const ClanDetailView& view) { ShowClanDetail(view); }));
}

void UIClanPageClanDetail::ShowClanDetail(const ClanDetailView& view) {
    // The popup takes a key here, not translated text, and without a popup the rest of the page is
    // still filled.
    if (auto* popup = ClanSystemPopup::Instance()) popup->SetCaptionKey(view.captionKey);
    SetPlain(_clanName, view.name);
    SetPlain(_clanDescription, view.description);
    _membersCount->SetText(view.members);
    _starsCount->SetText(view.stars);
    _necessaryCount->SetText(view.necessaryLevel);
    _clanType->SetText(Text(view.typeKey));
    SetBadge(_clanIcon, view.icon);
    SetText(_textButtonJoin, JoinCaption(_page.ClanModel()));
    ShowButtons(view.buttons);
    // Cleared here as well as in OnShow, so that a second call replaces the rows instead of adding
    // to them.
    ClearPlayerTable();
    for (const ClanDetailRow& row : view.rows) {
        MakeRow(_tamplateGo, _rootTr.Get(), "Item")
            .RequireComponent<UIClanDetailPlayerItem>()
            .Init(row, _page.ClanModel());
    }
    // The content appears last, when texts, buttons and rows are all in place.
    _timeAlert->SetActive(false);
    _content->SetActive(true);
}

void UIClanPageClanDetail::OnClickButtonJoin() {
    // Until a team has been loaded there is none to act on, so this click and the two below do
    // nothing.
    if (_page.ClanModel()) MembershipActions::OnClickButtonJoin(_page.ClanModel(), MembershipActions::From::DetailPage);
}

void UIClanPageClanDetail::OnClickButtonLeave() {
    if (_page.ClanModel()) MembershipActions::OnClickButtonLeave(_page.ClanModel());
}

void UIClanPageClanDetail::OnClickButtonEdit() {
    if (_page.ClanModel()) ClanWindowBridge::Get().ShowCreateOrEditClan(_page.ClanModel());
}

// ---------------------------------------------------------------------------------------------------------------
// Creating or editing

void UIClanSelectClanIcon::Describe(Fields<UIClanSelectClanIcon>& f) {
    f("caption", &UIClanSelectClanIcon::_caption);
    f("badges", &UIClanSelectClanIcon::_badges).Required();
    f("close", &UIClanSelectClanIcon::_buttonClose);
    f("shade", &UIClanSelectClanIcon::_buttonShade);
}

void UIClanSelectClanIcon::Awake() {
    int index = 0;
    for (SceneObject* badge : _badges->Children()) {
        // Badges are numbered from 0 by their place among the children, and children from
        // BadgeCount on get no handler, so no number outside the range reaches the page.
        if (index >= BadgeCount) break;
        if (auto* button = badge->GetComponent<Button>()) {
            // The index is captured by value, so each button keeps its own number while the loop
            // counts on.
            button->onClick.Add(this, [this, index] { OnClickSelectIcon(index); });
        }
        // Counts a child without a Button too. If the third child had none, the fourth would still
        // report 3, which is the position MarkSelected gives it.
        ++index;
    }
    if (_buttonClose) _buttonClose->onClick.Add(this, &UIClanSelectClanIcon::OnClickClose);
    if (_buttonShade) _buttonShade->onClick.Add(this, &UIClanSelectClanIcon::OnClickClose);
}

void UIClanSelectClanIcon::Localize() { SetText(_caption, Text("TXT_SELECT_BADGE")); }

void UIClanSelectClanIcon::Show(bool show) {
    // The caption is refreshed on each opening, so a language changed in the meantime is picked
    // up.
    if (show) Localize();
    Object().SetActive(show);
}

// Looks at the object's own switch only, so it can be true while a parent is inactive.
bool UIClanSelectClanIcon::IsShown() const { return Object().ActiveSelf(); }

void UIClanSelectClanIcon::OnClickClose() { Show(false); }

void UIClanSelectClanIcon::OnClickSelectIcon(int index) {
    // The page is set through SetPage in the page's Awake; before that a click only closes the
    // chooser.
    if (_pageCreateOrEditClan) _pageCreateOrEditClan->OnClickBadgeIcon(index);
    Show(false);
}

// Rings are switched on every child, so the former choice goes out as the new one lights up. Index
// 3 lights only the fourth badge, and -1 lights none, because counting starts at 0.
void UIClanSelectClanIcon::MarkSelected(int index) {
    int at = 0;
    for (SceneObject* badge : _badges->Children()) {
        if (SceneObject* ring = badge->Find("Selected")) ring->SetActive(at == index);
        ++at;
    }
}

void UIClanPageCreateOrEditClan::Describe(Fields<UIClanPageCreateOrEditClan>& f) {
    f.Base<UIClanPageBase>();
    f("caption", &UIClanPageCreateOrEditClan::_textCaption);
    f("nameCaption", &UIClanPageCreateOrEditClan::_textNameCaption);
    f("fixedName", &UIClanPageCreateOrEditClan::_textName).Required();
    f("descriptionCaption", &UIClanPageCreateOrEditClan::_textDescriptionCaption);
    f("badgeCaption", &UIClanPageCreateOrEditClan::_textBadgeCaption);
    f("typeCaption", &UIClanPageCreateOrEditClan::_textTypeCaption);
    f("levelCaption", &UIClanPageCreateOrEditClan::_textNecessaryLevelCaption);
    f("level", &UIClanPageCreateOrEditClan::_textNecessaryLevel).Required();
    f("type", &UIClanPageCreateOrEditClan::_textClanType).Required();
    f("buttonLabel", &UIClanPageCreateOrEditClan::_textButton).Required();
    f("price", &UIClanPageCreateOrEditClan::_textPrice);
    f("priceGroup", &UIClanPageCreateOrEditClan::_priceGo);
    f("nameInput", &UIClanPageCreateOrEditClan::_inputFieldName).Required();
    f("descriptionInput", &UIClanPageCreateOrEditClan::_inputFieldDescription).Required();
    f("icon", &UIClanPageCreateOrEditClan::_imageClanIcon);
    f("buttonImage", &UIClanPageCreateOrEditClan::_imageButton);
    f("button", &UIClanPageCreateOrEditClan::_buttonCreate).Required();
    f("typeButton", &UIClanPageCreateOrEditClan::_buttonType).Required();
    f("levelUp", &UIClanPageCreateOrEditClan::_buttonLevelUp).Required();
    f("levelDown", &UIClanPageCreateOrEditClan::_buttonLevelDown).Required();
    f("changeLabel", &UIClanPageCreateOrEditClan::_textButtonChange);
    f("changeBadge", &UIClanPageCreateOrEditClan::_buttonChangeIcon).Required();
    f("badgeButton", &UIClanPageCreateOrEditClan::_buttonClanIcon);
    f("icon2", &UIClanPageCreateOrEditClan::_imageClanIcon2);
    f("selectBadge", &UIClanPageCreateOrEditClan::_selectClanIcon).Required();
}

void UIClanPageCreateOrEditClan::Awake() {
    _buttonCreate->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickCreateOrSave);
    _buttonType->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickChangeClanType);
    _buttonLevelUp->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickLevelUp);
    _buttonLevelDown->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickLevelDown);
    _buttonChangeIcon->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickChangeBadge);
    if (_buttonClanIcon) _buttonClanIcon->onClick.Add(this, &UIClanPageCreateOrEditClan::OnClickChangeIcon);
    // Gives the chooser its way back to this page; without it a chosen badge would never reach the
    // form.
    _selectClanIcon->SetPage(*this);
    _inputFieldName->validator = [this](const std::string&, int, char32_t c) -> char32_t {
        auto* popup = ClanSystemPopup::Instance();
        // Without a popup there is nothing to check the character with, so it passes unchanged.
        return popup ? popup->InputValidateClanName(c, &_inputFieldName->Object()) : c;
    };
    _inputFieldDescription->validator = [this](const std::string&, int, char32_t c) {
        return ClanSystemPopup::InputValidateChat(c, &_inputFieldDescription->Object());
    };
    _inputFieldName->onEndEdit.Add(this, &UIClanPageCreateOrEditClan::OnEndEditClanName);
    // Runs while the player types. An empty field is passed over, and a refusal shows no message
    // yet; OnEndEditClanName reports it once editing ends. The views are redrawn only for a name
    // the form accepts, which it signals with an empty string.
    _inputFieldName->onValueChanged.Add(this, [this](const std::string& text) {
        if (text.empty()) return;
        if (_form.OnChangedClanName(text).empty()) UpdateViews();
    });
    // No redraw follows, because UpdateViews shows nothing that depends on the description.
    _inputFieldDescription->onValueChanged.Add(
        this, [this](const std::string& text) { _form.OnChangedClanDescription(text); });
}

void UIClanPageCreateOrEditClan::Localize() {
    SetText(_textNameCaption, Text("TXT_TEAM_NAME"));
    SetText(_textDescriptionCaption, Text("TXT_DESCRIPTION"));
    SetText(_textBadgeCaption, Text("TXT_BADGE"));
    SetText(_textTypeCaption, Text("TXT_TYPE"));
    SetText(_textNecessaryLevelCaption, Text("TXT_NECESSARY_LEVEL"));
    SetText(_textButtonChange, Text("BTN_CHANGE"));
    if (auto* placeholder = _inputFieldName->Placeholder()) {
        if (auto* text = placeholder->GetComponent<hv::Text>()) text->SetText(Text("TXT_TEAM_NAME"));
    }
    if (auto* placeholder = _inputFieldDescription->Placeholder()) {
        if (auto* text = placeholder->GetComponent<hv::Text>()) text->SetText(Text("TXT_DESCRIPTION"));
    }
}

void UIClanPageCreateOrEditClan::OnShow(const ModelPtr& model) {
    // Reset before the model is checked, so that nothing entered at an earlier opening survives,
    // even when the model is not a team.
    _form = {};
    if (!std::dynamic_pointer_cast<CSClanModel>(model)) return;
    Localize();
    // Every opening starts with the badges offered.
    _selectClanIcon->Show(true);
    // No badge is marked yet. The team's own one gets its ring when FillContent calls UpdateViews.
    _selectClanIcon->MarkSelected(-1);
    // Until the player is known, neither name row nor the Change button shows.
    _inputFieldName->Object().SetActive(false);
    _textName->Object().SetActive(false);
    _buttonChangeIcon->Object().SetActive(false);
    // Comes after the hiding above, because FillContent switches on the parts that fit. Hiding
    // them later could undo that if the callback ran within this call.
    _form.OnShow(model, Guarded(*this, [this] { FillContent(); }));
}

void UIClanPageCreateOrEditClan::FillContent() {
    // The form must be filled first, since the mode, the texts and the button state below are all
    // read from it.
    _form.FillContent();
    const bool create = _form.IsCreateNewClan();
    if (auto* popup = ClanSystemPopup::Instance()) popup->SetCaptionKey(create ? "TXT_TEAM_CREATE" : "TXT_TEAM_EDIT");
    SetText(_textCaption, Text(create ? "TXT_CREATE_AND_LEADE" : "TXT_TEAM_EDIT"));
    // A new team gets the input field and the Change button. An existing one shows its name as
    // fixed text, and neither of the two appears.
    _inputFieldName->Object().SetActive(create);
    _textName->Object().SetActive(!create);
    _buttonChangeIcon->Object().SetActive(create);
    SetPlain(_textName, _form.NameText);
    // Set without notifying, or the handlers added in Awake would take the filled-in text for
    // something the player typed. When editing, the hidden name field is left empty.
    _inputFieldName->SetTextWithoutNotify(create ? _form.NameText : "");
    _inputFieldDescription->SetTextWithoutNotify(_form.DescriptionText);
    UpdateViews();
}

// The one place that draws the form's state. Each change of badge, type, level or name goes to the
// form first and then comes here, so the page never keeps values of its own.
void UIClanPageCreateOrEditClan::UpdateViews() {
    const ClanPtr& clan = _form.ClanModel();
    if (!clan) return;
    SetBadge(_imageClanIcon, clan->Icon);
    SetBadge(_imageClanIcon2, clan->Icon);
    _selectClanIcon->MarkSelected(clan->Icon);
    _textClanType->SetText(Text(clan->TypeToString()));
    _textNecessaryLevel->SetText(std::to_string(clan->NecessaryLevel));
    using S = CreateOrEditClanForm::PanelState;
    const S state = _form.State();
    _textButton->SetText(Text(state == S::Save ? "BTN_SAVE" : "BTN_CREATE"));
    // Saving shows no price; both create states do.
    if (_priceGo) _priceGo->SetActive(state != S::Save);
    CSClanManager* hub = Hub();
    if (_textPrice && hub) _textPrice->SetText(std::to_string(hub->CreateClanPrice()));
    if (_imageButton) {
        if (const Sprite sprite =
                Sprite::Find(state == S::CreateDisabled ? "kit/button-small-grey" : "kit/button-small-green")) {
            _imageButton->SetSprite(sprite);
        }
    }
}

void UIClanPageCreateOrEditClan::OnEndEditClanName(const std::string& text) {
    // The form answers with the key of the reason for refusing, or with an empty string when the
    // name is accepted.
    const std::string refusal = _form.OnEndEditClanName(text);
    if (!refusal.empty()) {
        // Emptied without notifying, so onValueChanged does not run for a change the player did
        // not make.
        _inputFieldName->SetTextWithoutNotify("");
        if (CSClanManager* hub = Hub()) hub->ShowMessage(Text(refusal));
    }
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickChangeBadge() { _selectClanIcon->Show(true); }

void UIClanPageCreateOrEditClan::OnClickChangeIcon() { _selectClanIcon->Show(true); }

void UIClanPageCreateOrEditClan::OnClickBadgeIcon(int index) {
    // The form takes the badge first; UpdateViews then reads it back from the team and moves both
    // icons and the ring together.
    _form.OnClickBadgeIcon(index);
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickChangeClanType() {
    _form.OnClickChangeClanType();
    UpdateViews();
}

void UIClanPageCreateOrEditClan::ChangeLevel(bool raise) {
    // True raises and false lowers the level. The number shown is the one the form's team has
    // afterwards, not one counted here.
    _form.OnClickChangeNecessaryLevel(raise);
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickCreateOrSave() { _form.OnClick(); }

// ---------------------------------------------------------------------------------------------------------------
// Small pages

void UIClanPageInfo::Describe(Fields<UIClanPageInfo>& f) {
    f.Base<UIClanPageBase>();
    f("captions", &UIClanPageInfo::_captions);
}

void UIClanPageInfo::Localize() {
    CSClanManager* hub = Hub();
    if (!hub) return;
    const std::vector<std::string> texts = InfoPageTexts(*hub);
    // Stops at the shorter of the two lists. With five captions and three texts the first three
    // are filled and the other two keep what they had.
    for (std::size_t i = 0; i < _captions.size() && i < texts.size(); ++i) SetText(_captions[i], texts[i]);
}

void UIClanPageChoosePlayerName::Describe(Fields<UIClanPageChoosePlayerName>& f) {
    f.Base<UIClanPageBase>();
    f("caption0", &UIClanPageChoosePlayerName::_textCaption0);
    f("caption1", &UIClanPageChoosePlayerName::_textCaption1);
    f("buttonLabel", &UIClanPageChoosePlayerName::_textButton);
    f("input", &UIClanPageChoosePlayerName::_inputFieldName).Required();
    f("enter", &UIClanPageChoosePlayerName::_buttonEnter).Required();
    f("clear", &UIClanPageChoosePlayerName::_buttonClear);
    f("close", &UIClanPageChoosePlayerName::_buttonClose);
}

void UIClanPageChoosePlayerName::Awake() {
    _buttonEnter->onClick.Add(this, &UIClanPageChoosePlayerName::OnClickEnter);
    if (_buttonClear) _buttonClear->onClick.Add(this, &UIClanPageChoosePlayerName::OnClickClear);
    if (_buttonClose) _buttonClose->onClick.Add(this, [this] { OnClickClose(); });
    _inputFieldName->onSubmit.Add(this, [this](const std::string&) { OnClickEnter(); });
}

void UIClanPageChoosePlayerName::Localize() {
    SetText(_textCaption0, Text("TXT_CHOOSE_NAME"));
    // This text is looked up among the UI texts, unlike the other captions of the page, which go
    // through views::Text.
    SetText(_textCaption1, texts::Localize("TXT_ENTER_NAME", game::LocalesCategory::UI));
    SetText(_textButton, Text("BTN_ENTER"));
    if (auto* placeholder = _inputFieldName->Placeholder()) {
        if (auto* text = placeholder->GetComponent<hv::Text>()) text->SetText(Text("TXT_TYPE_NAME_HERE"));
    }
}

void UIClanPageChoosePlayerName::OnShow(const ModelPtr&) {
    Localize();
    Clear();
    // Focus follows the clearing, so the player can type into an empty field at once.
    _inputFieldName->Focus();
}

void UIClanPageChoosePlayerName::Clear() { _inputFieldName->SetTextWithoutNotify(""); }

void UIClanPageChoosePlayerName::OnClickClear() {
    Clear();
    _inputFieldName->Focus();
}

void UIClanPageChoosePlayerName::OnClickEnter() { EnterPlayerName(_inputFieldName->GetText()); }

void UIClanPageConfirm::Describe(Fields<UIClanPageConfirm>& f) {
    f.Base<UIClanPageBase>();
    f("header", &UIClanPageConfirm::_textHeader).Required();
    f("content", &UIClanPageConfirm::_textContent).Required();
    f("warning", &UIClanPageConfirm::_textWarning);
    f("yesLabel", &UIClanPageConfirm::_textButtonYes);
    f("noLabel", &UIClanPageConfirm::_textButtonNo);
    f("yes", &UIClanPageConfirm::_buttonYes).Required();
    f("no", &UIClanPageConfirm::_buttonNo).Required();
}

void UIClanPageConfirm::Awake() {
    // The handlers are added once and read the stored answer at the moment of the click. Each
    // showing can therefore bring new answers without subscribing again, and an empty answer does
    // nothing.
    _buttonYes->onClick.Add(this, [this] {
        if (_yes) _yes();
    });
    _buttonNo->onClick.Add(this, [this] {
        if (_no) _no();
    });
}

void UIClanPageConfirm::OnShow(const ModelPtr& model) {
    SetText(_textButtonYes, Text("BTN_YES"));
    SetText(_textButtonNo, Text("BTN_NO"));
    if (_textWarning) _textWarning->Object().SetActive(false);
    // Both answers are dropped before Fill, which may return early for a model it cannot use.
    // Otherwise a click on Yes could carry out the action of the question asked before.
    _yes = {};
    _no = {};
    Fill(model);
}

void UIClanPageConfirm::SetTexts(const std::string& header, const std::string& content) {
    _textHeader->SetText(header);
    _textContent->SetText(content);
}

void UIClanPageLeaveClanConfirm::Fill(const ModelPtr& model) {
    const auto confirm = std::dynamic_pointer_cast<CSConfirmModel>(model);
    if (!confirm) return;
    _yes = confirm->ActionYes;
    _no = confirm->ActionNo;
    SetTexts(Text("TITLE_SURE"), Text("TXT_TEAM_LEAVE"));
    if (_textWarning) {
        _textWarning->SetText(texts::Localize("TXT_WOULD_NOT_PARTICIPATE", game::LocalesCategory::GameEvents));
        // OnShow has already hidden the warning, so it appears only on this page and only when the
        // model asks for it.
        _textWarning->Object().SetActive(confirm->ShowWarning);
    }
}

void UIClanPageKickPlayerConfirm::Fill(const ModelPtr& model) {
    const auto confirm = std::dynamic_pointer_cast<CSConfirmModel>(model);
    if (!confirm) return;
    _yes = confirm->ActionYes;
    _no = confirm->ActionNo;
    // The member's name is another player's text: literal, inside the game's own colour.
    const std::string name =
        StringExtensions::SetColor(RichText::Escape(confirm->PlayerName), Color{0.55F, 0.2F, 0.7F, 1});
    // The placeholder is replaced after translation, so each language can put the name where its
    // sentence needs it. The escaping above matters because the result is set as rich text: tags
    // in a name must not act, while the colour's own tags must.
    SetTexts(Text("TITLE_REMOVE_MEMBER"), ReplaceAll(Text("TXT_REMOVE_PLAYER"), "{player}", name));
}

void UIClanShortInfo::Describe(Fields<UIClanShortInfo>& f) {
    f("header", &UIClanShortInfo::_textHeader).Required();
    f("name", &UIClanShortInfo::_textClanName).Required();
    f("icon", &UIClanShortInfo::_imageClanIcon).Required();
}

void UIClanShortInfo::Init(const CSClanModel& clan, const std::string& header) {
    _textHeader->SetText(header);
    SetPlain(_textClanName, clan.Name);
    SetBadge(_imageClanIcon, clan.Icon);
}

void UIClanPageJumpToClan::Describe(Fields<UIClanPageJumpToClan>& f) {
    // The page takes over the fields of UIClanPageConfirm, so its Required texts and buttons are
    // needed here too.
    f.Base<UIClanPageConfirm>();
    f("oldClan", &UIClanPageJumpToClan::_oldClanShortInfo).Required();
    f("newClan", &UIClanPageJumpToClan::_newClanShortInfo).Required();
}

void UIClanPageJumpToClan::Fill(const ModelPtr& model) {
    const auto jump = std::dynamic_pointer_cast<CSJumpToClanModel>(model);
    // Both teams are dereferenced below, so all three are tested together. On a return the answers
    // stay empty, as OnShow left them.
    if (!jump || !jump->CurrentClan || !jump->NewClan) return;
    _yes = jump->ActionYes;
    _no = jump->ActionNo;
    SetTexts(Text("TITLE_SURE"), Text("TXT_WANT_CHANGE_TEAM"));
    _oldClanShortInfo->Init(*jump->CurrentClan, Text("TXT_TEAM_CURRENT"));
    _newClanShortInfo->Init(*jump->NewClan, Text("TITLE_NEW_TEAM"));
}

// ---------------------------------------------------------------------------------------------------------------
// Rankings

void UIClanTop100ClansItem::Describe(Fields<UIClanTop100ClansItem>& f) {
    f("icon", &UIClanTop100ClansItem::_imgIcon);
    f("back", &UIClanTop100ClansItem::_imgBack);
    f("name", &UIClanTop100ClansItem::_textClanName).Required();
    f("stars", &UIClanTop100ClansItem::_textStarsCount).Required();
    f("popUpRoot", &UIClanTop100ClansItem::_buttonPopUpRoot).Required();
    f("indexRoot", &UIClanTop100ClansItem::_indexRoot);
    f("button", &UIClanTop100ClansItem::_button);
}

void UIClanTop100ClansItem::Awake() {
    if (_button) _button->onClick.Add(this, &UIClanTop100ClansItem::OnClickShowClanDetail);
}

void UIClanTop100ClansItem::Init(int index, const ClanPtr& clan, bool isYourClan) {
    // Stored before the test, so a row without a team ignores clicks instead of opening the team
    // it held before.
    _clanModel = clan;
    if (!clan) return;
    SetBadge(_imgIcon, clan->Icon);
    SetPlain(_textClanName, clan->Name);
    _textStarsCount->SetText(std::to_string(clan->Stars));
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // Only the player's own team gets the marked background. Nothing sets it back, so a row must
    // not be reused for another team.
    if (isYourClan && _imgBack && popup) {
        if (const Sprite sprite = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(sprite);
    }
    // The number is an object of its own, made from the popup's template and added on each call,
    // so Init should run once per row.
    if (_indexRoot && popup && popup->ItemIndexTemplate())
        popup->ItemIndexTemplate().Instantiate<UIClanItemIndex>(_indexRoot.Get()).Init(index);
}

void UIClanTop100ClansItem::OnClickShowClanDetail() {
    if (!_clanModel) return;
    // The root is set before the command so that the button hangs on this row. Here the command
    // gets only the team's id, while a row of the list to join passes the whole team.
    ClanWindowBridge::Get().SetPopUpRoot(_buttonPopUpRoot.Get());
    CSCommandShowViewTeam(_clanModel->ClanId).Execute();
}

void UIClanPageTop100Clans::Describe(Fields<UIClanPageTop100Clans>& f) {
    f.Base<UIClanPageBase>();
    f("root", &UIClanPageTop100Clans::_rootTr).Required();
    f("row", &UIClanPageTop100Clans::_templateGo).Required();
    f("first", &UIClanPageTop100Clans::_templateSmallGo);
    f("input", &UIClanPageTop100Clans::_inputField).Required();
    f("placeholder", &UIClanPageTop100Clans::_textDefault);
    f("search", &UIClanPageTop100Clans::_buttonSearch).Required();
    f("clear", &UIClanPageTop100Clans::_buttonClear);
}

void UIClanPageTop100Clans::Awake() {
    _buttonSearch->onClick.Add(this, &UIClanPageTop100Clans::OnClickSearchClan);
    if (_buttonClear) _buttonClear->onClick.Add(this, &UIClanPageTop100Clans::OnClickClearSearch);
    _inputField->onSubmit.Add(this, [this](const std::string&) { OnClickSearchClan(); });
}

void UIClanPageTop100Clans::Localize() { SetText(_textDefault, Text("TXT_TAP_SEARCH")); }

void UIClanPageTop100Clans::OnShow(const ModelPtr& model) {
    // The page shows top lists and search results alike, so the words searched for are put back
    // into the field. After Clear there are none, and the field stays empty.
    _inputField->SetTextWithoutNotify(_enteredText);
    const auto clans = std::dynamic_pointer_cast<CSClanListModel>(model);
    if (!clans) return;
    Localize();
    ClearChildren(_rootTr.Get());
    CSClanManager* hub = Hub();
    // Tested after the table has been cleared, so an empty result removes the old rows and is then
    // reported in a message.
    if (clans->List.empty()) {
        if (hub) hub->ShowMessage(Text("TXT_TEAM_NO_FOUND"));
        return;
    }
    // The player is needed for the id of their own team, which decides the row to be marked.
    if (!hub || !hub->Player()) return;
    // The loop below pairs rows[i] with List[i], so TopRankings::Clans has to keep the order of
    // the list and return no more rows than it has teams.
    const std::vector<TopRow> rows = TopRankings::Clans(*clans, hub->Player()->ClanId);
    // Made once and before the others, so it stands at the top of the table.
    if (_templateSmallGo) MakeRow(_templateSmallGo, _rootTr.Get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MakeRow(_templateGo, _rootTr.Get())
            .RequireComponent<UIClanTop100ClansItem>()
            .Init(rows[i].index, clans->List[i], rows[i].isYours);
    }
}

void UIClanPageTop100Clans::Clear() {
    // Field and remembered text are cleared together; if the text stayed, the next OnShow would
    // write it back.
    _inputField->SetTextWithoutNotify("");
    _enteredText.clear();
}

void UIClanPageTop100Clans::OnClickSearchClan() {
    // The page does not search by itself but leaves it to its tab. Under any other kind of tab the
    // click does nothing.
    auto* tab = dynamic_cast<UIClanTabTop100Clans*>(ParentTab().Get());
    if (!tab) return;
    // Remembered before the tab is called, because the tab shows this page again with the result
    // and OnShow then fills the field from it.
    _enteredText = _inputField->GetText();
    tab->OnClickSearchClan(_enteredText);
}

void UIClanPageTop100Clans::OnClickClearSearch() {
    // Cleared before the tab asks for the top list, so the page comes back with an empty field.
    Clear();
    if (auto* tab = dynamic_cast<UIClanTabTop100Clans*>(ParentTab().Get())) tab->OnClickClearInputField();
}

void UIClanPageTop100Clans::OnWindowClose() { ClearChildren(_rootTr.Get()); }

int UIClanPageTop100Clans::RowCount() const {
    int rows = 0;
    for (const SceneObject* child : _rootTr->Children()) {
        // The condition adds 1 or 0. Rows already waiting to be destroyed are left out, since they
        // can still be among the children after a clear. With three live rows, two pending ones
        // and a child without the row component, the result is 3.
        rows += child->Name() == "item" && !child->IsDestroyPending() && child->GetComponent<UIClanTop100ClansItem>();
    }
    return rows;
}

void UIClanTabTop100Clans::Localize() { SetCaption(Text("TXT_TEAMS")); }

void UIClanTabTop100Clans::OnShow() {
    Localize();
    RequestTop();
}

void UIClanTabTop100Clans::RequestTop() {
    CSClanManager* hub = Hub();
    if (!hub) return;
    // The alert goes up before the request, so that the answer, whenever it comes, replaces it and
    // not the other way round.
    ShowPage<UIClanPageTimeAlert>();
    hub->RequestTop100Clans(Guarded(*this, [this](const ModelPtr& model) { ShowSearchResult(model); }), {});
}

// Top lists and search results end in the same page, which tells them apart only by the text it
// remembers.
void UIClanTabTop100Clans::ShowSearchResult(const ModelPtr& model) { ShowPage<UIClanPageTop100Clans>(model); }

void UIClanTabTop100Clans::OnClickSearchClan(const std::string& text) {
    const bool sent = _search.OnClickSearchClan(
        text, Guarded(*this, [this](const std::shared_ptr<CSClanListModel>& list) { ShowSearchResult(list); }));
    // Shown only if the search really went out; otherwise the present list stays, as no answer
    // would come to replace the alert.
    if (sent) ShowPage<UIClanPageTimeAlert>();
}

// Emptying the field means going back to the top list, which is requested anew and not kept from
// before.
void UIClanTabTop100Clans::OnClickClearInputField() { RequestTop(); }

}  // namespace hv::clans
