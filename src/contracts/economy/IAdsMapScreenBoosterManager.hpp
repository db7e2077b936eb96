#pragma once

#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::economy {

/// Owns the map's icon that offers boosters for a video.
class IAdsMapScreenBoosterManager : public virtual ui::IHUDIconPresentedManager {
public:
    virtual void UpdateIcon() = 0;
};

}  // namespace hv::economy
