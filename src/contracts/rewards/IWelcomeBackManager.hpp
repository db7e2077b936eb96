#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The reward after a long absence. Asked for its server record, it writes into the server dictionary.
class IWelcomeBackManager : public virtual persistence::ISavableManager,
                            public virtual persistence::IServerSavableManager,
                            public virtual game::IEarlyInitializeManager,
                            public virtual game::IInitializeManager {
public:
    virtual bool HasPendingReward() const = 0;
};

}  // namespace hv::rewards
