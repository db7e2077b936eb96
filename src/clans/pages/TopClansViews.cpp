/*
 * Shows the ranking of teams, or the teams a search found, under one tab. The tab asks the server,
 * puts up a waiting page and hands the list that comes back to the list page, which builds a row
 * per team. Search and clear go the other way: the page passes them to its parent tab, which sends
 * the search or asks for the ranking again. The entered text is kept apart from the rows, so the
 * field can show it again beside the result.
 */
#include "clans/pages/TopClansViews.hpp"

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanRows.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTop100ClansItem);
HV_COMPONENT(UIClanPageTop100Clans);
HV_COMPONENT(UIClanTabTop100Clans);

namespace {

using views::Guarded;
using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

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
    // Stored before the null check, so a row given no team also ignores taps.
    _clanModel = clan;
    if (!clan) return;
    SetBadge(_imgIcon, clan->Icon);
    SetPlain(_textClanName, clan->Name);
    _textStarsCount->SetText(std::to_string(clan->Stars));
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // Other teams' rows keep the template's background; the own row does too when the sprite is
    // not found.
    if (isYourClan && _imgBack && popup) {
        if (const Sprite sprite = Sprite::Find(popup->SpriteItemSelected())) _imgBack->SetSprite(sprite);
    }
    if (_indexRoot && popup && popup->ItemIndexTemplate())
        popup->ItemIndexTemplate().Instantiate<UIClanItemIndex>(_indexRoot.Get()).Init(index);
}

void UIClanTop100ClansItem::OnClickShowClanDetail() {
    if (!_clanModel) return;
    // The pop-up root is set before the command runs, so it already points at the tapped row by
    // then.
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->SetPopUpRoot(_buttonPopUpRoot.Get());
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
    // Submitting the field takes the same path as the search button.
    _inputField->onSubmit.Add(this, [this](const std::string&) { OnClickSearchClan(); });
}

void UIClanPageTop100Clans::Localize() { SetText(_textDefault, Text("TXT_TAP_SEARCH")); }

void UIClanPageTop100Clans::OnShow(const ModelPtr& model) {
    // Done before the model is checked, so the field gets the last search back even when no list
    // came.
    _inputField->SetTextWithoutNotify(_enteredText);
    const auto clans = std::dynamic_pointer_cast<CSClanListModel>(model);
    if (!clans) return;
    Localize();
    // The old rows go before the empty check, so a search without a match leaves an empty list and
    // the hint.
    ClearChildren(_rootTr.Get());
    CSClanManager* hub = CSClanManager::Instance();
    if (clans->List.empty()) {
        if (hub) hub->ShowHintMessage(Text("TXT_TEAM_NO_FOUND"));
        return;
    }
    if (!hub || !hub->Team().Player()) return;
    const std::vector<TopRow> rows = TopRankings::Clans(*clans, hub->Team().Player()->ClanId);
    if (_templateSmallGo) MakeRow(_templateSmallGo, _rootTr.Get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Place and mark come from rows, the team from the list, both at the same index. This
        // holds only while TopRankings::Clans returns one row per team in the order the list has
        // after the call.
        MakeRow(_templateGo, _rootTr.Get())
            .RequireComponent<UIClanTop100ClansItem>()
            .Init(rows[i].index, clans->List[i], rows[i].isYours);
    }
}

void UIClanPageTop100Clans::Clear() {
    _inputField->SetTextWithoutNotify("");
    _enteredText.clear();
}

void UIClanPageTop100Clans::OnClickSearchClan() {
    auto* tab = dynamic_cast<UIClanTabTop100Clans*>(ParentTab().Get());
    if (!tab) return;
    // Kept before the tab is called, because OnShow writes this text back into the field when the
    // result arrives.
    _enteredText = _inputField->GetText();
    tab->OnClickSearchClan(_enteredText);
}

void UIClanPageTop100Clans::OnClickClearSearch() {
    // Emptied first; otherwise showing the ranking again would put the old search back into the
    // field.
    Clear();
    if (auto* tab = dynamic_cast<UIClanTabTop100Clans*>(ParentTab().Get())) tab->OnClickClearInputField();
}

void UIClanPageTop100Clans::OnWindowClose() { ClearChildren(_rootTr.Get()); }

int UIClanPageTop100Clans::RowCount() const {
    int rows = 0;
    for (const SceneObject* child : _rootTr->Children()) {
        // Skips rows that are cleared but not yet destroyed, and children without the row
        // component, such as the small first row. The condition adds 1 or 0.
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
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) return;
    // The waiting page goes up before the request, so an answer delivered at once replaces it
    // instead of being covered by it.
    ShowPage<UIClanPageTimeAlert>();
    hub->Requests().RequestTop100Clans(Guarded(*this, [this](const ModelPtr& model) { ShowSearchResult(model); }), {});
}

void UIClanTabTop100Clans::ShowSearchResult(const ModelPtr& model) { ShowPage<UIClanPageTop100Clans>(model); }

void UIClanTabTop100Clans::OnClickSearchClan(const std::string& text) {
    const bool sent = _search.OnClickSearchClan(
        text, Guarded(*this, [this](const std::shared_ptr<CSClanListModel>& list) { ShowSearchResult(list); }));
    // A text too short sends nothing, so the current page stays in place.
    if (sent) ShowPage<UIClanPageTimeAlert>();
}

void UIClanTabTop100Clans::OnClickClearInputField() { RequestTop(); }

}  // namespace hv::clans
