/*
 * Defines the pair of item and quantity that reward lists are made of.
 */
#pragma once

#include <string>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "platform/records/Fields.hpp"

namespace hv::persistence {

/// One line of a reward.
struct RewardItem {
    economy::GeneralItemId Id = economy::GeneralItemId::None;
    int Quantity = 0;

    std::string ToString() const;
    // Compares memberwise, so two lines are equal only if both id and quantity match.
    bool operator==(const RewardItem&) const = default;
};
HV_RECORD(RewardItem, (), (Id, Quantity))

}  // namespace hv::persistence
