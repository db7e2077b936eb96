#pragma once

#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::economy {

/// Knows whether the player has bought the removal of advertising.
class IAdsFreeManager : public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsEnableAdsFree() const = 0;
};

}  // namespace hv::economy
