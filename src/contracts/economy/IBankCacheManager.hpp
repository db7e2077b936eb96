#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// Remembers the store's prices.
class IBankCacheManager : public virtual persistence::ISavableManager {};

}  // namespace hv::economy
