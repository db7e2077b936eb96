#pragma once

#include <cstdint>
#include <string>

namespace hv::standins {

/// The same invented name and the same number for the same seed, on every server.
struct GeneratedPlayers {
    static uint64_t Mix(uint64_t a, uint64_t b);
    /// A pronounceable name such as "Taloren", from the seed.
    static std::string Name(uint64_t seed);
    /// From 0 to `range` - 1.
    static int Below(uint64_t seed, int range);
};

}  // namespace hv::standins
