#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::map {

/// Brings a save written by an older version of the game up to date, once.
class IMigrationManager : public virtual game::IInitializeManager, public virtual persistence::ISavableManager {};

}  // namespace hv::map
