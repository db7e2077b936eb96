#pragma once

#include "contracts/rewards/IRewardsChestActions.hpp"

namespace hv::rewards {

/// No chest can be opened: the step fails, and a chain that would count the chest as opened stops before that.
class InactiveRewardsChestActions final : public IRewardsChestActions {
public:
    ActionPtr OpenRewardsChest(ChestType, std::vector<persistence::RewardItem>, bool,
                               economy::ProductMovementDTO) override {
        return std::make_shared<Refused>();
    }

private:
    class Refused final : public ActionBase {
        bool Do() override {
            Complete(false);
            return false;
        }
    };
};

}  // namespace hv::rewards
