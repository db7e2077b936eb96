#include "framework/time/Countdown.hpp"

#include "framework/time/TimeHelper.hpp"

namespace hv {
namespace {

/// From this many hours left on, a countdown shows days.
constexpr int HoursToDays = 72;

}  // namespace

std::string FormatCountdown(double seconds) { return TimeHelper::FormatTimer(seconds, HoursToDays); }

}  // namespace hv
