#pragma once

#include "contracts/persistence/requests/AbstractServerRequestTask.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"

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

/// Tells the server that the current reward was collected. Its caller learns the outcome from `Complete`.
class CollectPersonalRewardTask final
    : public persistence::AbstractServerRequestTask<persistence::PersonalRewardClaimDTO, persistence::ResponseDTOBase> {
public:
    using AbstractServerRequestTask::AbstractServerRequestTask;

private:
    RequestContent Content() override;
};

}  // namespace hv::rewards
