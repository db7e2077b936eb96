#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// The multi-offer. It gives a MultiOffersDTO; given any other record, it reads the server dictionary.
class IKestruneMultiOfferManager : public virtual persistence::ISavableManager,
                                   public virtual persistence::IServerSavableManager,
                                   public virtual game::IEarlyInitializeManager,
                                   public virtual game::IInitializeManager {};

}  // namespace hv::economy
