/*
 * Declares the record that carries the revision from save to save, and the manager that settles
 * the revision at start-up.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::persistence {

class ILocalDataManager;
class IPlayerPrefsManager;

struct CDNSaveDTO : ManagerSaveDTOBase {
    // The one field that CDNManager::GetSaveDTO fills; in the saves it writes, the two numbers
    // below stay 0 and ClientVersion stays empty.
    int CDNRevision = 0;
    int AssetbundlesVersion = 0;
    int ServerRevision = 0;
    std::string ClientVersion;

    std::string ToString() const;
};
HV_RECORD(CDNSaveDTO, (), (CDNRevision, AssetbundlesVersion, ServerRevision, ClientVersion))

/// At start-up the revision is taken from the save, then from the manifest, and if that leaves 0, from "Config".
class CDNManager final : public ICDNManager, public game::IEarlyInitializeManager, public game::IInitializeManager {
public:
    void EarlyInit() override;
    void Init() override;

    const std::vector<ResetEventCache>& ResetEventCaches() const override { return _resetEventCaches; }
    void AddEventToResetCache(const ResetEventCache& resetEventCache) override;
    bool NeedResetEventCache(EventType type, const std::string& eventID) const override;
    // The answer comes from a flag in the player preferences, not from the revision or the event
    // list.
    bool NeedCollectForceUpdateReward() const;

    void Reset() override;
    SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const SaveRecord& save) override;

private:
    Inject<ILocalDataManager> _localDataManager{this};
    Inject<IPlayerPrefsManager> _playerPrefsManager{this};
    // Holds no duplicates, as AddEventToResetCache looks an entry up before adding it.
    std::vector<ResetEventCache> _resetEventCaches;
};

}  // namespace hv::persistence
