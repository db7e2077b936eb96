#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::services {

/// The player's connection to the social network.
class ISocialManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {
public:
    virtual bool IsConnected() const = 0;
    /// The player's id on each connected network, by the network's key.
    virtual const std::map<std::string, int64_t>& Social() const = 0;
};

}  // namespace hv::services
