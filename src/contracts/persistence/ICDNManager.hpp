#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/config/CDNManifestDTO.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::persistence {

/// The state of the downloaded configuration files.
class ICDNManager : public virtual ISavableManager {
public:
    virtual const std::vector<ResetEventCache>& ResetEventCaches() const = 0;
    virtual void AddEventToResetCache(const ResetEventCache& resetEventCache) = 0;
    virtual bool NeedResetEventCache(EventType type, const std::string& eventID) const = 0;

    /// 0 while it is unknown.
    int CDNRevision = 0;
};

}  // namespace hv::persistence
