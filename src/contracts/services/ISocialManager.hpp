#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::services {

/// The player's connection to the social network.
class ISocialManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {
public:
    virtual bool IsConnected() const = 0;
    /// Empty when the player is not connected to that network.
    virtual std::string GetSocialId(const std::string& social) const = 0;
    /// Connects without asking when an id is stored.
    virtual void AutoConnect() = 0;
    virtual void Disconnect() = 0;

    /// The player's id on each connected network, by the network's key.
    const std::map<std::string, int64_t>& Social() const { return _social; }
    OneListener<> OnUserLoad;

protected:
    std::map<std::string, int64_t> _social;
};

}  // namespace hv::services
