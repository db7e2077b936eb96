/*
 * Builds the bodies of the two personal-reward requests, both starting from Ids(), and passes the
 * answer to the check on to the reward manager.
 */
#include "rewards/bonus/PersonalRewardTasks.hpp"

#include "contracts/rewards/ISystemRewardManager.hpp"

namespace hv::rewards {

using persistence::ServerConstants::CHECK_REWARD;
using persistence::ServerConstants::CLAIM_REWARD;

auto CheckPersonalRewardTask::Content() -> RequestContent { return {.URI = CHECK_REWARD, .requestDTO = {Ids()}}; }

void CheckPersonalRewardTask::OnSuccessCallback(const persistence::CheckPersonalRewardResponse& response) {
    // The pointer is only lent for this call; ProcessResponse copies the fields it keeps.
    Require<ISystemRewardManager>().ProcessResponse(&response);
}

auto CollectPersonalRewardTask::Content() -> RequestContent {
    persistence::PersonalRewardClaimDTO claim{Ids()};
    claim.RequestId = _requestId;
    claim.RewardID = _rewardId;
    return {.URI = CLAIM_REWARD, .requestDTO = claim};
}

}  // namespace hv::rewards
