#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class GameEntity;

/// The boosters of the running level.
class AbilityService : public BaseService {
public:
    /// A booster is playing.
    bool IsActive() const;
    /// A booster waits for its tap.
    bool IsSelected() const;
    /// Whether the selected booster took the tap on this element.
    bool TryPlayAbility(GameEntity* selected);
};

}  // namespace hv::engine
