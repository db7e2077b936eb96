/*
 * Gives one keyboard interface over two implementations. On Android each operation is forwarded to
 * DeviceUtilities, whose state is static, so all instances there report the same text, activity
 * and cancel flag. Elsewhere the instance opens the device's keyboard through the prompts service
 * and tracks it in its own fields, which OnChanged and OnDone update. Constructing the object
 * already opens the keyboard; the stored options are used again whenever it is reactivated.
 */
#include "services/native/PelloraTouchScreenKeyboard.hpp"

#include <algorithm>

#include "platform/device/Device.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "services/native/DeviceUtilities.hpp"

namespace hv::services {

bool PelloraTouchScreenKeyboard::IsAndroid() { return AppInfo::Platform() == RuntimePlatform::Android; }

std::unique_ptr<PelloraTouchScreenKeyboard> PelloraTouchScreenKeyboard::Open(const std::optional<std::string>& text,
                                                                             int keyboardType, bool autocorrection,
                                                                             bool multiline, bool secure, bool alert,
                                                                             const std::string& textPlaceholder,
                                                                             int positionFromTop) {
    // The prompts service gets callbacks bound to the object's address. Holding it by unique_ptr
    // lets the owner move the pointer without moving the object.
    return std::make_unique<PelloraTouchScreenKeyboard>(text, keyboardType, autocorrection, multiline, secure, alert,
                                                        textPlaceholder, positionFromTop);
}

PelloraTouchScreenKeyboard::PelloraTouchScreenKeyboard(const std::optional<std::string>& text, int keyboardType,
                                                       bool autocorrection, bool multiline, bool secure, bool alert,
                                                       const std::string& textPlaceholder, int positionFromTop)
    : _text(text),
      _keyboardType(keyboardType),
      _autocorrection(autocorrection),
      _multiline(multiline),
      _secure(secure),
      _alert(alert),
      _textPlaceholder(textPlaceholder),
      _positionFromTop(std::max(0, positionFromTop)) {
    // This comes after all options are stored, because opening reads them. A negative position has
    // been raised to 0 by then, so -20 opens like 0.
    setActive(true);
}

Rect PelloraTouchScreenKeyboard::area() {
    const auto& prompts = DeviceServices::Current().prompts;
    // Without a prompts service the area is an empty rectangle.
    return prompts ? prompts->KeyboardArea() : Rect{};
}

bool PelloraTouchScreenKeyboard::isSupported() {
    const auto& prompts = DeviceServices::Current().prompts;
    return prompts && prompts->IsKeyboardSupported();
}

// Off Android this asks the device about its keyboard as a whole, whereas active() tells whether
// this instance has it open.
bool PelloraTouchScreenKeyboard::visible() {
    if (IsAndroid()) return DeviceUtilities::IsShowingKeyboard();
    const auto& prompts = DeviceServices::Current().prompts;
    return prompts && prompts->IsKeyboardVisible();
}

bool PelloraTouchScreenKeyboard::active() const {
    return IsAndroid() ? DeviceUtilities::IsShowingKeyboard() : _ownActive;
}

// The platforms differ on repeated calls. On Android every call is forwarded, so activating twice
// sends the stored text again; elsewhere a call that changes nothing returns early.
void PelloraTouchScreenKeyboard::setActive(bool isActive) {
    if (IsAndroid()) {
        if (isActive) {
            DeviceUtilities::OpenKeyboard(_text, _keyboardType, _autocorrection, _multiline, _secure, _alert,
                                          _textPlaceholder, _positionFromTop);
        } else {
            DeviceUtilities::HideKeyboard(false);
        }
        return;
    }
    if (isActive == _ownActive) return;
    const auto& prompts = DeviceServices::Current().prompts;
    // With no prompts service the instance stays inactive, so done() is true from the start.
    if (!prompts) return;
    if (isActive) {
        OpenOwn();
    } else {
        // The active flag is not touched here; it stays true until OnDone arrives.
        prompts->CloseKeyboard();
    }
}

void PelloraTouchScreenKeyboard::OpenOwn() {
    // The fields are reset before the request, so a callback that arrives during opening is not
    // overwritten. The caller has already checked that the prompts service exists.
    _ownActive = true;
    _ownCanceled = false;
    _ownText = _text.value_or("");
    DeviceServices::Current().prompts->OpenKeyboard({.text = _ownText,
                                                     .placeholder = _textPlaceholder,
                                                     .keyboardType = _keyboardType,
                                                     .autocorrection = _autocorrection,
                                                     .multiline = _multiline,
                                                     .secure = _secure,
                                                     .alert = _alert,
                                                     .characterLimit = CharacterLimit},
                                                    {this, &PelloraTouchScreenKeyboard::OnChanged},
                                                    {this, &PelloraTouchScreenKeyboard::OnDone});
}

void PelloraTouchScreenKeyboard::OnDone(const std::optional<std::string>& value) {
    _ownActive = false;
    // No value means cancelled, while an empty string is a confirmed empty text. After a cancel
    // the text last reported by OnChanged stays: typing "ab" and cancelling leaves "ab" with
    // wasCanceled() true.
    _ownCanceled = !value;
    if (value) _ownText = *value;
}

std::string PelloraTouchScreenKeyboard::text() const {
    return IsAndroid() ? DeviceUtilities::KeyboardCurrentText() : _ownText;
}

void PelloraTouchScreenKeyboard::setText(const std::string& value) {
    _text = value;
    // On Android text() goes on returning the plug-in's cached text, and the new value is sent
    // with the next activation. Elsewhere text() returns it at once.
    if (!IsAndroid()) _ownText = value;
}

bool PelloraTouchScreenKeyboard::wasCanceled() const {
    return IsAndroid() ? DeviceUtilities::WasCanceledKeyboard() : _ownCanceled;
}

}  // namespace hv::services
