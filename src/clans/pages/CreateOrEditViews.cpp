/*
 * Lets a player create a team or a leader edit one, with a chooser for the badge. The values being
 * edited live in _form: the handlers pass changes to it, and UpdateViews redraws the badge, type,
 * level and button from the form's clan. OnShow resets the form and hides the name rows until the
 * form calls back into FillContent, which decides between the creating and the editing layout. The
 * chooser knows a badge by its position alone and reports that to the page, which passes it on to
 * the form.
 */
#include "clans/pages/CreateOrEditViews.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanSelectClanIcon);
HV_COMPONENT(UIClanPageCreateOrEditClan);

namespace {

using views::Guarded;
using views::SetBadge;
using views::SetPlain;
using views::SetText;
using views::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Creating or editing

void UIClanSelectClanIcon::Describe(Fields<UIClanSelectClanIcon>& f) {
    f("caption", &UIClanSelectClanIcon::_caption);
    f("badges", &UIClanSelectClanIcon::_badges).Required();
    f("close", &UIClanSelectClanIcon::_buttonClose);
    f("shade", &UIClanSelectClanIcon::_buttonShade);
}

void UIClanSelectClanIcon::Awake() {
    // A badge's number is its place among the children, from 0, and MarkSelected counts the same
    // way, so reordering them in the layout changes which icon a tap chooses. A tenth child gets
    // no handler.
    int index = 0;
    for (SceneObject* badge : _badges->Children()) {
        if (index >= BadgeCount) break;
        if (auto* button = badge->GetComponent<Button>()) {
            // The index is captured by value, so each button keeps its own number though the
            // variable goes on counting.
            button->onClick.Add(this, [this, index] { OnClickSelectIcon(index); });
        }
        // Counted even for a child without a Button; otherwise the later badges would report a
        // number one too low.
        ++index;
    }
    if (_buttonClose) _buttonClose->onClick.Add(this, &UIClanSelectClanIcon::OnClickClose);
    if (_buttonShade) _buttonShade->onClick.Add(this, &UIClanSelectClanIcon::OnClickClose);
}

void UIClanSelectClanIcon::Localize() { SetText(_caption, Text("TXT_SELECT_BADGE")); }

void UIClanSelectClanIcon::Show(bool show) {
    if (show) Localize();
    Object().SetActive(show);
}

bool UIClanSelectClanIcon::IsShown() const { return Object().ActiveSelf(); }

void UIClanSelectClanIcon::OnClickClose() { Show(false); }

void UIClanSelectClanIcon::OnClickSelectIcon(int index) {
    // The page hears the choice first and moves the ring while the chooser is still up; closing
    // comes after. With no page set, the tap just closes it.
    if (_pageCreateOrEditClan) _pageCreateOrEditClan->OnClickBadgeIcon(index);
    Show(false);
}

// Goes through all children, so the old ring is switched off as the new one comes on. For index 2
// only the third badge is lit; -1 matches no position and clears them all. A badge without a
// Selected child is counted but left alone.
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
    // Takes a typed character and returns the one to insert. The name check is a method of the
    // open window, so with no window the character is returned as it is.
    _inputFieldName->validator = [this](const std::string&, int, char32_t c) -> char32_t {
        auto* popup = ClanSystemPopup::Instance();
        return popup ? popup->InputValidateClanName(c, &_inputFieldName->Object()) : c;
    };
    _inputFieldDescription->validator = [this](const std::string&, int, char32_t c) {
        return ClanSystemPopup::InputValidateChat(c, &_inputFieldDescription->Object());
    };
    _inputFieldName->onEndEdit.Add(this, &UIClanPageCreateOrEditClan::OnEndEditClanName);
    // An emptied field is not passed to the form here. A non-empty answer from the form is not
    // shown while the player types; an empty one redraws, so that the button follows the name.
    _inputFieldName->onValueChanged.Add(this, [this](const std::string& text) {
        if (text.empty()) return;
        if (_form.OnChangedClanName(text).empty()) UpdateViews();
    });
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
    // The form is replaced before the model is checked, so the edits of an earlier opening are
    // gone even when the model is not a clan and the rest is skipped.
    _form = {};
    if (!std::dynamic_pointer_cast<CSClanModel>(model)) return;
    Localize();
    // Every opening starts with the badges offered.
    _selectClanIcon->Show(true);
    _selectClanIcon->MarkSelected(-1);
    // Until the player is known, neither name row nor the Change button shows.
    _inputFieldName->Object().SetActive(false);
    _textName->Object().SetActive(false);
    _buttonChangeIcon->Object().SetActive(false);
    // Asked last, so that rows which FillContent turns on aren't hidden again if the form calls
    // back at once.
    _form.OnShow(model, Guarded(*this, [this] { FillContent(); }));
}

