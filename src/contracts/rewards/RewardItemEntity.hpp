#pragma once

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"

namespace hv::rewards {

/// A reward as a row of a window shows it.
struct RewardItemEntity : persistence::RewardItem {
    shell::AsyncSpritePtr Icon;
};

}  // namespace hv::rewards
