#pragma once

#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::economy {

/// Knows whether the player has bought the removal of advertising. The flag lives in the server dictionary.
class IAdsFreeManager : public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsEnableAdsFree() const = 0;
    virtual void SetEnableAdsFree(bool enabled) = 0;
    virtual void UpdateIcon() = 0;
};

}  // namespace hv::economy
