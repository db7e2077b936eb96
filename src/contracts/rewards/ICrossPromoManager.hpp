#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The icons that promote the maker's other games.
class ICrossPromoManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {};

}  // namespace hv::rewards
