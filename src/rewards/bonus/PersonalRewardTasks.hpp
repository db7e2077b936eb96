#pragma once

#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/requests/AbstractServerRequestTask.hpp"

namespace hv::rewards {

/// Asks the server which personal rewards wait for the player, and hands the answer to the system reward manager.
class CheckPersonalRewardTask final
    : public persistence::AbstractServerRequestTask<persistence::PersonalRewardCheckDTO,
                                                    persistence::CheckPersonalRewardResponse> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
    void OnSuccessCallback(const persistence::CheckPersonalRewardResponse& response) override;
};

/// Tells the server that a reward was collected, under the request id that the outbox keeps it by. Its caller
/// learns the outcome from `Complete`.
class CollectPersonalRewardTask final
    : public persistence::AbstractServerRequestTask<persistence::PersonalRewardClaimDTO, persistence::ResponseDTOBase> {
public:
    CollectPersonalRewardTask(IInjector& injector, std::string rewardId, std::string requestId)
        : AbstractServerRequestTask(injector), _rewardId(std::move(rewardId)), _requestId(std::move(requestId)) {}

private:
    RequestContent Content() override;

    std::string _rewardId;
    std::string _requestId;
};

}  // namespace hv::rewards
