#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Animator;
class Button;
class InputField;
class Text;
}  // namespace hv

// The fields of the overlay's sign-in: the e-mail, the code that the mail brings, and the panels that make way for
// the keyboard.
namespace hv::backoffice {

/// The e-mail field: it validates the address and shows the verdict once the player leaves the field.
class EmailInputField final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_FOCUS = "Focus";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_VALID = "Valid";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_INVALID = "Invalid";

    static bool IsValidEmail(const std::string& text);

    void SetText(const std::string& text);
    std::string GetText() const;
    bool IsTextValid() const { return IsValidEmail(GetText()); }
    void SetInteractable(bool value);
    Event<> ValueChangedEvent;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Describe(Fields<EmailInputField>& f);

private:
    void OnValueChanged();
    void UpdateAnimationState();

    Handle<Animator> _placeholderAnimator;
    Handle<Animator> _validationAnimator;
    InputField* _inputField = nullptr;
    bool _isInputFocused = false;
};

/// Six digit cells over one hidden field.
class CodeInputField final : public Component {
public:
    static bool IsValidCode(const std::string& text);

    void ClearCode();
    uint32_t GetCode() const;
    bool IsCodeValid() const;
    void SetInteractable(bool value);
    Event<> ValueChangedEvent;

    void Awake() override;
    void OnEnable() override;
    /// The boxes take the typing as soon as they show, as their cursor says.
    void Update() override;
    static void Describe(Fields<CodeInputField>& f);

private:
    void OnValueChanged(const std::string& code);

    bool _focusPending = false;

    Handle<Button> _submitCodeButton;
    std::vector<Handle<Text>> _numbers;
    std::vector<Handle<SceneObject>> _placeholders;
    InputField* _inputField = nullptr;
};

/// Moves a panel out of the keyboard's way through the flags "EmailKeyboard" and "CodeKeyboard".
class ScreenKeyboardAnimator final : public Component {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME_EMAIL_VISIBLE = "EmailKeyboard";
    static constexpr const char* ANIMATOR_PARAMETER_NAME_CODE_VISIBLE = "CodeKeyboard";
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ScreenKeyboardAnimator>& f);

private:
    void OnKeyboardVisibilityChanged();
    Handle<Animator> _animator;
};

}  // namespace hv::backoffice
