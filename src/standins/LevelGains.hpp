#pragma once

#include <cstdint>

#include "standins/Endpoints.hpp"

/// What one won level can bring to an event's count, as the game is configured. The servers take no report of more,
/// and keep their sums in 64 bits.
namespace hv::standins::LevelGains {

/// The golden tickets of the best cup, by the configuration that the servers hand out, or else the built one.
int64_t MostTickets(const ServerState& state);
/// The points of one won step of the royal rush, by the same configurations.
int64_t MostRushPoints(const ServerState& state);
/// The stars of a level.
inline constexpr int64_t MostStars = 3;

/// A sum as the 32 bits of a wire record hold it: one past their reach stands at the largest.
int Held(int64_t sum);

}  // namespace hv::standins::LevelGains