void UIClanPageCreateOrEditClan::FillContent() {
    _form.FillContent();
    const bool create = _form.IsCreateNewClan();
    if (auto* popup = ClanSystemPopup::Instance()) popup->SetCaptionKey(create ? "TXT_TEAM_CREATE" : "TXT_TEAM_EDIT");
    SetText(_textCaption, Text(create ? "TXT_CREATE_AND_LEADE" : "TXT_TEAM_EDIT"));
    _inputFieldName->Object().SetActive(create);
    _textName->Object().SetActive(!create);
    _buttonChangeIcon->Object().SetActive(create);
    SetPlain(_textName, _form.NameText);
    // Written without notice, since onValueChanged would pass the text back to the form as if it
    // had been typed. When editing, the name stands in the fixed label and the input is left
    // blank.
    _inputFieldName->SetTextWithoutNotify(create ? _form.NameText : "");
    _inputFieldDescription->SetTextWithoutNotify(_form.DescriptionText);
    UpdateViews();
}

// Draws from the form's clan and writes to neither input field, so it can be called from their
// change handlers without setting them off again. Without a clan it leaves the views as they are.
void UIClanPageCreateOrEditClan::UpdateViews() {
    const ClanPtr& clan = _form.ClanModel();
    if (!clan) return;
    SetBadge(_imageClanIcon, clan->Icon);
    SetBadge(_imageClanIcon2, clan->Icon);
    _selectClanIcon->MarkSelected(clan->Icon);
    _textClanType->SetText(Text(clan->TypeToString()));
    _textNecessaryLevel->SetText(std::to_string(clan->NecessaryLevel));
    using S = CreateOrEditClanForm::PanelState;
    // Any state but Save reads Create and shows the price group; CreateDisabled differs from the
    // other creating states only in its grey picture.
    const S state = _form.State();
    _textButton->SetText(Text(state == S::Save ? "BTN_SAVE" : "BTN_CREATE"));
    if (_priceGo) _priceGo->SetActive(state != S::Save);
    CSClanManager* hub = CSClanManager::Instance();
    if (_textPrice && hub) _textPrice->SetText(std::to_string(hub->LivesAndCoins().CreateClanPrice()));
    if (_imageButton) {
        if (const Sprite sprite =
                Sprite::Find(state == S::CreateDisabled ? "kit/button-small-grey" : "kit/button-small-green")) {
            _imageButton->SetSprite(sprite);
        }
    }
}

// An empty string from the form means that the name is accepted; otherwise it is the key of the
// text to show. A refused name is cleared without notice, and the views are redrawn in both cases.
void UIClanPageCreateOrEditClan::OnEndEditClanName(const std::string& text) {
    const std::string refusal = _form.OnEndEditClanName(text);
    if (!refusal.empty()) {
        _inputFieldName->SetTextWithoutNotify("");
        if (CSClanManager* hub = CSClanManager::Instance()) hub->ShowHintMessage(Text(refusal));
    }
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickChangeBadge() { _selectClanIcon->Show(true); }

void UIClanPageCreateOrEditClan::OnClickChangeIcon() { _selectClanIcon->Show(true); }

void UIClanPageCreateOrEditClan::OnClickBadgeIcon(int index) {
    _form.OnClickBadgeIcon(index);
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickChangeClanType() {
    _form.OnClickChangeClanType();
    UpdateViews();
}

// The redraw shows whatever NecessaryLevel the form has settled on; this page sets no limits of
// its own.
void UIClanPageCreateOrEditClan::ChangeLevel(bool raise) {
    _form.OnClickChangeNecessaryLevel(raise);
    UpdateViews();
}

void UIClanPageCreateOrEditClan::OnClickCreateOrSave() { _form.OnClick(); }

}  // namespace hv::clans
