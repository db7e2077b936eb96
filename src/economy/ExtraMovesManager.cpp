/*
 * Decides what each extra moves purchase gives and costs. _buyNumber counts the purchases and
 * picks the config step; Apply queues the rewards and raises it, and Reset sets it back to 0.
 */
#include "economy/ExtraMovesManager.hpp"

#include <algorithm>

#include "contracts/game/IIconService.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "economy/ExtraMovesRewardSpawnTask.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::economy {

void ExtraMovesManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<ExtraMovesConfig>("ExtraMovesConfig").value_or(ExtraMovesConfig());
    _rewards.clear();
    OnEarlyInitEvent.Invoke(*this);
}

const ExtraMovesItem& ExtraMovesManager::Step() const {
    // Used when the config has no steps: 5 moves for 100 coins, at every purchase.
    static const ExtraMovesItem fallback{.Rewards = {{GeneralItemId::ExtraMoves, 5}}, .Coins = 100};
    if (_config.Items.empty()) return fallback;
    // Purchases beyond the list repeat the last step: with 3 steps, a _buyNumber of 5 gives index
    // 2.
    return _config.Items[std::min<size_t>(_buyNumber, _config.Items.size() - 1)];
}

std::string ExtraMovesManager::PurchaseId() const {
    return EnumName(GeneralItemId::ExtraMoves) + "_" + std::to_string(_buyNumber);
}

std::vector<ExtraMovesReward> ExtraMovesManager::ItemsWithoutBoosters() const {
    std::vector<ExtraMovesReward> items = Items();
    std::erase_if(items, [](const ExtraMovesReward& item) { return IsPreLevelBooster(item.Id); });
    return items;
}

void ExtraMovesManager::UpdateRewardsData() {
    _rewards.clear();
    _extraMovesReward = {};
    for (const ExtraMovesReward& reward : Step().Rewards) {
        if (reward.Id == GeneralItemId::ExtraMoves) {
            // Kept apart from the icon rows; if a step lists moves twice, the last entry stays.
            _extraMovesReward = reward;
        } else {
            _rewards.push_back({_icons->GetGeneralItemIconOutline(reward.Id), "x" + std::to_string(reward.Count)});
        }
    }
}

shell::AsyncSpritePtr ExtraMovesManager::GetExtraMoveRewardSprite() { return _icons->GetExtraMoveIcon(AddCount()); }

void ExtraMovesManager::Apply() {
    // Queued with the current items, before the number moves on to the next step.
    _taskScheduler->QueueTask(std::make_shared<ExtraMovesRewardSpawnTask>(*_injector, Items()));
    ++_buyNumber;
}

// The loaded config stays, so purchases start again from its first step.
void ExtraMovesManager::Reset() {
    _extraMovesReward = {};
    _buyNumber = 0;
    _rewards.clear();
}

}  // namespace hv::economy
