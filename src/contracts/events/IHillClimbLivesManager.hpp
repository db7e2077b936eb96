#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The separate lives of the Hill Climb event.
class IHillClimbLivesManager : public virtual persistence::ISavableManager {};

}  // namespace hv::events
