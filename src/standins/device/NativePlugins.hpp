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

/// Installs both under the class names that the game calls.
void InstallNativePlugins();

}  // namespace hv::standins
