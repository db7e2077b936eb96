#pragma once

#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::map {

/// The fly-to-HUD animations of rewards, as tasks for others to run.
class IRewardFlightTasks : public virtual Injectable {
public:
    /// Flies the coins and boosters that the inventory holds and the HUD does not show yet, and syncs the HUD at the
    /// end, also when it is aborted.
    virtual TaskPtr AnimateAchieveDeSyncReward() = 0;
};

}  // namespace hv::map
