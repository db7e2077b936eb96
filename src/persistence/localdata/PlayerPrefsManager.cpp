/*
 * Keeps flags, versions and a revision number in StoredSettings, each under its own key. Nothing
 * is cached here: each getter asks the store again, so it sees what a setter last put there. Flags
 * are stored as the integers 1 and 0, and versions as text.
 */
#include "persistence/localdata/PlayerPrefsManager.hpp"

#include "contracts/persistence/constants/PrefsKeysConstants.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::persistence {

namespace {

using namespace PrefsKeysConstants;

// Only 1 counts as set; any other stored number reads as false.
bool GetFlag(std::string_view key) { return StoredSettings::GetInt(key) == 1; }
void SetFlag(std::string_view key, bool value) { StoredSettings::SetInt(key, value ? 1 : 0); }
// A version that was never stored reads as the running one, so NewVersionApp and OldVersionApp
// agree until one of them is set.
std::string GetVersion(std::string_view key) { return StoredSettings::GetString(key, AppInfo::Version()); }

}  // namespace

bool PlayerPrefsManager::IsResetCDNData() const {
    // The stored text names the version that last marked the reset. With 1.1.15 stored and 1.1.19
    // running this gives false, so the mark lapses with an update.
    return StoredSettings::GetString(RESET_CDN_DATA).find(AppInfo::Version()) != std::string::npos;
}
// There is no value to pass: the mark can be moved to the running version but not cleared through
// this class.
void PlayerPrefsManager::SetIsResetCDNData() { StoredSettings::SetString(RESET_CDN_DATA, AppInfo::Version()); }

bool PlayerPrefsManager::IsNeedUpdateApp() const { return GetFlag(STORE_UPDATE_PREFS_KEY); }
void PlayerPrefsManager::SetIsNeedUpdateApp(bool value) { SetFlag(STORE_UPDATE_PREFS_KEY, value); }

// CDNManager::NeedCollectForceUpdateReward passes this flag on.
bool PlayerPrefsManager::IsNeedUpdateReward() const { return GetFlag(STORE_UPDATE_REWARD_PREFS_KEY); }
void PlayerPrefsManager::SetIsNeedUpdateReward(bool value) { SetFlag(STORE_UPDATE_REWARD_PREFS_KEY, value); }

std::string PlayerPrefsManager::NewVersionApp() const { return GetVersion(NEW_VERSION_PREFS_KEY); }
void PlayerPrefsManager::SetNewVersionApp(std::string_view value) {
    StoredSettings::SetString(NEW_VERSION_PREFS_KEY, value);
}

std::string PlayerPrefsManager::OldVersionApp() const { return GetVersion(OLD_VERSION_PREFS_KEY); }
void PlayerPrefsManager::SetOldVersionApp(std::string_view value) {
    StoredSettings::SetString(OLD_VERSION_PREFS_KEY, value);
}

// This number is kept apart from CDNManager's CDNRevision, which travels in the save.
int PlayerPrefsManager::LastCDNRevision() const { return StoredSettings::GetInt(LAST_CDN_REVISION); }
void PlayerPrefsManager::SetLastCDNRevision(int value) { StoredSettings::SetInt(LAST_CDN_REVISION, value); }

bool PlayerPrefsManager::StarChestAnalyticSent() const { return GetFlag(STAR_CHEST_SENDED); }
void PlayerPrefsManager::SetStarChestAnalyticSent(bool value) { SetFlag(STAR_CHEST_SENDED, value); }

bool PlayerPrefsManager::WasQuitInGame() const { return GetFlag(WAS_QUIT_IN_GAME); }
void PlayerPrefsManager::SetWasQuitInGame(bool value) { SetFlag(WAS_QUIT_IN_GAME, value); }

bool PlayerPrefsManager::IsLanguageBundleLoaded() const { return GetFlag(LANGUAGE_BUNDLE_LOADED); }
void PlayerPrefsManager::SetIsLanguageBundleLoaded(bool value) { SetFlag(LANGUAGE_BUNDLE_LOADED, value); }

}  // namespace hv::persistence
