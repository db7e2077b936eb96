#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"

namespace hv::services {

/// The Java method names of the device-utilities plug-in.
struct DeviceUtilitiesMethodNames {
    static constexpr const char* RequestAdvertiseId = "RequestAdvertiseId";
    static constexpr const char* isLimitAdTracking = "isLimitAdTracking";
    static constexpr const char* GetGoogleAdvertiseId = "getGoggleAdvertiseId";
    static constexpr const char* GetErrorName = "getError";
    static constexpr const char* OpenKeyboardKey = "OpenKeyboard";
    static constexpr const char* KeyboardTextKey = "KeyboardCurrentText";
    static constexpr const char* IsShowingKeyboardKey = "IsShowingKeyboard";
    static constexpr const char* WasCanceledKeyboardKey = "WasCanceled";
    static constexpr const char* HideKeyboardKey = "HideKeyboard";
    static constexpr const char* KeyboardHeight = "GetHeightKeyboard";
    static constexpr const char* Referrer = "getReferrer";
    static constexpr const char* StartWaitingForExit = "StartWaitingForExit";
    static constexpr const char* CancelWaitingForExit = "CancelWaitingForExit";
};

/// The bridge to the device-utilities plug-in. A failed call logs one line and gives a fixed fallback; the keyboard's
/// state is cached from the plug-in's messages.
class DeviceUtilities {
public:
    static constexpr const char* AndroidPacketName = "com.pellora.deviceutilities.DeviceUtilities";
    /// The scene object to which the plug-in sends its messages.
    static constexpr const char* ReceiverName = "DeviceUtilities";

    /// Ad tracking enabled, advertising id.
    static OneListener<bool, std::optional<std::string>>& RECEIVE_GAID();
    static OneListener<std::optional<std::string>>& REFERRER();

    static bool IsEnabledIDFA();
    static std::optional<std::string> GetIDFA();
    static std::string GetDeviceId();
    static std::string GetBundleVersion();
    static std::optional<std::string> GetError();
    static std::optional<std::string> GetReferrer();
    static bool RequestGoogleAdvertiseId();
    static void StartWaitingForExit();
    static void CancelWaitingForExit();
    static void ClearIOSNotificationBageCount() {}

    /// `keyboardType` is the number of the keyboard kind.
    static void OpenKeyboard(const std::optional<std::string>& text, int keyboardType, bool autocorrection,
                             bool multiline, bool secure, bool alert, const std::optional<std::string>& textPlaceholder,
                             int positionFromTop);
    static void HideKeyboard(bool wasCanceled);
    static const std::string& KeyboardCurrentText();
    static std::optional<std::string> KeyboardCurrentTextNative();
    static bool IsShowingKeyboard();
    static bool IsShowingKeyboardNative();
    static bool WasCanceledKeyboard();
    static bool WasCanceledKeyboardNative();
    static int KeyboardHeightAndroid();
    /// Unscaled seconds at which the keyboard was last seen to close.
    static float TimeCloseKeyboard();

    static void ReceiveMessage(std::string_view message);
    static void InitializeSceneObject();
};

/// Takes the plug-in's messages on the receiver object.
class DeviceUtilitiesEvent final : public Component {
public:
    void ReceiveMessage(const std::string& message) { DeviceUtilities::ReceiveMessage(message); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { DESTROY.Invoke(); }

    OneListener<> DESTROY;

    static void Describe(Fields<DeviceUtilitiesEvent>& f);
};

}  // namespace hv::services
