#pragma once

#include "contracts/economy/GeneralItemId.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::economy {

/// Leads the player through the windows in which a booster is bought, and back to a root window.
class IBuyBoosterRouter : public virtual Injectable {
public:
    virtual bool IsRunning() const = 0;
    virtual void SetRootWindow(ui::WindowId id) = 0;
    virtual void Navigate() = 0;

    GeneralItemId BoosterToBuy = GeneralItemId::None;
    /// The booster is selected as soon as it is bought.
    bool IsUse = false;
    bool IsHideBankOnRewardDispatch = false;
};

}  // namespace hv::economy
