#pragma once

#include <vector>

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The Hill Climb event. It gives one HillClimbProgressDTO and is given a std::vector of them.
class IHillClimbManager : public virtual persistence::ISavableManager,
                          public virtual persistence::IServerSavableManager {};

}  // namespace hv::events
