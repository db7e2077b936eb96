#pragma once

#include <vector>
#include "engine/base/BaseService.hpp"
#include "platform/core/Math.hpp"

namespace hv::engine {

class EmptyCellService : public BaseService {
public:
    /// The visible cells that no entity holds, column by column.
    std::vector<Vec2i> GetEmptyPositions() const;
};

}  // namespace hv::engine
