#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The royal rush event.
class IRoyalRushManager : public virtual persistence::ISavableManager {};

}  // namespace hv::events
