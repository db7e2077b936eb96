#pragma once

#include "contracts/ui/SequenceWindowData.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::rewards {

/// FIRST_ATTEMPT opened by the pop-up chain: Claim hands the won chest back to it.
struct FirstAttemptData : ui::SequenceWindowData {
    explicit FirstAttemptData(Callback claimClick, std::shared_ptr<ui::SequenceData> sequence = {})
        : SequenceWindowData(std::move(sequence)), ClaimCLick(std::move(claimClick)) {}

    Callback ClaimCLick;
};

}  // namespace hv::rewards
