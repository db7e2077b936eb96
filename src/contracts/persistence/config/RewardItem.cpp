/*
 * Formats a reward line as text: Coin with a quantity of 50 gives "Coin - 50".
 */
#include "contracts/persistence/config/RewardItem.hpp"

#include <fmt/format.h>

namespace hv::persistence {

std::string RewardItem::ToString() const { return fmt::format("{0} - {1}", EnumName(Id), Quantity); }

}  // namespace hv::persistence
