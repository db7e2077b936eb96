/*
 * Turns an event's remaining seconds into countdown text.
 */
#include "events/teamcommon/Countdown.hpp"

#include <algorithm>

#include "contracts/events/ManagerHelper.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::events {
namespace {

constexpr int HoursToDays = 72;

}  // namespace

int64_t SecondsLeft(const IEventManager& manager) { return ManagerHelper::ExpireTime(manager); }

std::string CountdownText(const IEventManager& manager) { return CountdownText(SecondsLeft(manager)); }

std::string CountdownText(int64_t secondsLeft) {
    // An event past its end shows zero: -5 seconds left is formatted as 0, not as a negative time.
    return TimeHelper::FormatTimer(static_cast<double>(std::max<int64_t>(0, secondsLeft)), HoursToDays);
}

}  // namespace hv::events
