/*
 * Settles which content revision the game works with, and keeps a list of event caches to reset.
 * CDNRevision passes through ApplySaveDTO, EarlyInit and Init in turn, and a 0 that reaches Init
 * makes it fall back on the config. The event list lives only in memory: neither the save nor
 * Reset touches it.
 */
#include "persistence/localdata/CDNManager.hpp"

#include <fmt/format.h>
#include <algorithm>
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"

namespace hv::persistence {

std::string CDNSaveDTO::ToString() const {
    return fmt::format(" - CDN Save - \ncdn revision : {0}, asset bundles version : {1}, server revision : {2}\n",
                       CDNRevision, AssetbundlesVersion, ServerRevision);
}

void CDNManager::EarlyInit() {
    const auto manifest = _localDataManager->GetConfigOverridenByCDN<CDNManifestDTO>(LocalPathConstants::CDN_MANIFEST);
    // This replaces what the save gave, even with 0 when there is no manifest. Listeners of the
    // event below see that value, as the fallback in Init comes later.
    CDNRevision = manifest ? manifest->RevisionNumber : 0;
    OnEarlyInitEvent.Invoke(*this);
}

void CDNManager::Init() {
    if (CDNRevision == 0) Reset();
}

void CDNManager::AddEventToResetCache(const ResetEventCache& resetEventCache) {
    // Adding the same type and ID twice keeps one entry.
    if (!NeedResetEventCache(resetEventCache.Event, resetEventCache.ID)) _resetEventCaches.push_back(resetEventCache);
}

bool CDNManager::NeedResetEventCache(EventType type, const std::string& eventID) const {
    return std::ranges::count(_resetEventCaches, ResetEventCache{type, eventID}) > 0;
}

bool CDNManager::NeedCollectForceUpdateReward() const { return _playerPrefsManager->IsNeedUpdateReward(); }

// The local data manager must have loaded its config by now, or the fallback is that of a default
// ConfigJson.
void CDNManager::Reset() { CDNRevision = _localDataManager ? _localDataManager->Config().cdnRevisionFallback : 0; }

SaveRecord CDNManager::GetSaveDTO() { return CDNSaveDTO{.CDNRevision = CDNRevision}; }

void CDNManager::ApplySaveDTO(const SaveRecord& save) {
    const auto* record = save.As<CDNSaveDTO>();
    if (!record) return Reset();
    CDNRevision = record->CDNRevision;
}

}  // namespace hv::persistence
