#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::system {

/// The reward for installing a required update; what the completed-update window grants.
class IForceUpdateManager : public virtual Injectable {
public:
    /// The update was installed and its reward is still due.
    virtual bool IsPendingRewards() const = 0;
    /// Adds the reward to the inventory and clears the stored flags.
    virtual void CollectReward() = 0;
};

}  // namespace hv::system
