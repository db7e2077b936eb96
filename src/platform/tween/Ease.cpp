/*
 * Shapes progress by an ease. Only the in shape of each family is written out; Eased splits the
 * enum value into family and side by arithmetic and mirrors the in shape for the other two sides.
 * The orders of Ease, Family and Side must therefore agree.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>

#include "platform/core/Math.hpp"

namespace hv {
namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

/// The families of `Ease` in its order; each has an in, an out and an in-out member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SidesPerFamily = 3;

float BounceOut(float t) {
    constexpr float Stiffness = 7.5625f;
    constexpr float Span = 2.75f;
    constexpr struct {
        float end, middle, floor;
    } Hops[] = {{1.0f, 0.0f, 0.0f}, {2.0f, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};
    // Each hop is a parabola around its middle. For t = 0.5 the second applies: 7.5625 * (0.5 -
    // 1.5 / 2.75)^2 + 0.75 = 0.765625.
    for (const auto& hop : Hops) {
        if (t < hop.end / Span) {
            const float offset = t - hop.middle / Span;
            return Stiffness * offset * offset + hop.floor;
        }
    }
    return 1;
}

float EaseIn(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // Gives 2^-10 at t = 0, so Eased settles the ends itself.
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
        case Family::Back: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) {
        return 1;
    }
    if (progress <= 0 || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Linear) {
        return progress;
    }
    // InOutQuad lies 5 after InSine: 5 / 3 is family 1, Quad, and 5 % 3 is side 2, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / SidesPerFamily);
    switch (static_cast<Side>(index % SidesPerFamily)) {
        case Side::In: return EaseIn(family, progress);
        case Side::Out: return 1 - EaseIn(family, 1 - progress);
        case Side::InOut: break;
    }
    // InOutQuad at 0.75 gives 1 - 0.5^2 / 2 = 0.875.
    return progress < 0.5f ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
}

}  // namespace hv
