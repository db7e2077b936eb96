#pragma once

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "engine/model/BoardEnums.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv {
class IInjector;
}

namespace hv::level {

/// Turns the boosters that the player takes into a level into the power-ups that the board will place: those selected,
/// which are spent, those of the crown rush, and the unlimited ones.
class AddBoostersToSpawnTask final : public AsyncTaskBase {
public:
    AddBoostersToSpawnTask(IInjector& injector, bool saveProgressAvailable)
        : _injector(injector), _saveProgressAvailable(saveProgressAvailable) {}

    /// Adds nothing for an item that is no pre-level booster.
    static void AddBooster(economy::GeneralItemId boosterId, std::vector<engine::PowerUp>& powerUps);

private:
    void Execute() override;
    void SpendSelected(std::vector<engine::PowerUp>& powerUps);
    void AddFree(std::vector<engine::PowerUp>& powerUps);

    IInjector& _injector;
    bool _saveProgressAvailable;
};

}  // namespace hv::level
