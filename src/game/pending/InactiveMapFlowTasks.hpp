#pragma once

#include "contracts/game/IMapFlowTasks.hpp"

namespace hv::game {

/// No level result is applied and no pop-up comes up: each task ends in its first pass.
class InactiveMapFlowTasks final : public IMapFlowTasks, public Tracked {
public:
    TaskPtr HandleLastLevelResult() override { return Done(); }
    TaskPtr GenericPopUps() override { return Done(); }
    TaskPtr LaunchPopUps() override { return Done(); }
    TaskPtr RegularPopUps() override { return Done(); }

private:
    TaskPtr Done() {
        return std::make_shared<ActionTask>(TaskAction(this, [] {}));
    }
};

}  // namespace hv::game
