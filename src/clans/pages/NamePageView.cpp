/*
 * Collects a player's name and passes it to EnterPlayerName, from the Enter button or from a
 * submit in the field itself. The page does not know what waits for the name; PendingNameAction
 * holds that, and it is read once the server has answered. A refused name is explained by a hint
 * from EnterPlayerName, and the typed text stays in the field for correction.
 */
#include "clans/pages/NamePageView.hpp"

#include "clans/hub/ClanTexts.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/window/ClanViewHelpers.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanPageChoosePlayerName);

namespace {

using views::SetText;
using views::Text;

}  // namespace

void UIClanPageChoosePlayerName::Describe(Fields<UIClanPageChoosePlayerName>& f) {
    f.Base<UIClanPageBase>();
    f("caption0", &UIClanPageChoosePlayerName::_textCaption0);
    f("caption1", &UIClanPageChoosePlayerName::_textCaption1);
    f("buttonLabel", &UIClanPageChoosePlayerName::_textButton);
    // The field and the Enter button are used below without a null test, so they must be bound.
    // Clear and Close may be absent, and Awake tests them.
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
    SetText(_textCaption1, texts::Localize("TXT_ENTER_NAME", game::LocalesCategory::UI));
    SetText(_textButton, Text("BTN_ENTER"));
    if (auto* placeholder = _inputFieldName->Placeholder()) {
        if (auto* text = placeholder->GetComponent<hv::Text>()) text->SetText(Text("TXT_TYPE_NAME_HERE"));
    }
}

// Each showing starts with an empty field that already has the focus, so an earlier attempt does
// not come back.
void UIClanPageChoosePlayerName::OnShow(const ModelPtr&) {
    Localize();
    Clear();
    _inputFieldName->Focus();
}

// Emptying the field this way does not tell its change listeners, so it does not pass for typing.
void UIClanPageChoosePlayerName::Clear() { _inputFieldName->SetTextWithoutNotify(""); }

void UIClanPageChoosePlayerName::OnClickClear() {
    Clear();
    _inputFieldName->Focus();
}

void UIClanPageChoosePlayerName::OnClickEnter() { EnterPlayerName(_inputFieldName->GetText()); }

}  // namespace hv::clans
