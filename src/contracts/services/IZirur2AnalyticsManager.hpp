#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::services {

/// The counters of the level being played.
class IZirur2AnalyticsManager : public virtual persistence::ISavableManager {};

}  // namespace hv::services
