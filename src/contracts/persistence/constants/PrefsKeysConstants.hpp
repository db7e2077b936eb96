/*
 * Holds the texts under which settings are kept between runs. A value stored under one text is not
 * found under another, so changing a text drops what devices have already stored.
 */
#pragma once

namespace hv::persistence {

/// Keys of the stored settings.
namespace PrefsKeysConstants {

inline constexpr char STORE_UPDATE_PREFS_KEY[] = "StoreUpdate";
inline constexpr char STORE_UPDATE_REWARD_PREFS_KEY[] = "StoreUpdateReward";
inline constexpr char NEW_VERSION_PREFS_KEY[] = "NewVersion";
inline constexpr char OLD_VERSION_PREFS_KEY[] = "OldVersion";
inline constexpr char RESET_CDN_DATA[] = "resetcdn";
inline constexpr char LAST_CDN_REVISION[] = "last_cdn_revision";
// Keep the spelling as it is, since it is part of the stored key.
inline constexpr char STAR_CHEST_SENDED[] = "star_analytics_sended";
inline constexpr char WAS_QUIT_IN_GAME[] = "was_quit_in_game";
inline constexpr char LANGUAGE_BUNDLE_LOADED[] = "language_bundle_loaded";
inline constexpr char LANGUAGE[] = "hv_language";
// The text differs from the constant's name, so search for both when tracing this setting.
inline constexpr char CR_ENABLED[] = "cr_internet";
inline constexpr char CR_END_TIME[] = "cr_timeEnd";
inline constexpr char CR_TRIGGER[] = "cr_trigger";

}  // namespace PrefsKeysConstants

}  // namespace hv::persistence
