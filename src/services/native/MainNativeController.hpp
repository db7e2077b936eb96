#pragma once

#include <functional>
#include <string>

#include "framework/events/OneListener.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/scene/Component.hpp"

namespace hv::services {

/// Takes the native dialog's answer: 1 for its first button, 0 for its second.
class AndroidResultCallback final : public Tracked {
public:
    static constexpr const char* InterfaceName = "com.dunmere.ashcombe.mainnative.IShowNativeWindowCallback";

    explicit AndroidResultCallback(std::function<void(int)> onGetResult) : _onGetResult(std::move(onGetResult)) {}

    void onFirstButtonClick() { Answer(1); }
    void onSecondButtonClick() { Answer(0); }
    /// The plug-in's call by method name.
    void Invoke(std::string_view method);

private:
    void Answer(int result);

    std::function<void(int)> _onGetResult;
};

/// The native two-button dialog.
class MainNativeController {
public:
    static constexpr const char* ClassName = "com.dunmere.ashcombe.mainnative.MainNative";

    /// The plug-in gets the button texts as cancel, then accept. The answer arrives on the main thread.
    static void ShowDialog(const std::string& title, const std::string& body, const std::string& acceptButton,
                           const std::string& cancelButton, std::function<void(int)> resultCallback);
};

/// The receiver of the same answer on the other mobile platform.
class IOSResultCallback final : public Component {
public:
    static IOSResultCallback& Create(std::function<void(int)> onGetResult);
    /// The index of the pressed button, as decimal text.
    void OnDialogCallback(const std::string& buttonIndex);

    static void Describe(Fields<IOSResultCallback>& f);

private:
    std::function<void(int)> _onGetResult;
};

/// The texts of a native dialog.
struct NativeDialog {
    NativeDialog(std::string title, std::string message)
        : NativeDialog(std::move(title), std::move(message), "Yes", "No") {}
    NativeDialog(std::string title, std::string message, std::string yesButtonText, std::string noButtonText)
        : title(std::move(title)),
          message(std::move(message)),
          yesButton(std::move(yesButtonText)),
          noButton(std::move(noButtonText)) {}
    void SetUrlString(std::string url) { urlString = std::move(url); }
    void init() {}

    std::string title;
    std::string message;
    std::string yesButton;
    std::string noButton;
    std::string urlString;
};

/// Asks the privacy-policy activity for its dialog and reports the acceptance.
class PrivacyPolicyNativePopUp final : public Component {
public:
    static constexpr const char* ActivityName = "com.corvella.privacypolicy.PrivacyPolicyActivity";

    static PrivacyPolicyNativePopUp& Present(std::function<void()> onApplyCallback);
    /// Throws what the activity's call throws.
    void Present();
    void OnApplyClickedCallback(const std::string&) { OnApplyEvent.Invoke(); }

    OneListener<> OnApplyEvent;

    static void Describe(Fields<PrivacyPolicyNativePopUp>& f);

private:
    bool _isApplied = false;
};

/// The push-notification hook, which only logs.
class CrossPlatformPushNotificationController final : public Component {
public:
    static void HandleNotification(const std::string& message, const std::string& additionalData, bool isActive);

    static void Describe(Fields<CrossPlatformPushNotificationController>& f);

private:
    std::string _iosOneSignalId;
    std::string _androidOneSignalId;
    std::string _gmsAppId;
};

}  // namespace hv::services
