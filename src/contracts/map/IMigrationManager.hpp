#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::map {

/// Brings a save written by an older version of the game up to date, once.
class IMigrationManager : public virtual game::IInitializeManager, public virtual persistence::ISavableManager {};

}  // namespace hv::map
