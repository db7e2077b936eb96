#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::game {

/// The player's settings.
class ISettings : public virtual persistence::ISavableManager, public virtual IInitializeManager {};

}  // namespace hv::game
