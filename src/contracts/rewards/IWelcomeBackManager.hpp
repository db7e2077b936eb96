#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::rewards {

/// The reward after a long absence. Asked for its server record, it writes into the server dictionary.
class IWelcomeBackManager : public virtual persistence::ISavableManager,
                            public virtual persistence::IServerSavableManager,
                            public virtual game::IEarlyInitializeManager,
                            public virtual game::IInitializeManager {
public:
    virtual bool HasPendingReward() const = 0;
    /// Absent when nothing is pending, or the pending gift is not configured.
    virtual std::optional<std::vector<persistence::RewardItem>> PendingRewardItems() const = 0;
    /// Grants the pending gift and clears it.
    virtual void CollectReward() = 0;
};

}  // namespace hv::rewards
