/*
 * Runs the window in which a player enters a nickname. The view turns button clicks into two
 * signals, and the mediator listens to them from ShowStart until HideEnd. A confirmed name is
 * trimmed, checked for length and handed to the player manager, whose answer is a refusal text or
 * an empty string for success. The window's data then hears that the sequence was completed, or
 * that it was aborted when the player leaves by the icon, the No button or the background.
 */
#include "system/windows/ChooseNameWindow.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(ChooseNameWindowView);
HV_WINDOW(ChooseNameWindowMediator);

using game::LocalesCategory;
using ui::WindowId;

namespace {

/// The least number of characters of a nickname.
constexpr size_t MinNameLength = 3;

}  // namespace

void ChooseNameWindowView::Describe(Fields<ChooseNameWindowView>& f) {
    f.Base<GameWindowView>();
    f("textInput", &ChooseNameWindowView::_textInput);
    f("descriptionText", &ChooseNameWindowView::_descriptionText);
    f("inputDefaultText", &ChooseNameWindowView::_inputDefaultText);
    f("textButtonEnter", &ChooseNameWindowView::_textButtonEnter);
    f("textButtonCencel", &ChooseNameWindowView::_textButtonCancel);
    f("buttonYes", &ChooseNameWindowView::_buttonYes);
    f("buttonNo", &ChooseNameWindowView::_buttonNo);
}

// A missing input field reads as an empty name, which the mediator then turns down as too short.
std::string ChooseNameWindowView::InputText() const { return _textInput ? _textInput->GetText() : ""; }

void ChooseNameWindowView::ClearInputText() {
    // The field is emptied without notifying, so the listeners for text changes do not take this
    // for typing.
    if (_textInput) _textInput->SetTextWithoutNotify({});
}

void ChooseNameWindowView::SetFocusOnTextInput() {
    if (_textInput) EventSystem::Select(&_textInput->Object());
}

void ChooseNameWindowView::SetLocalizations(game::IHVLocalizationManager& localization) {
    SetTitleLabel(localization.Localize("TXT_CHOOSE_NAME", LocalesCategory::Teams));
    SetText(_descriptionText, localization.Localize("TXT_ENTER_NAME", LocalesCategory::UI));
    SetText(_inputDefaultText, localization.Localize("TXT_TYPE_NAME_HERE", LocalesCategory::Teams));
    SetText(_textButtonEnter, localization.Localize("BTN_ENTER", LocalesCategory::Teams));
    SetText(_textButtonCancel, localization.Localize("BTN_NO", LocalesCategory::Teams));
}

// Each Add here has its Remove in OnDisable, so switching the view off and on does not leave a
// click registered twice. The field is emptied as well, so no text from an earlier showing
// remains.
void ChooseNameWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_buttonYes) _buttonYes->onClick.Add(this, &ChooseNameWindowView::OnYes);
    if (_buttonNo) _buttonNo->onClick.Add(this, &ChooseNameWindowView::OnNo);
    ClearInputText();
}

void ChooseNameWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_buttonYes) _buttonYes->onClick.Remove(this, &ChooseNameWindowView::OnYes);
    if (_buttonNo) _buttonNo->onClick.Remove(this, &ChooseNameWindowView::OnNo);
}

std::shared_ptr<ChooseNameWindowData> ChooseNameWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ChooseNameWindowData>(persistence::NamesSource::Settings);
}

void ChooseNameWindowMediator::UpdateLocales() { Target()->SetLocalizations(*_hvLocalizationManager); }

// Connects the signals before the player can act, then empties the field and gives it the focus so
// that typing can start at once.
void ChooseNameWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    if (const auto data = Data()) data->SetWindow(WindowId::CHOOSE_PLAYER_NAME);
    ChooseNameWindowView& view = *Target();
    view.OnClickYesSignal.Add(this, &ChooseNameWindowMediator::OnClickYesSignal);
    view.OnClickNoSignal.Add(this, &ChooseNameWindowMediator::OnClickNoSignal);
    view.ClearInputText();
    view.SetFocusOnTextInput();
}

// A name passes two gates, the length here and the player manager after it. Failing either one
// empties the field, shows a hint and leaves the window open for another try.
void ChooseNameWindowMediator::OnClickYesSignal() {
    ChooseNameWindowView& view = *Target();
    // Every kind of space counts, the wide one of the Asian keyboards among them.
    const std::string name(unicode::Trim(view.InputText()));
    // The name is decoded first so that characters are counted, not bytes. "Ян" with spaces around
    // it trims to 2 characters and is refused, although it takes 4 bytes in UTF-8.
    if (unicode::Decode(name).size() < MinNameLength) {
        view.ClearInputText();
        return Notify("TXT_NOT_ENOUGH_CHARACTERS", {});
    }
    const auto data = Data();
    // Without window data the name counts as coming from the settings, the same source that
    // SampleData uses.
    const std::string refusal =
        _playerManager->SetName(name, data ? data->NameSource : persistence::NamesSource::Settings, true);
    if (!refusal.empty()) {
        view.ClearInputText();
        return Notify({}, refusal);
    }
    // Reached only after the name has been accepted. Closing comes before the completion is
    // raised, so the waiting flow goes on after this window has been told to close.
    Close(false);
    if (data) data->RaiseOnSequenceCompleted();
}

// Callers give either a key to be localized or a finished text, and leave the other empty. Without
// a hint manager the refusal goes unexplained, though the caller has already emptied the field.
void ChooseNameWindowMediator::Notify(std::string key, std::string text) {
    if (!_hintManager) return;
    // Takes down the hint of an earlier attempt before the new one is shown.
    _hintManager->HideNotification();
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    hint.messageKey = std::move(key);
    hint.localeCategory = LocalesCategory::Teams;
    if (!text.empty()) hint.additionalText = std::move(text);
    hint.position = tutorials::PopupPosition::Center;
    hint.showTime = 2;
    _hintManager->Notify(std::move(hint));
}

// The No button ends up here too, so both ways out report the sequence as aborted.
void ChooseNameWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void ChooseNameWindowMediator::BackgroundClick() {
    Close(false);
    // The flow that opened the window must hear that it was turned away, or it waits for ever.
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void ChooseNameWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The view may already be gone by the time hiding ends, so it is tested before the signals are
    // disconnected.
    if (Target()) {
        Target()->OnClickYesSignal.Remove(this, &ChooseNameWindowMediator::OnClickYesSignal);
        Target()->OnClickNoSignal.Remove(this, &ChooseNameWindowMediator::OnClickNoSignal);
    }
    DespawnMascot(_characterManager);
}

}  // namespace hv::system
