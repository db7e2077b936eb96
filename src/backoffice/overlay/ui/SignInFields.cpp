/*
 * Drives the e-mail and code inputs of the sign-in, and the animator flags that follow them and
 * the keyboard. Each field finds the InputField on its own object in Awake, and on a change first
 * updates what is displayed and then fires its ValueChangedEvent. On enabling, a field also writes
 * its type into the shared InputManager. The keyboard animator reads that type when the keyboard's
 * visibility changes and picks the flag to raise by it.
 */
#include "backoffice/overlay/ui/SignInFields.hpp"

#include <charconv>
#include <regex>

#include "backoffice/overlay/ui/InputManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {
namespace {

void SetBool(const Handle<Animator>& animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

}  // namespace

bool EmailInputField::IsValidEmail(const std::string& text) {
    static const std::regex pattern(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)");
    return std::regex_match(text, pattern);
}

void EmailInputField::Awake() {
    _inputField = Object().GetComponent<InputField>();
    if (_inputField) _inputField->onValueChanged.Add(this, [this](const std::string&) { OnValueChanged(); });
}

void EmailInputField::OnEnable() { InputManager::Instance().ActiveInputType = InputFieldType::Email; }

void EmailInputField::Update() {
    // Focus is polled here, and the flags are touched only in the frame in which it flips. Leaving
    // the field changes no text, so without this the verdict would not appear at that moment.
    if (!_inputField || _inputField->IsFocused() == _isInputFocused) return;
    _isInputFocused = _inputField->IsFocused();
    UpdateAnimationState();
}

void EmailInputField::SetText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
    OnValueChanged();
}

std::string EmailInputField::GetText() const { return _inputField ? _inputField->GetText() : std::string(); }

void EmailInputField::SetInteractable(bool value) {
    if (_inputField) _inputField->SetInteractable(value);
}

void EmailInputField::OnValueChanged() {
    UpdateAnimationState();
    ValueChangedEvent.Invoke();
}

// Both verdict flags stay down while the player types or the field is empty, and otherwise exactly
// one is up. For "a@b" after leaving the field: Focus true, Valid false, Invalid true.
void EmailInputField::UpdateAnimationState() {
    const std::string text = GetText();
    const bool editing = _inputField && _inputField->IsFocused();
    SetBool(_placeholderAnimator, ANIMATOR_PARAMETER_NAME_FOCUS, editing || !text.empty());
    SetBool(_validationAnimator, ANIMATOR_PARAMETER_NAME_VALID, !editing && !text.empty() && IsValidEmail(text));
    SetBool(_validationAnimator, ANIMATOR_PARAMETER_NAME_INVALID, !editing && !text.empty() && !IsValidEmail(text));
}

void EmailInputField::Describe(Fields<EmailInputField>& f) {
    f("placeholderAnimator", &EmailInputField::_placeholderAnimator);
    f("validationAnimator", &EmailInputField::_validationAnimator);
}

bool CodeInputField::IsValidCode(const std::string& text) {
    // The size is counted in bytes and the comparison admits only ASCII digits, so "012345" passes
    // and "12 456" does not.
    return text.size() == 6 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void CodeInputField::Awake() {
    _inputField = Object().GetComponent<InputField>();
    if (_inputField) _inputField->onValueChanged.Add(this, &CodeInputField::OnValueChanged);
}

void CodeInputField::OnEnable() {
    InputManager::Instance().ActiveInputType = InputFieldType::Code;
    _focusPending = true;
}

void CodeInputField::Update() {
    // A frame after it shows, once the field itself is enabled and the window takes input.
    if (!_focusPending || !_inputField || !_inputField->IsActiveAndEnabled()) return;
    // Lowered only once the input field is active, so the request survives the frames before that,
    // and focus is taken once per enabling.
    _focusPending = false;
    _inputField->Focus();
}

void CodeInputField::ClearCode() {
    // The text is emptied silently and the handler is then called by hand, so the cells are
    // cleared and ValueChangedEvent fires even if there is no input field.
    if (_inputField) _inputField->SetTextWithoutNotify("");
    OnValueChanged("");
}

uint32_t CodeInputField::GetCode() const {
    const std::string text = _inputField ? _inputField->GetText() : std::string();
    uint32_t code = 0;
    // Parsing stops at the first non-digit and leaves 0 if there is no number to read or it
    // overflows. Leading zeros vanish: "004210" gives 4210. As 0 can also stand for "000000", ask
    // IsCodeValid first.
    std::from_chars(text.data(), text.data() + text.size(), code);
    return code;
}

bool CodeInputField::IsCodeValid() const { return _inputField && IsValidCode(_inputField->GetText()); }

void CodeInputField::SetInteractable(bool value) {
    if (_inputField) _inputField->SetInteractable(value);
}

void CodeInputField::OnValueChanged(const std::string& code) {
    // For "123", cells 0 to 2 show their digits, later cells are emptied, and only placeholder 3
    // is active, marking where the next digit goes. Once the code has as many characters as there
    // are cells, no placeholder is.
    for (size_t i = 0; i < _numbers.size(); ++i) {
        if (_numbers[i]) _numbers[i]->SetText(code.size() > i ? std::string(1, code[i]) : std::string());
        if (i < _placeholders.size() && _placeholders[i]) _placeholders[i]->SetActive(i == code.size());
    }
    ValueChangedEvent.Invoke();
}

void CodeInputField::Describe(Fields<CodeInputField>& f) {
    f("submitCodeButton", &CodeInputField::_submitCodeButton);
    f("numbers", &CodeInputField::_numbers).Required();
    f("placeholders", &CodeInputField::_placeholders).Required();
}

void ScreenKeyboardAnimator::OnEnable() {
    InputManager::Instance().KeyboardVisibilityChangedEvent.Add(this,
                                                                &ScreenKeyboardAnimator::OnKeyboardVisibilityChanged);
}

void ScreenKeyboardAnimator::OnDisable() {
    // The manager may already be gone when this component is disabled, so its existence is checked
    // before Instance is called.
    if (InputManager::HasInstance())
        InputManager::Instance().KeyboardVisibilityChangedEvent.Remove(
            this, &ScreenKeyboardAnimator::OnKeyboardVisibilityChanged);
}

// At most one of the two flags is up, and both go down when the keyboard hides.
void ScreenKeyboardAnimator::OnKeyboardVisibilityChanged() {
    const InputManager& input = InputManager::Instance();
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_EMAIL_VISIBLE,
            input.IsKeyboardVisible && input.ActiveInputType == InputFieldType::Email);
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_CODE_VISIBLE,
            input.IsKeyboardVisible && input.ActiveInputType == InputFieldType::Code);
}

void ScreenKeyboardAnimator::Describe(Fields<ScreenKeyboardAnimator>& f) {
    f("animator", &ScreenKeyboardAnimator::_animator);
}

HV_COMPONENT(EmailInputField);
HV_COMPONENT(CodeInputField);
HV_COMPONENT(ScreenKeyboardAnimator);

}  // namespace hv::backoffice
