/*
 * Talks to the Android device-utilities plug-in and keeps a local copy of the keyboard's state.
 * Outgoing calls pass through one wrapper that turns an exception into an empty result, from which
 * each caller picks its own fallback. In the other direction the plug-in sends bare event names to
 * a scene object; ReceiveMessage then asks the plug-in for the values and updates the copy or
 * invokes a listener. Getters ending in Native ask the plug-in anew, while their namesakes read
 * the copy. The receiver object has to exist before a request whose answer comes as a message.
 */
#include "services/native/DeviceUtilities.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::services {
namespace {

using Names = DeviceUtilitiesMethodNames;

// Shared by the static methods and the receiver component. The keyboard fields change both on our
// own open and hide calls and on the plug-in's messages, so the last writer wins.
struct State : Tracked {
    OneListener<bool, std::optional<std::string>> receiveGAID;
    OneListener<std::optional<std::string>> referrerListener;
    bool initializedSceneObject = false;
    bool isShowingKeyboard = false;
    bool wasCanceledKeyboard = false;
    std::string keyboardCurrentText;
    float timeCloseKeyboard = 0;
};
PerRun<State> state;

float UnscaledSeconds() { return static_cast<float>(Time::UnscaledNow()); }

/// Calls the plug-in; what it throws, or an answer of the wrong kind, is logged and gives nothing.
std::optional<Value> Call(const char* operation, const char* method, Value::Array arguments = {}) {
    try {
        return Plugins::Call(DeviceUtilities::AndroidPacketName, {.method = method, .arguments = std::move(arguments)});
    } catch (const std::exception& error) {
        Console::Error("[DeviceUtilities][{}] Error = {}", operation, error.what());
        return std::nullopt;
    }
}

// The fallback covers two cases, a call that threw and an answer that is not a bool. The first is
// already logged by Call, so only the second is logged here.
bool CallBool(const char* operation, const char* method, bool fallback) {
    const auto result = Call(operation, method);
    if (!result) return fallback;
    if (!result->IsBool()) {
        Console::Error("[DeviceUtilities][{}] Error = no answer from {}", operation, method);
        return fallback;
    }
    return result->AsBool();
}

std::optional<std::string> CallText(const char* operation, const char* method) {
    const auto result = Call(operation, method);
    // A non-string answer counts as no value and adds no log line here.
    if (!result || !result->IsString()) return std::nullopt;
    return result->AsString();
}

}  // namespace

OneListener<bool, std::optional<std::string>>& DeviceUtilities::RECEIVE_GAID() { return state->receiveGAID; }
OneListener<std::optional<std::string>>& DeviceUtilities::REFERRER() { return state->referrerListener; }

bool DeviceUtilities::IsEnabledIDFA() {
    const auto result = Call("IsEnabledIDFA", Names::isLimitAdTracking);
    // The plug-in reports the limit on tracking, so the answer is inverted: a limit of true gives
    // false. A failed call or a non-bool answer also gives false, so tracking counts as enabled
    // only on an explicit no.
    return result && result->IsBool() && !result->AsBool();
}

std::optional<std::string> DeviceUtilities::GetIDFA() { return CallText("GetIDFA", Names::GetGoogleAdvertiseId); }
std::string DeviceUtilities::GetDeviceId() { return Device::UniqueId(); }
std::string DeviceUtilities::GetBundleVersion() { return AppInfo::Version(); }
std::optional<std::string> DeviceUtilities::GetError() { return CallText("GetError", Names::GetErrorName); }

std::optional<std::string> DeviceUtilities::GetReferrer() {
    // The plug-in is not called in the editor, so no error is logged there.
    if (AppInfo::Platform() == RuntimePlatform::Editor) return std::nullopt;
    return CallText("GetReferrer", Names::Referrer);
}

bool DeviceUtilities::RequestGoogleAdvertiseId() {
    // The id is announced later by a message, which needs the receiver in place.
    InitializeSceneObject();
    // The fallback is true, so a true result does not prove that the plug-in took the request.
    return CallBool("RequestGoogleAdvertiseId", Names::RequestAdvertiseId, true);
}

void DeviceUtilities::StartWaitingForExit() { Call("StartWaitingForExit", Names::StartWaitingForExit); }
void DeviceUtilities::CancelWaitingForExit() { Call("CancelWaitingForExit", Names::CancelWaitingForExit); }

