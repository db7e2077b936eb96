/*
 * Cuts the server's clock into events of `period` seconds, which must be above 0: with a period of
 * 100, second 250 lies in event 2, half over with 50 left.
 */
#include "standins/game/EventRounds.hpp"

#include <algorithm>

#include "standins/Endpoints.hpp"

namespace hv::standins {

int64_t EventRounds::Current() const { return ServerState::Now() / period; }

int64_t EventRounds::SecondsLeft() const { return EndOf(Current()) - ServerState::Now(); }

double EventRounds::Elapsed(int64_t event) const {
    const double into = static_cast<double>(ServerState::Now() - event * period) / static_cast<double>(period);
    return std::clamp(into, 0.0, 1.0);
}

}  // namespace hv::standins
