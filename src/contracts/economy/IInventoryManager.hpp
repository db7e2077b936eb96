#pragma once

#include "contracts/economy/BoosterModel.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// What the player owns.
class IInventoryManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {
public:
    virtual int Coins() const = 0;
    virtual int Stars() const = 0;
    virtual const OrderedMap<GeneralItemId, BoosterModel>& Inventory() const = 0;
    /// Boosters that the record lacks stay as they are.
    virtual void ApplyServerSaveDTO(const persistence::InventoryDTO& inventory) = 0;
};

}  // namespace hv::economy
