/*
 * Shows the teams a player can join and watches for the answer to a request to join. A list from
 * OnShow or from a search goes to FillClanTable, which filters it and makes a numbered row for
 * each team left; the time alert and the content take turns on screen. Rows pass Join to
 * MembershipActions and a view request to a command. Apart from that, Update keeps its own timer
 * and asks the hub for the leader's answer while one is awaited.
 */
#include "clans/pages/JoinListViews.hpp"

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/window/AnsweredRequests.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanJoinToClanItem);
HV_COMPONENT(UIClanPageCreateOrJoinClan);

namespace {

using views::Guarded;
using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The list to join

void UIClanJoinToClanItem::Describe(Fields<UIClanJoinToClanItem>& f) {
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

// Needs a clan, which is read without a test. Localize comes after _clanModel is set, as the join
// label depends on the clan's type.
void UIClanJoinToClanItem::Init(int index, const ClanPtr& clan) {
    _clanModel = clan;
    _textIndex->SetText(std::to_string(index));
    SetPlain(_textClanName, clan->Name);
    _textMembers->SetText(clan->MembersToString());
    SetBadge(_imgIcon, clan->Icon);
    Localize();
}

// Also used by the team's page, which may hold no clan yet: null gets the plain Join caption, as
// does every type but Closed.
std::string JoinCaption(const ClanPtr& clan) {
    return Text(clan && clan->Type == OpenType::Closed ? "BTN_ASK_TO_JOIN" : "BTN_JOIN");
}

void UIClanJoinToClanItem::Localize() { SetText(_textButtonJoin, JoinCaption(_clanModel)); }

void UIClanJoinToClanItem::OnClickJoinToClan() {
    if (_clanModel) MembershipActions::OnClickButtonJoin(_clanModel, MembershipActions::From::ListItem);
}

void UIClanJoinToClanItem::OnClickShowClanDetail() {
    if (!_clanModel) return;
    // This row has to be named as the root before the command runs, so that the view button it
    // leads to has its place here.
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->SetPopUpRoot(&Object());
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
    _inputField->onSubmit.Add(this, [this](const std::string&) { OnClickSearchClan(); });
}

void UIClanPageCreateOrJoinClan::OnShow(const ModelPtr& model) {
    _page.OnShow();
    // The list shown is not a search's, so the field holds none.
    _inputField->SetText("");
    Localize();
    if (!model) return;
    FillClanTable(model);
}

void UIClanPageCreateOrJoinClan::Localize() {
    SetText(_textCaption, Text("TXT_TEAM_CREATE"));
    SetText(_textButtonCreate, Text("BTN_CREATE"));
    SetText(_textInputFieldCaption, Text("TXT_TAP_SEARCH"));
    SetText(_textAsked, Text("TXT_REQUEST_REVIEW"));
}

void UIClanPageCreateOrJoinClan::ShowTimeAlert(bool show) {
    _timeAlert->SetActive(show);
    _content->SetActive(!show);
}

// Serves both the list given at opening and a search's result. The alert is lifted and the old
// rows are dropped before the model is checked, so a null or unsuitable one still ends the
// waiting, with an empty table.
void UIClanPageCreateOrJoinClan::FillClanTable(const ModelPtr& model) {
    ShowTimeAlert(false);
    ClearChildren(_root.Get());
    const auto list = std::dynamic_pointer_cast<CSClanListModel>(model);
    CSClanManager* hub = CSClanManager::Instance();
    if (!list || !hub) return;
    const std::vector<ClanPtr> clans =
        ClanListPage::Filter(*list, _page.IsSearchResult(), hub->GamePlayer().CurrentPlayerDay());
    if (_textEmpty) {
        _textEmpty->Object().SetActive(clans.empty());
        _textEmpty->SetText(Text("TXT_TEAM_NO_FOUND"));
    }
    if (clans.empty()) {
        // The list says so itself; a bubble as well would only hide the search field above it.
        if (!_textEmpty) hub->ShowHintMessage(Text("TXT_TEAM_NO_FOUND"));
        return;
    }
    int index = 1;
    for (const ClanPtr& clan : clans) {
        MakeRow(_template, _root.Get()).RequireComponent<UIClanJoinToClanItem>().Init(index++, clan);
    }
}

void UIClanPageCreateOrJoinClan::OnClickSearchClan() {
    const std::string text = _inputField->GetText();
    // The alert replaces the list only if the page answers true; FillClanTable lifts it when the
    // result comes.
    if (_page.OnClickSearchClan(
            text, Guarded(*this, [this](const std::shared_ptr<CSClanListModel>& list) { FillClanTable(list); }))) {
        ShowTimeAlert(true);
    }
}

// Empties the field only; the rows already listed stay until another list is filled in.
void UIClanPageCreateOrJoinClan::OnClickClearSearch() { _inputField->SetText(""); }

// Can be negative: a check due at 100 that a big panel still holds back at 103 gives -3.
std::optional<double> UIClanPageCreateOrJoinClan::NextJoinCheckIn() const {
    if (!_nextJoinCheck) return std::nullopt;
    return *_nextJoinCheck - Time::UnscaledNow();
}

void UIClanPageCreateOrJoinClan::Update() {
    // A player who waits for a closed team's leader learns the answer here, as a member learns news in the chat.
    CSClanManager* hub = CSClanManager::Instance();
    const bool awaits = hub && hub->Team().AwaitsJoinAnswer();
    if (_textAsked) _textAsked->Object().SetActive(awaits);
    if (!awaits) {
        // Forgotten as soon as nothing is awaited, so the next request starts with a full wait.
        _nextJoinCheck.reset();
        return;
    }
    const double now = Time::UnscaledNow();
    const double wait = hub->Requests().Manager().ChatUpdateTimeoutSeconds();
    // The first check comes a whole wait after the request is noticed: noticed at 50 with a wait
    // of 30, it is due at 80 and, if done then, again at 110.
    if (!_nextJoinCheck) _nextJoinCheck = now + wait;
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // A big panel only delays the check. The due time is left as it is, so an overdue check runs
    // at the first Update after the panel is gone.
    if (now < *_nextJoinCheck || (popup && popup->IsActiveBigPanel())) return;
    // Moved on before the hub is asked, so that the updates that follow don't ask again while the
    // answer is on its way.
    _nextJoinCheck = now + wait;
    hub->CheckJoinAnswer(
        Guarded(*this, [](const ClanPtr& clan) { answered::JoinToClan(clan); }), Guarded(*this, [](const ClanPtr&) {
            // The hub is looked up again and not captured, as the answer may come after the one
            // found above has gone.
            if (CSClanManager* clanHub = CSClanManager::Instance())
                clanHub->ShowHintMessage(texts::Localize("TXT_REQUEST_REJECT", game::LocalesCategory::Teams));
        }));
}

void UIClanPageCreateOrJoinClan::OnClickCreateClan() { CSCommandShowCreateOrEditClan().Execute(); }

}  // namespace hv::clans
