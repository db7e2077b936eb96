#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// The chains of starter and promo packs. Its save record, a PromoPackDTO, also goes to the server.
class IPromoPackManager : public virtual persistence::ISavableManager {};

}  // namespace hv::economy
