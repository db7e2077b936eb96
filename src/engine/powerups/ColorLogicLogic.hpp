#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class IvyService;

/// Which elements a compass reaches, and what it does to them.
class ColorLogicLogic final : public BaseService {
public:
    bool IsCompassTarget(const GameEntity& compass, const GameEntity& target) const;
    /// Does nothing to what is no target.
    void DestroyOrReplaceGradation(const GameEntity& compass, GameEntity& target) const;

private:
    Inject<IvyService> _ivy{this};
};

}  // namespace hv::engine
