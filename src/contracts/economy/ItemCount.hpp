#pragma once

#include <string>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/util/Helper.hpp"

namespace hv::economy {

/// The count of a reward as it is shown: hours for what is unlimited for a time, and "x1" for a count below 1.
inline std::string ItemCountToString(GeneralItemId item, int count) {
    using enum GeneralItemId;
    const bool isTimed = item == InfinityLives || item == InfinityLineBooster || item == InfinityBombBooster ||
                         item == InfinityColorBombBooster;
    if (isTimed) return Helper::SecondToHours(count);
    return count < 1 ? "x1" : std::to_string(count);
}

}  // namespace hv::economy
