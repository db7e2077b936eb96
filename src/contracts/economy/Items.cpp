/*
 * Sorts items into booster groups by membership in the header's fixed lists, and turns a timed
 * item into the single one it stands for.
 */
#include "contracts/economy/Items.hpp"

#include <algorithm>
#include <stdexcept>

namespace hv::economy {

using enum GeneralItemId;

bool IsPreLevelBooster(GeneralItemId item) { return std::ranges::count(PreLevelBoosters, item) > 0; }
bool IsInLevelBooster(GeneralItemId item) { return std::ranges::count(InLevelBoosters, item) > 0; }
bool IsTimedBooster(GeneralItemId item) {
    return item == InfinityLineBooster || item == InfinityBombBooster || item == InfinityColorBombBooster;
}

// Also accepts InfinityLives, for which IsTimedBooster is false, so that check does not cover
// every valid input.
GeneralItemId ItemIdConverter::ToSingleItemId(GeneralItemId id) {
    switch (id) {
        case InfinityLives: return SingleLife;
        case InfinityLineBooster: return LineBooster;
        case InfinityBombBooster: return BombBooster;
        case InfinityColorBombBooster: return ColorBombBooster;
        // An id that is already single, such as LineBooster, throws too.
        default: throw std::invalid_argument("Type " + EnumName(id) + " is not supported!");
    }
}

}  // namespace hv::economy
