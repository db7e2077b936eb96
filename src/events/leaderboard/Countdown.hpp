#pragma once

#include <cstdint>
#include <string>

// The time left of an event, as its windows count it down.
namespace hv::events {

class IEventManager;

/// The seconds left of an event; negative once it is over.
int64_t SecondsLeft(const IEventManager& manager);
/// The countdown of an event's windows: a clock below 72 hours, days from then on.
std::string CountdownText(const IEventManager& manager);
std::string CountdownText(int64_t secondsLeft);
/// What the sample windows count down from.
inline constexpr int64_t SampleSecondsLeft = 47 * 60 * 60 + 59 * 60 + 30;
/// The seconds left that an event's window shows: the sample's, or the event's.
inline int64_t WindowSecondsLeft(const IEventManager& manager, bool isSample) {
    return isSample ? SampleSecondsLeft : SecondsLeft(manager);
}

}  // namespace hv::events
