/*
 * Builds the list of power-ups that a level begins with and hands it to the board through the
 * bridge. The task first spends the selected limited boosters, then appends the ones that cost
 * nothing, so both steps fill the same list. Only when that list is passed on does it run the save
 * task, clear the selection and mark itself completed.
 */
#include "level/host/AddBoostersToSpawnTask.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/save/SaveModelsPerformer.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::level {

using economy::GeneralItemId;
using engine::PowerUp;

// The regular and the infinity form of a booster give the same power-up. One call adds at most one
// entry, so a caller wanting several must repeat it.
void AddBoostersToSpawnTask::AddBooster(GeneralItemId boosterId, std::vector<PowerUp>& powerUps) {
    switch (boosterId) {
        case GeneralItemId::LineBooster:
        case GeneralItemId::InfinityLineBooster: return powerUps.push_back(PowerUp::LinePowerUp);
        case GeneralItemId::BombBooster:
        case GeneralItemId::InfinityBombBooster: return powerUps.push_back(PowerUp::RadialBomb);
        case GeneralItemId::ColorBombBooster:
        case GeneralItemId::InfinityColorBombBooster: return powerUps.push_back(PowerUp::ColorCompass);
        default: return;
    }
}

void AddBoostersToSpawnTask::Execute() {
    std::vector<PowerUp> powerUps;
    SpendSelected(powerUps);
    AddFree(powerUps);
    _injector.Require<IZirur2Bridge>().SetBonusPowerUps(powerUps);
    // The save runs at once, so the spent boosters are stored before the task completes. An empty
    // list means that nothing was spent or added, and the save is skipped.
    if (!powerUps.empty() && _saveProgressAvailable)
        _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(
            std::make_shared<persistence::SaveModelsTask>(_injector));
    // Must follow SpendSelected, which reads the selection that this clears.
    _injector.Require<economy::IInventoryManager>().DeselectAllBoosters();
    SetCompleted();
}

void AddBoostersToSpawnTask::SpendSelected(std::vector<PowerUp>& powerUps) {
    auto& inventory = _injector.Require<economy::IInventoryManager>();
    for (const auto& [item, isSelected] : OrderedMap(inventory.SelectedBooster())) {
        const economy::BoosterModel* booster = inventory.Inventory().Find(item);
        // TrySpendBooster stands last so that nothing is spent for an item that an earlier test
        // rejects. Unlimited boosters are left to AddFree; taking them here too would add them
        // twice.
        if (!isSelected || !booster || booster->IsUnlimited() || !inventory.TrySpendBooster(item, 1)) continue;
        AddBooster(item, powerUps);
        _injector.Require<services::IZirur2AnalyticsManager>().AddUsedPowerUps(item);
    }
}

void AddBoostersToSpawnTask::AddFree(std::vector<PowerUp>& powerUps) {
    auto& crownRush = _injector.Require<events::ICrownRushManager>();
    // A hill climb game gets no crown rush boosters, though the unlimited ones below are still
    // added.
    if (!_injector.Require<events::IHillClimbManager>().IsHillClimbGame() && crownRush.IsPresented()) {
        for (const persistence::RewardItem& reward : crownRush.BoostersToSpawn()) {
            // A reward of two bomb boosters adds two RadialBomb entries; a quantity of zero adds
            // none.
            for (int i = 0; i < reward.Quantity; ++i) AddBooster(reward.Id, powerUps);
        }
    }
    for (const auto& [item, booster] : _injector.Require<economy::IInventoryManager>().Inventory()) {
        // Whether the player has selected an unlimited booster plays no part here.
        if (booster.IsUnlimited()) AddBooster(booster.Type, powerUps);
    }
}

}  // namespace hv::level
