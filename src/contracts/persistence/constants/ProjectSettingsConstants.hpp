#pragma once

#include <string>
#include <string_view>

#include "platform/device/Device.hpp"

namespace hv::persistence {

/// Settings of the product. The functions read deployment settings; see docs/settings.md.
namespace ProjectSettingsConstants {

/// Store pages, with "{0}" for the application's id.
std::string RATE_US_ANDROID_URI();
std::string RATE_US_IOS_URI();
int IOS_APP_ID();
std::string SUPPORT_EMAIL();
/// Where testers' mails go.
std::string DEVELOPER_EMAIL();
/// The password of the JSON save.
std::string SAVE_CRYPT_KEYWORD();

/// The level indices at which boosters and power-ups open.
inline constexpr int ERASER_OPEN = 6;
inline constexpr int COLOR_MAGNET_OPEN = 22;
inline constexpr int ROLLING_PIN_OPEN = 32;
inline constexpr int BOX_OF_SODA_OPEN = 17;
inline constexpr int ROCKET_OPEN = 1;
inline constexpr int BOMB_OPEN = 2;
inline constexpr int COMPAS_OPEN = 3;

inline constexpr int TUTORIAL_BONUS_BOOSTERS = 3;
inline constexpr int ADS_REFILL_LIVES_COUNT = 1;
inline constexpr int LEVELS_COUNT_INGAME = 380;
inline constexpr int LEVELS_IN_EPISODE = 40;
inline constexpr int LEVELS_IN_FIRST_EPISODE = 0;
inline constexpr float FLOAT_TOLERANCE = 0.00001f;

inline constexpr std::string_view VANTOR_VERSION = AppInfo::EngineVersion;
inline constexpr char ASSET_BUNDLE_VERSION[] = "1";
inline constexpr char PURCHASES_VERSION[] = "1";
inline constexpr char POSTCARD_VERSION[] = "4";
inline constexpr int BUILD_VERSION = 0;
inline constexpr unsigned MANIFEST_VERSION = 0;

}  // namespace ProjectSettingsConstants

}  // namespace hv::persistence
