/*
 * Answers plug-in calls by method name for a two-button dialog, device utilities with a keyboard
 * state, and deep links. Each Call compares the method's name and throws PluginError for one it
 * does not know. Results that come later travel another way: through the call's proxy for dialogs
 * and links, by message for the utilities. InstallNativePlugins must run before Feed can reach a
 * subscriber.
 */
#include "standins/device/NativePlugins.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/records/Value.hpp"

namespace hv::standins {
namespace {

// A missing argument or one of another type reads as empty text, so callers may pass fewer
// arguments than a method takes.
std::string Text(const Value::Array& arguments, size_t index) {
    return index < arguments.size() && arguments[index].IsString() ? arguments[index].AsString() : std::string();
}

}  // namespace

Value NativeDialogPlugin::Call(const PluginCall& call) {
    if (call.method != "showDialog") throw PluginError("No method " + call.method);
    const auto& prompts = DeviceServices::Current().prompts;
    if (!prompts) throw PluginError("This device shows no dialogs");
    const auto& a = call.arguments;
    // The proxy is copied into the handler because the button may be pressed after this call has
    // returned.
    prompts->ShowDialog({Text(a, 0), Text(a, 1), Text(a, 2), Text(a, 3)}, [proxy = call.proxy](DialogButton button) {
        // Any button other than the first counts as the second.
        proxy(button == DialogButton::First ? "onFirstButtonClick" : "onSecondButtonClick");
    });
    return {};
}

// The message carries no text; a receiver learns the new state by calling back, for example with
// "IsShowingKeyboard".
void DeviceUtilitiesPlugin::Send(const char* message) { Plugins::SendMessage("DeviceUtilities", message, ""); }

Value DeviceUtilitiesPlugin::Call(const PluginCall& call) {
    const std::string& method = call.method;
    if (method == "isLimitAdTracking") return Value(true);
    if (method == "getGoggleAdvertiseId" || method == "getError") return Value(nullptr);
    if (method == "getReferrer") return Value("");
    if (method == "RequestAdvertiseId") {
        Send("event_advertise_id");
        return Value(true);
    }
    if (method == "StartWaitingForExit" || method == "CancelWaitingForExit") return Value(true);
    if (method == "GetHeightKeyboard") return Value(0);
    if (method == "KeyboardCurrentText") return Value(_text);
    if (method == "IsShowingKeyboard") return Value(_isShowing);
    if (method == "WasCanceled") return Value(_wasCanceled);
    if (method == "OpenKeyboard") {
        // The state is set before the message goes out, so that a receiver that asks at once gets
        // the new values.
        _text = Text(call.arguments, 0);
        _isShowing = true;
        _wasCanceled = false;
        Send("event_change_show_keyboard");
        return {};
    }
    if (method == "HideKeyboard") {
        _isShowing = false;
        // Only a boolean true as first argument marks a cancel. The text stays, so
        // "KeyboardCurrentText" still answers it after hiding.
        _wasCanceled = !call.arguments.empty() && call.arguments[0].IsBool() && call.arguments[0].AsBool();
        Send("event_change_show_keyboard");
        return {};
    }
    throw PluginError("No method " + method);
}

namespace {
PerRun<std::shared_ptr<DeepLinkSource>> deepLinks;
std::shared_ptr<DeepLinkSource>& CurrentDeepLinks() { return *deepLinks; }
}  // namespace

Value DeepLinkSource::Call(const PluginCall& call) {
    if (call.method == "checkAndFixDependencies") return Value("Available");
    if (call.method == "subscribe") {
        // One subscriber is kept; a later "subscribe" replaces it.
        _subscriber = call.proxy;
        return {};
    }
    throw PluginError("No method " + call.method);
}

void DeepLinkSource::Feed(const std::string& link) {
    // A link fed before anyone has subscribed is dropped, not kept for later.
    if (const auto& source = CurrentDeepLinks(); source && source->_subscriber) source->_subscriber(link);
}

void InstallNativePlugins() {
    // The same object is stored here and installed below, so that Feed reaches the subscriber that
    // the plug-in call recorded.
    CurrentDeepLinks() = std::make_shared<DeepLinkSource>();
    Plugins::Install("DeepLinks", CurrentDeepLinks());
    Plugins::Install("com.dunmere.ashcombe.mainnative.MainNative", std::make_shared<NativeDialogPlugin>());
    Plugins::Install("com.pellora.deviceutilities.DeviceUtilities", std::make_shared<DeviceUtilitiesPlugin>());
}

}  // namespace hv::standins
