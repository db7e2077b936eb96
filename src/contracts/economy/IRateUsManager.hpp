#pragma once

#include "contracts/shell/Initialization.hpp"

namespace hv::economy {

/// Decides when the player is asked to rate the game.
class IRateUsManager : public virtual game::IInitializeManager {
public:
    virtual void CheckRateUsWindow() = 0;
    virtual void SaveRateUsOpenTime() = 0;
    virtual void SaveRateUsLike() = 0;
    virtual void SaveRateUsDizlike() = 0;
};

}  // namespace hv::economy
