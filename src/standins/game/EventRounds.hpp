#pragma once

#include <cstdint>

namespace hv::standins {

/// Events of one length that follow one another at once; an event's id counts the events since 1970.
struct EventRounds {
    int64_t period = 0;

    int64_t Current() const;
    int64_t EndOf(int64_t event) const { return (event + 1) * period; }
    int64_t SecondsLeft() const;
    /// The share of the event that has passed, from 0 to 1.
    double Elapsed(int64_t event) const;
};

}  // namespace hv::standins
