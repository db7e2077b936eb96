#pragma once

#include <vector>

#include "platform/core/Random.hpp"
#include "platform/render/Painter.hpp"
#include "platform/tween/Curve.hpp"

namespace hv {

/// What each particle draws its own number from. In data, one number or [least, most].
struct FloatRange {
    float Pick(RandomStream& random) const { return random.Range(min, max); }

    float min = 0;
    float max = min;
};
HV_DECLARE_CODEC(FloatRange);

/// So many particles at once. In data, [time, count].
struct Burst {
    float time = 0;
    int count = 0;
};
HV_DECLARE_CODEC(Burst);

enum class ParticleSpace { Local, World };
HV_ENUM(ParticleSpace, Local, World)

/// How a system emits and how its particles fly. Lengths are in the object's own units, angles in degrees.
struct ParticleSettings {
    /// How long it emits, in seconds.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    /// Particles at the start of the duration.
    int count = 0;
    std::vector<Burst> bursts;
    /// Particles a second, and particles for each unit that the object moves.
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 300;
    /// In the world's space, particles stay behind when the object moves.
    ParticleSpace space = ParticleSpace::Local;

    /// Particles start this far from the centre in the direction of their flight, and anywhere in the box.
    FloatRange radius;
    Vec2 box{0};
    /// They fly in a fan of `spread` around `direction`; 90 is up.
    float direction = 90;
    float spread = 360;
    FloatRange speed;
    /// The acceleration downwards.
    float gravity = 0;
    /// How fast the start speed dies away: by a factor of e in 1 / drag seconds.
    float drag = 0;
    FloatRange life{1};

    /// Each particle takes one of these; without any, `sprite`.
    std::vector<Sprite> sprites;
    Sprite sprite;
    BlendMode blend = BlendMode::Normal;
    /// The width; the height follows from the sprite.
    FloatRange size{1};
    FloatRange rotation;
    /// Degrees a second.
    FloatRange spin;
    /// Turns the picture's right side the way that it flies.
    bool alignToFlight = false;
    /// Turns a second about the upright axis, as confetti makes.
    FloatRange flutter;

    /// The start colour, which multiplies the others.
    Color color;
    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// Passed through at even intervals.
    std::vector<Color> colorOverLife;
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}};
};
HV_RECORD(ParticleSettings, (),
          (duration, delay, loop, playOnEnable, count, bursts, rate, rateOverDistance, maxParticles, space, radius, box,
           direction, spread, speed, gravity, drag, life, sprites, sprite, blend, size, rotation, spin, alignToFlight,
           flutter, color, colors, colorOverLife, sizeOverLife, alphaOverLife))

}  // namespace hv
