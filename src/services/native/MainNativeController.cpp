/*
 * Shows native dialogs and brings their answers back to C++ callbacks. On Android, ShowDialog
 * hands the plug-in a proxy, which the waiting list keeps alive until a button method is invoked
 * and the result is posted. IOSResultCallback does the same job with a scene object that destroys
 * itself after one answer. The privacy-policy pop-up lives on a scene object too and reports
 * acceptance through its event, while the push-notification component only logs and holds its
 * configured ids.
 */
#include "services/native/MainNativeController.hpp"

#include <charconv>
#include <memory>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::services {
namespace {

/// The proxies whose dialogs have not answered yet.
PerRun<std::vector<std::shared_ptr<AndroidResultCallback>>> waiting;

}  // namespace

// The plug-in's calls come as method names, so these strings must match the names in its
// interface. Any other name is ignored.
void AndroidResultCallback::Invoke(std::string_view method) {
    if (method == "onFirstButtonClick") onFirstButtonClick();
    if (method == "onSecondButtonClick") onSecondButtonClick();
}

void AndroidResultCallback::Answer(int result) {
    auto self = std::ranges::find_if(*waiting, [this](const auto& proxy) { return proxy.get() == this; });
    // The list may hold the last reference to this proxy. Declared outside the block, this copy
    // keeps the object alive after the erase, as _onGetResult is still read below.
    std::shared_ptr<AndroidResultCallback> keep;
    if (self != waiting->end()) {
        keep = *self;
        waiting->erase(self);
    }
    if (!_onGetResult) return;
    // The plug-in may answer on a thread of its own.
    DeviceServices::Post([callback = _onGetResult, result] { callback(result); });
}

void MainNativeController::ShowDialog(const std::string& title, const std::string& body,
                                      const std::string& acceptButton, const std::string& cancelButton,
                                      std::function<void(int)> resultCallback) {
    auto proxy = std::make_shared<AndroidResultCallback>(std::move(resultCallback));
    // The proxy is listed before the call, since the call gets only a raw pointer and an answer
    // could come while it is still running.
    waiting->push_back(proxy);
    Plugins::Call(ClassName, {.method = "showDialog",
                              .arguments = {Value(title), Value(body), Value(cancelButton), Value(acceptButton)},
                              .proxy = {proxy.get(), &AndroidResultCallback::Invoke}});
}

IOSResultCallback& IOSResultCallback::Create(std::function<void(int)> onGetResult) {
    // The scene object owns the receiver, so the returned reference is good only until the answer
    // has been handled.
    auto& receiver = SceneObject::Create("IOSResultCallback").AddComponent<IOSResultCallback>();
    receiver._onGetResult = std::move(onGetResult);
    return receiver;
}

void IOSResultCallback::OnDialogCallback(const std::string& buttonIndex) {
    int16_t index = 0;
    const auto [end, error] = std::from_chars(buttonIndex.data(), buttonIndex.data() + buttonIndex.size(), index);
    // The whole text has to be a number that fits 16 bits: "1" passes, while "", "1x" and "40000"
    // are logged and the callback is not run.
    if (error != std::errc() || end != buttonIndex.data() + buttonIndex.size()) {
        Console::Warning("The native dialog answered \"{}\", which is no button", buttonIndex);
    } else if (_onGetResult) {
        _onGetResult(index);
    }
    // The receiver is also destroyed after an unreadable answer, so it never waits for a second
    // one.
    Object().Destroy();
}

void IOSResultCallback::Describe(Fields<IOSResultCallback>& f) {
    f.Method("OnDialogCallback", &IOSResultCallback::OnDialogCallback);
}
HV_COMPONENT(IOSResultCallback);

PrivacyPolicyNativePopUp& PrivacyPolicyNativePopUp::Present(std::function<void()> onApplyCallback) {
    auto& object = Template::Load("device/PrivacyPolicyNative").Instantiate();
    object.SetName("PrivacyPolicyNative");
    auto& popUp = object.GetOrAddComponent<PrivacyPolicyNativePopUp>();
    // The listener is added before the dialog is requested, so an early acceptance is not missed.
    // An empty callback is allowed.
    popUp.OnApplyEvent.Add(&popUp, [callback = std::move(onApplyCallback)] {
        if (callback) callback();
    });
    popUp.Present();
    return popUp;
}

void PrivacyPolicyNativePopUp::Present() {
    _isApplied = false;
    Plugins::Call(ActivityName, {.method = "presentPrivacyPolicyDialog", .arguments = {Value(""), Value("Accept")}});
}

void PrivacyPolicyNativePopUp::Describe(Fields<PrivacyPolicyNativePopUp>& f) {
    f.Method("OnApplyClickedCallback", &PrivacyPolicyNativePopUp::OnApplyClickedCallback);
}
HV_COMPONENT(PrivacyPolicyNativePopUp);

void CrossPlatformPushNotificationController::HandleNotification(const std::string&, const std::string&, bool) {
    Console::Info("Handle push notification from One Signal");
}

void CrossPlatformPushNotificationController::Describe(Fields<CrossPlatformPushNotificationController>& f) {
    // The keys are not simply the member names without the underscore: this one begins with
    // capitals. Data that fills these fields has to use the spelling given here.
    f("IOSOneSignalId", &CrossPlatformPushNotificationController::_iosOneSignalId);
    f("androidOneSignalId", &CrossPlatformPushNotificationController::_androidOneSignalId);
    f("gmsAppId", &CrossPlatformPushNotificationController::_gmsAppId);
}
HV_COMPONENT(CrossPlatformPushNotificationController);

}  // namespace hv::services
