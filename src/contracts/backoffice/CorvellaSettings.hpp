#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::backoffice {

/// The maker's settings of an application, as its editor tools fetch them.
struct SettingsData {
    struct Platform {
        std::vector<std::string> schemes;
    };
    struct Google {
        std::string clientID;
    };
    int16_t id = 0;
    std::string bundleID;
    std::string stringID;
    bool trackGuest = false;
    Platform android;
    Platform ios;
    Google google;
};

/// The account SDK's settings, a built-in resource read once a run. The game changes only IsProduction.
class CorvellaSettings {
public:
    static constexpr const char* CORVELLA_SETTINGS_ASSET_NAME = "CorvellaSettings";
    /// Where the maker's editor tools keep the asset.
    static constexpr const char* CORVELLA_SETTINGS_ASSET_FULL_NAME = "CorvellaSettings.asset";
    static constexpr const char* CORVELLA_SETTINGS_PATH = "Plugins/BackOffice/Resources";

    static CorvellaSettings& Instance();

    bool IsProduction() const { return _isProduction; }
    void SetIsProduction(bool value) { _isProduction = value; }
    int16_t ApplicationId() const { return _applicationId; }
    const std::string& StringApplicationId() const { return _stringApplicationId; }
    const std::string& GoogleClientId() const { return _googleClientId; }
    bool IsGuestTrackingEnabled() const { return _isGuestTrackingEnabled; }
    const std::vector<std::string>& IosUrlSchemes() const { return _iosUrlSchemes; }
    const std::vector<std::string>& AndroidUrlSchemes() const { return _androidUrlSchemes; }
    bool IsAppleAuthEnabled() const { return _isAppleAuthEnabled; }
    bool IsGoogleAuthAndroidEnabled() const { return _isGoogleAuthAndroidEnabled; }
    bool IsGoogleAuthIosEnabled() const { return _isGoogleAuthIosEnabled; }
    bool IsGameCenterAuthEnabled() const { return _isGameCenterAuthEnabled; }
    bool IsGooglePlayAuthEnabled() const { return _isGoolePlayAuthEnabled; }

    /// Takes the maker's settings over, all but the bundle id.
    void UpdateSettings(const SettingsData& responseData);

    static void Describe(Fields<CorvellaSettings>& f);

    bool _isProduction = false;
    int16_t _applicationId = 0;
    std::string _stringApplicationId;
    std::string _googleClientId;
    bool _isGuestTrackingEnabled = false;
    std::vector<std::string> _iosUrlSchemes;
    std::vector<std::string> _androidUrlSchemes;
    bool _isAppleAuthEnabled = false;
    bool _isGoogleAuthAndroidEnabled = false;
    bool _isGoogleAuthIosEnabled = false;
    bool _isGameCenterAuthEnabled = false;
    bool _isGoolePlayAuthEnabled = false;
};

}  // namespace hv::backoffice
