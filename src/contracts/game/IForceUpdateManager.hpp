#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/ui/WindowData.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/records/Fields.hpp"

namespace hv::game {

/// The lowest version of the application that may still run on one platform.
struct PlatformConfigDTO {
    /// A `RuntimePlatform` number; Android is 11.
    int Platform = 0;
    /// Dotted, as "1.2.0".
    std::string MinVersion;
    /// Shown in the update-required window.
    std::vector<persistence::RewardItem> Rewards;
};
HV_RECORD(PlatformConfigDTO, (), (Platform, MinVersion, Rewards))

/// "force_update": the description that the server publishes.
struct ForceUpdateConfigDTO {
    std::vector<PlatformConfigDTO> Platforms;
};
HV_RECORD(ForceUpdateConfigDTO, (), (Platforms))

/// What the update-required window is opened with.
struct ForceUpdateRequiredWindowData : ui::WindowData {
    std::vector<persistence::RewardItem> Rewards;
};

/// The reward that a player gets for updating an application that had become too old.
class IForceUpdateManager : public virtual Injectable {
public:
    virtual bool IsPendingRewards() const = 0;
    /// Records that the installed version is below the minimum.
    virtual void ReportClientDeprecated() = 0;
    /// Grants the configured update reward once and clears the record.
    virtual void CollectReward() = 0;
};

}  // namespace hv::game
