#pragma once

#include <optional>
#include <unordered_map>
#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

/// Remembers the layer count that each layered element last showed, so that its systems can animate the difference.
class OldGradationService : public BaseService {
public:
    void Cleanup() override;

    /// Remembers the present count, unless one is remembered already.
    void AddNewGradationItem(const GameEntity* entity);
    /// Only for an entity that is remembered.
    void ResetGradation(const GameEntity* entity, int gradation);
    /// Nothing, and a line in the engine's log, for an entity that is not remembered.
    std::optional<int> GetOldGradation(const GameEntity* entity) const;
    void DeleteEntity(const GameEntity* entity);

private:
    std::unordered_map<const GameEntity*, int> _gradations;
};

}  // namespace hv::engine
