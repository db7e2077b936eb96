#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hv {

class RandomStream;

struct FloatExtensions {
    static constexpr double Tolerance = 0.00001;

    static bool IsEqual(double a, double b) { return std::abs(a - b) < Tolerance; }
};

struct MathUtil {
    /// Cut toward zero; `t` is clamped.
    static int64_t Lerp(int64_t from, int64_t to, float t);
    /// 1 for zero too.
    static int Sign(float value) { return value >= 0 ? 1 : -1; }

    /// Both ends are included.
    static int Random(int min, int max);
    static float Random(float min, float max);
    static bool RandomBool();
    static int RandomSign() { return RandomBool() ? 1 : -1; }

    static std::string IntToHex(uint32_t value);
    /// Throws std::invalid_argument for anything but hexadecimal digits.
    static uint32_t HexToInt(std::string_view text);

    /// An index from `min` to `max`, by weight. The draw includes the sum itself, which falls to the first index.
    static int RandomWithProbabilityTable(RandomStream& random, int min, int max, std::span<const int> table);
    static int RandomWithProbabilityTable(RandomStream& random, std::span<const int> table);
    /// From the game's random source; here two draws fall to the first index.
    static int RandomWithProbabilityTable(std::span<const int> table);
};

}  // namespace hv
