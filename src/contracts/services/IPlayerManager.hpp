#pragma once

#include <cstdint>
#include <vector>

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::services {

/// The player's profile. Its server record is a std::vector of NameDTO.
class IPlayerManager : public virtual persistence::ISavableManager, public virtual persistence::IServerSavableManager {
public:
    virtual int64_t DeviceId() const = 0;
    /// The index of the highest open level.
    virtual int Level() const = 0;
    /// Only ever raises the level.
    virtual void SetLevel(int level) = 0;
    /// While this is set, a new level is not reported to analytics.
    virtual void SetSilentAnalyticsLevelUp(bool isSilent) = 0;
};

}  // namespace hv::services
