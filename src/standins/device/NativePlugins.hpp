#pragma once

#include <string>

#include "platform/device/Plugins.hpp"

namespace hv::standins {

/// The two-button dialog plug-in, shown with the device's own dialog. It answers the proxy with
/// "onFirstButtonClick" or "onSecondButtonClick".
class NativeDialogPlugin final : public IPlugin {
public:
    Value Call(const PluginCall& call) override;
};

/// The device-utilities plug-in of a desktop: no advertising id, tracking limited, and a keyboard that the device's
/// own keyboard stands for. It reports changes by message to the object "DeviceUtilities".
class DeviceUtilitiesPlugin final : public IPlugin {
public:
    Value Call(const PluginCall& call) override;

private:
    void Send(const char* message);

    bool _isShowing = false;
    bool _wasCanceled = false;
    std::string _text;
};

/// The deep-link service: always available, and fed by tests or the driver.
class DeepLinkSource final : public IPlugin {
public:
    Value Call(const PluginCall& call) override;
    /// Hands the link to whoever subscribed, as the service would on opening the game by it.
    static void Feed(const std::string& link);

private:
    Delegate<void(std::string_view)> _subscriber;
};

/// Installs them under the class names that the game calls.
void InstallNativePlugins();

}  // namespace hv::standins
