/*
 * Wraps a list of bank products together with the time of the call.
 */
#include "contracts/economy/ShopConfigs.hpp"

#include <fmt/format.h>
#include "platform/core/Time.hpp"

namespace hv::persistence {

BankProductConfig BankProductConfig::Of(std::vector<economy::BankProductItemDTO> products) {
    const DateTime::Parts now = Clock::LocalNow().Split();
    // Day first, two-digit year: 5 March 2024 at 07:08:09 becomes "05/03/24 07:08:09".
    return {fmt::format("{:02}/{:02}/{:02} {:02}:{:02}:{:02}", now.day, now.month, now.year % 100, now.hour, now.minute,
                        now.second),
            std::move(products)};
}

}  // namespace hv::persistence
