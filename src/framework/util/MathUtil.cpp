/*
 * Draws random numbers and weighted indexes, and converts between numbers and hexadecimal text.
 * The table methods share one picker and differ in the random stream, the part of the table and
 * how far the draw may pass the sum of the weights.
 */
#include "framework/util/MathUtil.hpp"

#include <fmt/format.h>

#include <charconv>
#include <numeric>

#include "platform/core/Random.hpp"

namespace hv {
namespace {

/// The draw runs from 0 to the sum of the weights plus `overshoot`.
int PickByWeight(RandomStream& random, std::span<const int> weights, int overshoot) {
    int draw = random.Range(0, std::accumulate(weights.begin(), weights.end(), 0) + overshoot + 1);
    // The weight that brings the draw below zero wins. For weights 2 and 3 without overshoot, 0
    // and 1 give index 0, 2 to 4 give index 1, and 5 runs through to the return below.
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 0) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

int64_t MathUtil::Lerp(int64_t from, int64_t to, float t) {
    return static_cast<int64_t>(std::lerp(static_cast<double>(from), static_cast<double>(to), Clamp01(t)));
}

// Inside the struct the bare name means these methods, hence `hv::`. The added 1 makes `max`
// reachable, so `max` must stay below the largest int.
int MathUtil::Random(int min, int max) { return hv::Random::Range(min, max + 1); }

float MathUtil::Random(float min, float max) {
    constexpr float ToIncludeMax = 0.0001f;
    return hv::Random::Range(min, max + ToIncludeMax);
}

bool MathUtil::RandomBool() { return hv::Random::Value() > 0.5f; }

std::string MathUtil::IntToHex(uint32_t value) { return fmt::format("{:X}", value); }

uint32_t MathUtil::HexToInt(std::string_view text) {
    uint32_t value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, 16);
    // Parsing stops without an error at the first character that is no digit, so "12G" shows only
    // in `end`; a value beyond 32 bits shows in `error`.
    if (error != std::errc() || end != last)
        throw std::invalid_argument(fmt::format("\"{}\" is not hexadecimal", text));
    return value;
}

int MathUtil::RandomWithProbabilityTable(RandomStream& random, int min, int max, std::span<const int> table) {
    if (min < 0 || min > max || max >= std::ssize(table)) throw std::out_of_range("The range leaves the weight table");
    // The picker counts from the start of the part it gets, so `min` is added back: from 2 to 4,
    // the middle weight is its index 1 and gives 3.
    return min + PickByWeight(random, table.subspan(min, max - min + 1), 0);
}

int MathUtil::RandomWithProbabilityTable(RandomStream& random, std::span<const int> table) {
    return PickByWeight(random, table, 0);
}

int MathUtil::RandomWithProbabilityTable(std::span<const int> table) {
    return PickByWeight(hv::Random::Stream(), table, 1);
}

}  // namespace hv
