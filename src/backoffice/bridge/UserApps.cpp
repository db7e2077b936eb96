/*
 * Opens another application, or its store page where it cannot be started directly.
 */
#include "backoffice/bridge/UserApps.hpp"

#include "contracts/backoffice/BackOffice.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv::backoffice {

// Escaping keeps the id a single query value: "a&b" becomes "a%26b" and cannot add a parameter.
std::string StorePageUrl(const std::string& platformId) {
    return "https://play.google.com/store/apps/details?id=" + EscapeUrl(platformId);
}

std::string MarketUrl(const std::string& platformId) { return "market://details?id=" + EscapeUrl(platformId); }

bool UserAppsAndroidService::IsAppInstalled(const UserApplicationData& app) {
    return NativeManager::IsAppInstalled(app.platformId);
}

// Installation is checked anew on each call, so an app removed meanwhile leads to its market page.
void UserAppsAndroidService::OpenApp(const UserApplicationData& app) {
    if (IsAppInstalled(app))
        NativeManager::OpenInstalledApp(app.platformId);
    else
        Device::OpenUrl(MarketUrl(app.platformId));
}

void UserAppsEditorService::OpenApp(const UserApplicationData& app) { Device::OpenUrl(StorePageUrl(app.platformId)); }

}  // namespace hv::backoffice