void DeviceUtilities::OpenKeyboard(const std::optional<std::string>& text, int keyboardType, bool autocorrection,
                                   bool multiline, bool secure, bool alert,
                                   const std::optional<std::string>& textPlaceholder, int positionFromTop) {
    InitializeSceneObject();
    // Text and flag are set before the call, so the cached getters already describe the new
    // keyboard when this method returns, without waiting for a message.
    state->keyboardCurrentText = text.value_or("");
    state->isShowingKeyboard = true;
    Call("OpenKeyboard", Names::OpenKeyboardKey,
         {Value(state->keyboardCurrentText), Value(keyboardType), Value(autocorrection), Value(multiline),
          Value(secure), Value(alert), Value(textPlaceholder.value_or("")), Value(positionFromTop)});
}

void DeviceUtilities::HideKeyboard(bool wasCanceled) {
    // The flag is cleared before the plug-in is told. A later event_change_show_keyboard then
    // finds it false already and leaves the close time set below as it is.
    state->isShowingKeyboard = false;
    state->wasCanceledKeyboard = wasCanceled;
    state->timeCloseKeyboard = UnscaledSeconds();
    Call("HideKeyboard", Names::HideKeyboardKey, {Value(wasCanceled)});
}

const std::string& DeviceUtilities::KeyboardCurrentText() { return state->keyboardCurrentText; }
std::optional<std::string> DeviceUtilities::KeyboardCurrentTextNative() {
    return CallText("KeyboardCurrentTextNative", Names::KeyboardTextKey);
}
bool DeviceUtilities::IsShowingKeyboard() { return state->isShowingKeyboard; }
bool DeviceUtilities::IsShowingKeyboardNative() {
    return CallBool("IsShowingKeyboardNative", Names::IsShowingKeyboardKey, false);
}
bool DeviceUtilities::WasCanceledKeyboard() { return state->wasCanceledKeyboard; }
bool DeviceUtilities::WasCanceledKeyboardNative() {
    return CallBool("WasCanceledKeyboardNative", Names::WasCanceledKeyboardKey, false);
}

int DeviceUtilities::KeyboardHeightAndroid() {
    const auto result = Call("KeyboardHeightAndroid", Names::KeyboardHeight);
    return result && result->IsNumber() ? result->AsInt() : 0;
}

float DeviceUtilities::TimeCloseKeyboard() { return state->timeCloseKeyboard; }

void DeviceUtilities::ReceiveMessage(std::string_view message) {
    // The message carries no values, so both are fetched by separate plug-in calls; the listener
    // may get a false flag or no id if one of them fails.
    if (message == "event_advertise_id") RECEIVE_GAID().Invoke(IsEnabledIDFA(), GetIDFA());
    if (message == "event_change_show_keyboard") {
        const bool showing = IsShowingKeyboardNative();
        // This must run before the flag is overwritten, because only the change from showing to
        // hidden sets the time. A second message that still says hidden finds the flag false and
        // keeps the first time.
        if (!showing && state->isShowingKeyboard) state->timeCloseKeyboard = UnscaledSeconds();
        state->isShowingKeyboard = showing;
        state->wasCanceledKeyboard = WasCanceledKeyboardNative();
    }
    // If the text cannot be read, the cached text becomes empty instead of keeping its old value.
    if (message == "event_change_text") state->keyboardCurrentText = KeyboardCurrentTextNative().value_or("");
    if (message == "referrer") REFERRER().Invoke(GetReferrer());
}

void DeviceUtilities::InitializeSceneObject() {
    if (state->initializedSceneObject) return;
    // Repeated calls return above, so one receiver serves all requests while it lives.
    state->initializedSceneObject = true;
    auto& receiver = SceneObject::Create(ReceiverName).AddComponent<DeviceUtilitiesEvent>();
    // When the receiver is destroyed the flag falls back, and the next request that needs a
    // receiver creates a new one.
    receiver.DESTROY.Add(&*state, [] { state->initializedSceneObject = false; });
}

void DeviceUtilitiesEvent::OnApplicationPause(bool paused) {
    // Going to the background counts as cancelling, so WasCanceledKeyboard is true afterwards
    // until a later message or hide call changes it.
    if (paused && AppInfo::Platform() == RuntimePlatform::Android) DeviceUtilities::HideKeyboard(true);
}

void DeviceUtilitiesEvent::Describe(Fields<DeviceUtilitiesEvent>& f) {
    f.Method("ReceiveMessage", &DeviceUtilitiesEvent::ReceiveMessage);
}
HV_COMPONENT(DeviceUtilitiesEvent);

}  // namespace hv::services
