#pragma once

#include <vector>

#include "contracts/economy/Items.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::economy {

/// Gives the running level what an extra-moves offer holds: moves, power-ups on the board, boosters in the bag.
class ExtraMovesRewardSpawnTask final : public AsyncTaskBase {
public:
    ExtraMovesRewardSpawnTask(IInjector& injector, std::vector<ExtraMovesReward> rewards)
        : _injector(injector), _rewards(std::move(rewards)) {}

private:
    void Execute() override;

    IInjector& _injector;
    const std::vector<ExtraMovesReward> _rewards;
};

}  // namespace hv::economy
