#pragma once

#include <cmath>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::services {

/// What the player has paid. It gives a GeneralGroupDTO and is given the whole GetAllProgressResponseDTO.
class IBankAnalyticsManager : public virtual persistence::ISavableManager,
                              public virtual persistence::IServerSavableManager,
                              public virtual game::IEarlyInitializeManager {
public:
    virtual bool IsPayer() const = 0;
    virtual int PurchaseSequenceNumber() const = 0;
    virtual float MaxPurchasePrice() const = 0;
    virtual DateTime LastPurchaseDate() const = 0;

    /// As the server dictionary holds it.
    int MaxPurchasePriceInCents() const { return static_cast<int>(std::lround(MaxPurchasePrice() * 100.0)); }
};

}  // namespace hv::services
