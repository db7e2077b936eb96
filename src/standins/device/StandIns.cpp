/*
 * Starts the embedded servers, then puts the desktop prompts and store into the current
 * DeviceServices, replacing what those two slots held, and leaves the device plugins, adverts,
 * analytics and native plugins to their own installers.
 */
#include "standins/device/StandIns.hpp"

#include "platform/device/DeviceServices.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/device/AnalyticsRecorder.hpp"
#include "standins/device/DesktopPrompts.hpp"
#include "standins/device/DesktopStore.hpp"
#include "standins/device/DevicePlugins.hpp"
#include "standins/device/NativePlugins.hpp"
#include "standins/device/StandInAds.hpp"

namespace hv::standins {

void InstallStandIns() {
    StandInServers::StartEmbedded();
    DeviceServices::Current().prompts = std::make_shared<DesktopPrompts>();
    DeviceServices::Current().store = std::make_shared<DesktopStore>();
    InstallDevicePlugins();
    InstallStandInAdvertising();
    AnalyticsRecorder::InstallAll();
    InstallNativePlugins();
}

}  // namespace hv::standins
