/*
 * Hands out a list of rewards in one pass: moves go to the level at once, in-level boosters go to
 * the inventory, and power-ups are collected and passed on together after the loop. The save is
 * queued after the last grant.
 */
#include "economy/ExtraMovesRewardSpawnTask.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/save/SaveModelsPerformer.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::economy {
namespace {

engine::PowerUp PowerUpOf(GeneralItemId item) {
    // A timed booster maps to the same power-up as its single form.
    switch (IsTimedBooster(item) ? ItemIdConverter::ToSingleItemId(item) : item) {
        case GeneralItemId::LineBooster: return engine::PowerUp::LinePowerUp;
        case GeneralItemId::BombBooster: return engine::PowerUp::RadialBomb;
        case GeneralItemId::ColorBombBooster: return engine::PowerUp::ColorCompass;
        default: return engine::PowerUp::None;
    }
}

}  // namespace

void ExtraMovesRewardSpawnTask::Execute() {
    auto& bridge = _injector.Require<level::IZirur2Bridge>();
    std::vector<engine::PowerUp> powerUps;
    for (const auto& [item, count] : _rewards) {
        if (item == GeneralItemId::ExtraMoves) {
            bridge.AddMove(count);
        } else if (IsInLevelBooster(item)) {
            // Without sync, the gain stays marked as not yet shown.
            _injector.Require<IInventoryManager>().Add(item, count, false);
        } else if (PowerUpOf(item) != engine::PowerUp::None && count > 0) {
            // insert takes an unsigned count, so a negative one must not get here.
            powerUps.insert(powerUps.end(), count, PowerUpOf(item));
        }
    }
    bridge.SetBonusPowerUps(powerUps);
    _injector.Require<IManageableTaskScheduler>().QueueTask(std::make_shared<persistence::SaveModelsTask>(_injector));
    SetCompleted();
}

}  // namespace hv::economy
