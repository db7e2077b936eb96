#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::economy {

/// Shows the icons of items just granted and ends once the overlay says that they were dispatched.
class CommonAchieveRewardOverlayRouter final : public ICommonAchieveRewardOverlayRouter,
                                               public IAchieveRewardOverlayRouter {
public:
    void Navigate() override;
    void OnRewardDispatched() override;

protected:
    void RaiseOnDone(bool result) override;
};

}  // namespace hv::economy
