#pragma once

#include <vector>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// Decides when advertising is shown. Its server record is a std::vector of AdDTO.
class IAdsManager : public virtual persistence::ISavableManager,
                    public virtual persistence::IServerSavableManager,
                    public virtual game::IEarlyInitializeManager,
                    public virtual game::IInitializeManager {};

}  // namespace hv::economy
