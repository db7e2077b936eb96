#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Math.hpp"

namespace hv {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();
    Vec2 InsideUnitCircle();

    template <class Container>
    auto& Pick(Container& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Container>
    void Shuffle(Container& items) {
        for (int i = static_cast<int>(std::size(items)); i > 1; --i) std::swap(items[i - 1], items[Range(0, i)]);
    }

private:
    uint64_t _state;
};

/// The game's random source. Decoration that must not disturb a replay keeps a RandomStream of its own.
class Random {
public:
    static RandomStream& Stream();
    static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
};

}  // namespace hv
