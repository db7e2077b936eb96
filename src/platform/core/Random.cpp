/*
 * Produces repeatable numbers from a 64-bit state, with every draw going through Next. The game's
 * shared stream is made anew in each run, with seed 0 until Random::Seed replaces it.
 */
#include "platform/core/Random.hpp"

#include <cstdlib>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

PerRun<RandomStream> gameStream;

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams.
uint64_t RandomStream::Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
    if (min == max) return min;
    // Widened to 64 bits because max - min can overflow an int. With min above max it counts down:
    // Range(5, 2) gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Next() % std::abs(int64_t{max} - min));
    return static_cast<int>(min < max ? min + offset : min - offset);
}

// 24 bits are what a float holds exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the two draws, x before y, whatever the compiler. Points outside
        // the circle are drawn again, so the number of draws varies.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() { return *gameStream; }

}  // namespace hv
