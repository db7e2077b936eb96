/*
 * Reads store links, addresses and the save password from deployment settings, with a fallback for
 * each.
 */
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"

#include "platform/core/Settings.hpp"

namespace hv::persistence::ProjectSettingsConstants {

std::string RATE_US_ANDROID_URI() {
    // The setting supplies only the part before the path and should not end in "/", because the
    // path brings its own. The placeholder stays in the result for the caller to fill.
    return Settings::Get("store.android", "http://store.halvane.example") + "/store/apps/details?id={0}";
}
std::string RATE_US_IOS_URI() { return Settings::Get("store.ios", "https://store.halvane.example") + "/app/id{0}"; }
// Gives 0 when no id is configured.
int IOS_APP_ID() { return Settings::GetInt("store.ios-app-id", 0); }
std::string SUPPORT_EMAIL() { return Settings::Get("email.support", "support@halvane.example"); }
std::string DEVELOPER_EMAIL() { return Settings::Get("email.developer", "developer@halvane.example"); }
std::string SAVE_CRYPT_KEYWORD() { return Settings::Get("crypto.save-password", "frame904"); }

}  // namespace hv::persistence::ProjectSettingsConstants
