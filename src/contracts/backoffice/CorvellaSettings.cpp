/*
 * Loads the account settings from a JSON resource on first access and keeps that one object for
 * the run. A missing or unreadable resource is logged and replaced by the defaults, so callers of
 * Instance() need no failure check.
 */
#include "contracts/backoffice/CorvellaSettings.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::backoffice {
namespace {

CorvellaSettings Load() {
    try {
        if (const auto value =
                Resources::ReadJson(ResourceKind::Config, CorvellaSettings::CORVELLA_SETTINGS_ASSET_NAME))
            return FromValue<CorvellaSettings>(*value);
        Console::Error("The account settings {} are missing", CorvellaSettings::CORVELLA_SETTINGS_ASSET_NAME);
    } catch (const DataError& error) {
        Console::Error("The account settings cannot be read: {}", error.what());
    }
    // Both failures end here, with application id 0, production off and every sign-in switch off.
    return {};
}

PerRun<std::optional<CorvellaSettings>> instance;

}  // namespace

CorvellaSettings& CorvellaSettings::Instance() {
    std::optional<CorvellaSettings>& settings = *instance;
    // The defaults of a failed load are stored as well, so the resource is not tried again in the
    // same run. Callers share the stored object by reference, and a change made by one is seen by
    // the others.
    return settings ? *settings : settings.emplace(Load());
}

// The production flag and the sign-in switches are not part of the response and keep their values.
void CorvellaSettings::UpdateSettings(const SettingsData& responseData) {
    _applicationId = responseData.id;
    _stringApplicationId = responseData.stringID;
    _googleClientId = responseData.google.clientID;
    _isGuestTrackingEnabled = responseData.trackGuest;
    _androidUrlSchemes = responseData.android.schemes;
    _iosUrlSchemes = responseData.ios.schemes;
}

// The texts are the keys of the stored data. A member may be renamed, but its text must stay as
// the data spells it.
void CorvellaSettings::Describe(Fields<CorvellaSettings>& f) {
    f("_isProduction", &CorvellaSettings::_isProduction);
    f("_applicationId", &CorvellaSettings::_applicationId);
    f("_stringApplicationId", &CorvellaSettings::_stringApplicationId);
    f("_googleClientId", &CorvellaSettings::_googleClientId);
    f("_isGuestTrackingEnabled", &CorvellaSettings::_isGuestTrackingEnabled);
    f("_iosUrlSchemes", &CorvellaSettings::_iosUrlSchemes);
    f("_androidUrlSchemes", &CorvellaSettings::_androidUrlSchemes);
    f("_isAppleAuthEnabled", &CorvellaSettings::_isAppleAuthEnabled);
    f("_isGoogleAuthAndroidEnabled", &CorvellaSettings::_isGoogleAuthAndroidEnabled);
    f("_isGoogleAuthIosEnabled", &CorvellaSettings::_isGoogleAuthIosEnabled);
    f("_isGameCenterAuthEnabled", &CorvellaSettings::_isGameCenterAuthEnabled);
    f("_isGoolePlayAuthEnabled", &CorvellaSettings::_isGoolePlayAuthEnabled);
}

}  // namespace hv::backoffice
