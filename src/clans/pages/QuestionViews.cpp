/*
 * Puts Yes and No questions to the player and runs the action that belongs to the button pressed.
 * The base page owns the buttons and the order of a showing, while each derived page unpacks its
 * own model in Fill. The actions come with the model, from MembershipActions, and are kept in _yes
 * and _no until the next showing. No page here closes itself: the action decides what is shown
 * next.
 */
#include "clans/pages/QuestionViews.hpp"

#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/RichText.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

// UIClanPageConfirm is not listed, because its pure virtual Fill means it cannot be created on its
// own.
HV_COMPONENT(UIClanPageLeaveClanConfirm);
HV_COMPONENT(UIClanPageKickPlayerConfirm);
HV_COMPONENT(UIClanPageJumpToClan);
HV_COMPONENT(UIClanShortInfo);

namespace {

using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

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
    // Bound once, the listeners look up the action at the moment of the press, so one binding
    // serves every later question. The test matters because calling an empty std::function throws.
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
    // Both actions are emptied before Fill, which returns early on a model it does not accept.
    // Otherwise Yes could still act on the team or member of the previous question. The warning is
    // hidden above for the same reason, and only the leave question turns it on again.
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
    // The warning is an optional part of the layout; without it the question still works.
    if (_textWarning) {
        _textWarning->SetText(texts::Localize("TXT_WOULD_NOT_PARTICIPATE", game::LocalesCategory::GameEvents));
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
    // The name is escaped first and coloured second; the other way round, the colour's own markup
    // would be shown as text. It then replaces {player} wherever the localized sentence puts it.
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
    // Building on the base page's fields keeps its required texts and buttons bound here too.
    f.Base<UIClanPageConfirm>();
    f("oldClan", &UIClanPageJumpToClan::_oldClanShortInfo).Required();
    f("newClan", &UIClanPageJumpToClan::_newClanShortInfo).Required();
}

void UIClanPageJumpToClan::Fill(const ModelPtr& model) {
    const auto jump = std::dynamic_pointer_cast<CSJumpToClanModel>(model);
    // Everything is tested before anything is set, since both teams are dereferenced below. With
    // one missing, the texts stay as they were and both buttons do nothing.
    if (!jump || !jump->CurrentClan || !jump->NewClan) return;
    _yes = jump->ActionYes;
    _no = jump->ActionNo;
    SetTexts(Text("TITLE_SURE"), Text("TXT_WANT_CHANGE_TEAM"));
    _oldClanShortInfo->Init(*jump->CurrentClan, Text("TXT_TEAM_CURRENT"));
    _newClanShortInfo->Init(*jump->NewClan, Text("TITLE_NEW_TEAM"));
}

}  // namespace hv::clans
