/*
 * Reads an event's seconds left through ManagerHelper and formats them as countdown text.
 */
#include "events/leaderboard/Countdown.hpp"

#include <algorithm>

#include "contracts/events/ManagerHelper.hpp"
#include "framework/time/Countdown.hpp"

namespace hv::events {
int64_t SecondsLeft(const IEventManager& manager) { return ManagerHelper::ExpireTime(manager); }

std::string CountdownText(const IEventManager& manager) { return CountdownText(SecondsLeft(manager)); }

std::string CountdownText(int64_t secondsLeft) {
    // An event 5 seconds past its end, at -5, is formatted as 0.
    return FormatCountdown(static_cast<double>(std::max<int64_t>(0, secondsLeft)));
}

}  // namespace hv::events
