#pragma once

#include <optional>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::persistence {

/// Reports the level that was just won.
class ReportLevelCompletedServerTask final
    : public AbstractServerRequestTask<CompleteLevelRequestDTO, CompleteLevelResponseDTO> {
public:
    explicit ReportLevelCompletedServerTask(IInjector& injector);

private:
    /// A level whose episode has no loaded description is not sent: the task says so in the log and completes, and
    /// the whole upload, which is held back in the same way, carries the level once it can be numbered.
    void Execute() override;
    RequestContent Content() override;

    /// The server's number of the episode that holds the level; nothing when no opened episode with a loaded
    /// description holds it.
    std::optional<int> EpisodeOf(int levelIndex) const;

    int _starsToAdd = 0;
    std::optional<int> _episode;
};

class LivesChangedRequestTask final : public AbstractServerRequestTask<LivesChangedRequest, LivesChangedResponse> {
public:
    /// `change` is negative for lost lives.
    LivesChangedRequestTask(IInjector& injector, int change) : AbstractServerRequestTask(injector), _change(change) {}

private:
    RequestContent Content() override;

    const int _change;
};

/// Reports what the player owns after a purchase in the store.
class RealPurchaseRequestTask final : public AbstractServerRequestTask<RealPurchaseRequest, RealPurchaseResponce> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
};

/// Reports the boosters out of a star chest, with the totals of coins and stars, under the request id that the outbox
/// keeps it by, if any.
class ReportStarChestOpenRequestTask final
    : public AbstractServerRequestTask<OpenStarChestRequest, OpenStarChestResponse> {
public:
    ReportStarChestOpenRequestTask(IInjector& injector, std::vector<RewardItem> rewardItems,
                                   std::optional<std::string> requestId = {})
        : AbstractServerRequestTask(injector), _rewardItems(std::move(rewardItems)), _requestId(std::move(requestId)) {}

private:
    RequestContent Content() override;

    const std::vector<RewardItem> _rewardItems;
    const std::optional<std::string> _requestId;
};

}  // namespace hv::persistence
