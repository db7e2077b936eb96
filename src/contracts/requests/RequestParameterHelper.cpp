/*
 * Builds the inventory and time groups for requests from the managers' state at the moment of the
 * call, keeping no copy between calls.
 */
#include "contracts/requests/RequestParameterHelper.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::persistence {

InventoryDTO RequestParameterHelper::GetInventory() const {
    InventoryDTO inventory{.Coins = _inventoryManager->Coins(), .Stars = _inventoryManager->Stars()};
    // Only the star chest manager may be unbound; the chest's stars then keep their default.
    if (_starChestManager) inventory.StarChestStars = _starChestManager->TotalStars();
    for (const auto& [type, booster] : _inventoryManager->Inventory()) inventory.Boosters.push_back(booster.GetDTO());
    return inventory;
}

TimeGroupDTO RequestParameterHelper::GetTimeGroup() const {
    const auto wholeSeconds = [](TimeSpan span) { return static_cast<int>(span / DateOptions::Second); };
    const ConfigJson& config = _localDataManager->Config();

    TimeGroupDTO group{.UnlimLivesEndTime = wholeSeconds(_livesManager->UnlimitedLivesTimeLeft())};
    // This is the time until all lives are back, not just the next one: with 2 of 5 lives, 10
    // minutes to the next and 30 per life, it is 10 + 2 * 30 = 70 minutes, sent as 4200. With full
    // lives the field keeps its default.
    if (const int missing = config.maxLives - _livesManager->LivesCount(); missing > 0) {
        const TimeSpan untilNext = _livesManager->NewLifeReceiveTime() - TimeHelper::UtcNow();
        group.LastLifeRegenerationEndTime = wholeSeconds(untilNext + (missing - 1) * config.singleLifeTimeRegeneration);
    }
    return group;
}

// Called for its side effect; the returned record is dropped.
void RequestParameterHelper::GetWelcomeBack() const { ServerSavableHelper::GetSaveDTO(_welcomeBackManager.Get()); }

}  // namespace hv::persistence
