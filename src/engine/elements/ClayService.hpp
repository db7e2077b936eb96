#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class ClayService : public BaseService {
public:
    /// Breaks a tile whatever its layers.
    void ForceDestroy(GameEntity* clay);
};

}  // namespace hv::engine
