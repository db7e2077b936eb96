/*
 * Decides from stored answers, the config's level range and the time last shown whether to open
 * the rate-us window. Init must run first, since without the config nothing is ever offered.
 */
#include "economy/windows/RateUsManager.hpp"

#include <charconv>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::economy {

void RateUsManager::Init() {
    _rateUs = _localDataManager->Config().rateUs;
    if (!_rateUs) DebugLogger::LogWarning("Config has no rateUs: the rate-us prompt is off");
}

void RateUsManager::CheckRateUsWindow() {
    if (StoredSettings::HasKey(RATE_US_LIKE)) return;
    if (StoredSettings::HasKey(RATE_US_DISLIKE) &&
        AppInfo::Version().compare(StoredSettings::GetString(RATE_US_DISLIKE)) <= 0)
        return;
    const int64_t now = TimeHelper::UtcTimestamp();
    if (!_rateUs || !_rateUs->enabled) return;
    const int level = _playerManager->Level();
    // The range includes startLevel but not finishLevel: with 5 and 10, levels 5 to 9 are asked.
    if (level < _rateUs->startLevel || level >= _rateUs->finishLevel) return;

    int64_t lastShown = 0;
    const std::string stored = StoredSettings::GetString(RATE_US_KEY);
    // A damaged value counts as never shown.
    if (std::from_chars(stored.data(), stored.data() + stored.size(), lastShown).ec != std::errc()) lastShown = 0;
    // With a last showing at 1000 and a delay of 600, the window opens from 1601 on.
    if (lastShown + _rateUs->delay < now) _windowsManager->Open(ui::WindowId::RATE_US);
}

// CheckRateUsWindow does not store the time itself, so the delay counts from this call.
void RateUsManager::SaveRateUsOpenTime() {
    StoredSettings::SetString(RATE_US_KEY, std::to_string(TimeHelper::UtcTimestamp()));
}

// Only the key's presence is checked, so the value stored does not matter.
void RateUsManager::SaveRateUsLike() { StoredSettings::SetString(RATE_US_LIKE, RATE_US_LIKE); }

void RateUsManager::SaveRateUsDizlike() { StoredSettings::SetString(RATE_US_DISLIKE, AppInfo::Version()); }

}  // namespace hv::economy
