/*
 * Reports single changes to the server: a won level, a change of lives, a store purchase and an
 * opened star chest. Each task reads the managers when its request is built and joins in what was
 * fixed when the task was made, such as the stars to add or the chest's rewards. The level report
 * is the one that can complete without sending anything.
 */
#include "contracts/requests/ReportRequestTasks.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/requests/RequestParameterHelper.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::persistence {

ReportLevelCompletedServerTask::ReportLevelCompletedServerTask(IInjector& injector)
    : AbstractServerRequestTask(injector) {
    // The sum is taken when the task is made, so levels that become synced before the request is
    // built still count. Two unsynced levels with 2 and 1 stars to add give 3.
    for (const map::MapPointProgress& point : Require<map::IMapProgressManager>().GetNotSyncedLevels())
        _starsToAdd += point.StarsToAdd;
}

// The result is the episode's OpenOrder, not its Id. The first episode that holds the level
// decides: if its description is missing, the search stops there instead of trying later ones.
std::optional<int> ReportLevelCompletedServerTask::EpisodeOf(int levelIndex) const {
    for (const map::MapEpisodeProgress& episode : Require<map::IMapProgressManager>().Episodes()) {
        if (std::ranges::count(episode.Points, levelIndex, &map::MapPointProgress::LevelIndex) == 0) continue;
        if (const auto meta = Require<map::IMapMetaManager>().GetEpisodeById(episode.Id)) return meta->OpenOrder;
        return std::nullopt;
    }
    return std::nullopt;
}

void ReportLevelCompletedServerTask::Execute() {
    const auto& result = Require<level::ILastLevelResultManager>();
    _episode = EpisodeOf(result.Level());
    // Content calls value() on _episode, so the base Execute must not be reached without a number.
    if (_episode) return AbstractServerRequestTask::Execute();
    // The server files a level by its city's number; the whole upload carries this one once its city is described.
    DebugLogger::LogWarning(fmt::format("The level {} is not reported, since its episode has no loaded description; "
                                        "the whole progress carries it once it can be numbered",
                                        result.Level()),
                            LogTags::Requests);
    SetCompleted();
}

auto ReportLevelCompletedServerTask::Content() -> RequestContent {
    const auto& result = Require<level::ILastLevelResultManager>();
    // Coins is the current total, while Stars is only the sum still to be added; GetInventory of
    // RequestParameterHelper fills Stars from the inventory manager instead.
    InventoryDTO inventory{.Coins = Require<economy::IInventoryManager>().Coins(), .Stars = _starsToAdd};
    if (const auto* chest = _injector.Get<rewards::IStarChestManager>()) {
        // The chest's stars are kept between 0 and what it needs: 18 held plus 3 from the last
        // result, with 20 needed, sends 20. Without a chest manager the field keeps its default.
        inventory.StarChestStars = std::max(0, std::min(chest->TotalStars() + result.StarsToAdd(), chest->NeedStars()));
    }
    const CompletedLevelDTO level{.EpisodeID = _episode.value(),
                                  .LevelNumber = result.Level(),
                                  .BestScore = result.Score(),
                                  .StarsCount = result.Stars(),
                                  .Attempts = result.Attempts(),
                                  .FirstCompletionAttempts = result.FirstCompletionAttempts()};
    return {
        .URI = ServerConstants::COMPLETE_LEVEL, .requestDTO = {{Ids(), inventory}, {level}}, .isProgressRequest = true};
}

auto LivesChangedRequestTask::Content() -> RequestContent {
    // The lives change is sent as regeneration time with the sign turned: at 1800 seconds per
    // life, a change of -2 sends 3600 and a change of 1 sends -1800.
    const int secondsPerLife =
        static_cast<int>(TotalSeconds(Require<ILocalDataManager>().Config().singleLifeTimeRegeneration));
    return {.URI = ServerConstants::LIFES_CHANGED,
            .requestDTO = {Ids(), -_change * secondsPerLife},
            .isProgressRequest = true};
}

auto RealPurchaseRequestTask::Content() -> RequestContent {
    const auto& helper = Require<RequestParameterHelper>();
    return {.URI = ServerConstants::REAL_PURCHASE_101,
            .requestDTO = {{Ids(), helper.GetInventory()}, helper.GetTimeGroup()},
            .isProgressRequest = true};
}

auto ReportStarChestOpenRequestTask::Content() -> RequestContent {
    InventoryDTO inventory = Require<RequestParameterHelper>().GetInventory();
    // The booster totals make way for the chest's contents alone. Coins are left out of that list,
    // as the inventory has its own field for their total.
    inventory.Boosters.clear();
    for (const RewardItem& item : _rewardItems) {
        if (item.Id != economy::GeneralItemId::Coin)
            inventory.Boosters.push_back({.Type = item.Id, .Count = item.Quantity});
    }
    OpenStarChestRequest request{{Ids(), inventory}};
    request.RequestId = _requestId;
    return {.URI = ServerConstants::OPEN_STAR_CHEST, .requestDTO = std::move(request), .isProgressRequest = true};
}

}  // namespace hv::persistence
