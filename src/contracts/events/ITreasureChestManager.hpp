#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The weekly event with three chests on the map. Its server record is a TreasureChestDTO.
class ITreasureChestManager : public virtual persistence::IServerSavableManager {
public:
    virtual int ReceivedChests() const = 0;
};

}  // namespace hv::events
