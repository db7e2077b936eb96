#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::services {

/// The game's side of the account service.
class ICorvellaIDManager : public virtual persistence::ISavableManager,
                           public virtual game::IEarlyInitializeManager,
                           public virtual game::IInitializeManager {};

}  // namespace hv::services
