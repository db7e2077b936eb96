#pragma once

#include <cstdint>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::economy {

/// The multi-offer. It gives a MultiOffersDTO; given any other record, it reads the server dictionary.
class IKestruneMultiOfferManager : public virtual persistence::ISavableManager,
                                   public virtual persistence::IServerSavableManager,
                                   public virtual game::IEarlyInitializeManager,
                                   public virtual game::IInitializeManager,
                                   public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsFreeAvailable() const = 0;
    /// The pack on offer.
    virtual int PackId() const = 0;
    virtual int64_t ExpireTimeStamp() const = 0;
    /// In per cent.
    virtual int MaxDiscount() const = 0;
    virtual void RequestActivity() = 0;
    virtual void ReportGameLose() = 0;

    OneListener<> OnPackBought;
};

}  // namespace hv::economy
