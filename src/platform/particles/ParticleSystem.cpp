/*
 * Adds particles as small records and works out their looks anew at each drawing. Step moves
 * `_clock` on, drops the particles whose time is up and then lets AdvanceEmission add new ones
 * through EmitSteadily and EmitBursts, which both end in AddParticle. Paint asks LookOf for each
 * particle, and LookOf replays the random picks from the particle's seed. Changing a setting or
 * the order of the picks therefore also changes particles already in flight.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(ParticleSystem);

namespace {

// Keeps the loop in AdvanceEmission finite when a looping system has a duration of 0.
constexpr float ShortestLoop = 0.01f;

PerRun<RandomStream> seeds;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// With three colours, a progress of 0.75 gives place 1.5, halfway between the second and the
// third. At 1 the index is already the last, so the next one is held there too.
Color Gradient(const std::vector<Color>& colors, float progress) {
    if (colors.empty()) return Color::White();
    const float place = Clamp01(progress) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

// In the object's own axes, before LookOf applies a transform.
struct Flight {
    Vec2 position;
    Vec2 velocity;
};

// Solves the flight for any age directly, without stepping. It must draw the same numbers in the
// same order at each call, or a particle would jump between frames.
Flight Fly(const ParticleSettings& settings, RandomStream& random, float age) {
    const Vec2 heading = Heading(glm::radians(settings.direction + settings.spread * (random.Value() - 0.5f)));
    const Vec2 inBox{random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec2 start = heading * settings.radius.Pick(random) + inBox * settings.box;
    const Vec2 launch = heading * settings.speed.Pick(random);
    const Vec2 pull{0, -settings.gravity};
    const float remaining = std::exp(-settings.drag * age);
    // With drag 2 at age 0.5, `remaining` is 0.37 and `travel` 0.32 instead of 0.5. Without drag
    // the formula would divide by zero, and the age itself is its limit.
    const float travel = settings.drag > 0 ? (1 - remaining) / settings.drag : age;
    return {start + launch * travel + pull * (age * age / 2), launch * remaining + pull * age};
}

}  // namespace

void ParticleSystem::Play(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) {
        // Checked for each system by itself, so a parent that is emitting does not keep its
        // sub-systems from starting.
        if (system._isEmitting || !system.IsActiveAndEnabled()) return;
        system._isEmitting = true;
        system._emissionTime = -system.delay;
        system._owed = 0;
        // Forgets the old place, so that a move made while stopped does not count as distance.
        system._lastPosition.reset();
        system.KeepStepping(FramePhase::Particles, system);
    });
}

void ParticleSystem::Stop(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int particles) {
    if (!IsActiveAndEnabled()) return;
    for (int i = 0; i < particles; ++i) AddParticle(Object().LocalToWorld(), _clock);
    // Needed here as well as in Play, because Step is what ages and removes these particles.
    KeepStepping(FramePhase::Particles, *this);
}

ParticleSystem::Look ParticleSystem::LookOf(int index) const {
    const Particle& particle = _particles.at(index);
    RandomStream random(particle.seed);
    // Subtracted as doubles and only then narrowed, which keeps short ages exact when the clock is
    // large.
    const auto age = static_cast<float>(_clock - particle.birth);
    const float progress = age / particle.lifetime;
    const Flight flight = Fly(*this, random, age);

    Look look;
    look.sprite = sprites.empty() ? &sprite : &random.Pick(sprites);
    look.color = particle.startColor * Gradient(colorOverLife, progress);
    if (!colors.empty()) look.color = look.color * random.Pick(colors);
    look.color.a *= Clamp01(alphaOverLife.Evaluate(progress));

    const float width = size.Pick(random) * sizeOverLife.Evaluate(progress);
    // A sprite of 200 by 100 at width 1 gets height 0.5; without a sprite the picture is square.
    const float height = *look.sprite ? width * look.sprite->Size().y / look.sprite->Size().x : width;
    // Runs from 1 to -1 and narrows the width only; below 0 the picture is mirrored. Flutter 0
    // gives a steady 1.
    const float facing = std::cos(2 * Pi * flutter.Pick(random) * age);
    float angle = glm::radians(rotation.Pick(random));
    angle += glm::radians(spin.Pick(random)) * age;
    if (alignToFlight) angle += std::atan2(flight.velocity.y, flight.velocity.x);
    const Vec2 right = Heading(angle);
    const Affine own{right * (width * facing), Vec2(-right.y, right.x) * height, Vec3(flight.position, 0)};
    // World particles keep the transform of their birth, local ones follow the object as it is
    // now.
    look.transform = (space == ParticleSpace::World ? particle.origin : Object().LocalToWorld()) * own;
    return look;
}

void ParticleSystem::Paint(Painter& painter, const Affine& warp) const {
    const BlendMode outerBlend = std::exchange(painter.style.blend, blend);
    for (int i = 0; i < ParticleCount(); ++i) {
        const Look look = LookOf(i);
        painter.SetTransform(warp * look.transform);
        painter.Stretched(*look.sprite, Rect::FromCenter(Vec2(0), Vec2(1)), look.color);
    }
    painter.style.blend = outerBlend;
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return !_particles.empty() && !_host.IsAlive() && Renderer::IsSeenBy(camera);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(WithChildren::No);
}

// Clears as well, so that no old particles show up when the system is enabled again.
void ParticleSystem::OnDisable() {
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Base<Renderer>();
    f.Base<ParticleSettings>();
    f.Method("Play", &ParticleSystem::PlayFromClip);
    f.Method("Stop", &ParticleSystem::StopFromClip);
    f.Method("Emit", &ParticleSystem::Emit);
}

// Expiry comes before emission, so the dead make room under maxParticles for the new. A stopped
// system still returns true until its last particle is gone.
bool ParticleSystem::Step() {
    _clock += Time::DeltaTime();
    std::erase_if(_particles,
                  [this](const Particle& particle) { return _clock - particle.birth >= particle.lifetime; });
    if (_isEmitting) AdvanceEmission(Time::DeltaTime());
    return IsPlaying();
}

void ParticleSystem::ForEach(WithChildren children, void (*action)(ParticleSystem&)) {
    action(*this);
    if (children == WithChildren::No) return;
    for (const SceneObject* child : Object().Children()) {
        for (ParticleSystem* system : child->GetComponentsInChildren<ParticleSystem>()) action(*system);
    }
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float from = _emissionTime;
    _emissionTime += seconds;
    // At exactly 0 nothing happens yet; the next frame starts from 0 and so still catches a burst
    // at 0.
    if (_emissionTime <= 0) return;
    // Counts only the seconds inside the duration: going from -0.05 to 0.05 gives 0.05.
    EmitSteadily((loop ? _emissionTime : std::min(_emissionTime, duration)) - std::max(from, 0.f));
    EmitBursts(from, _emissionTime);
    if (!loop) {
        _isEmitting = _emissionTime < duration;
        return;
    }
    const float period = std::max(duration, ShortestLoop);
    while (_emissionTime >= period) {
        _emissionTime -= period;
        // The part of the frame after the wrap. With duration 1, a frame from 0.95 to 1.05 covers
        // the bursts from 0 to 0.05 here.
        EmitBursts(0, _emissionTime);
    }
}

// As `to` is left out, a burst on the border of two frames goes off once.
void ParticleSystem::EmitBursts(float from, float to) {
    const auto emitIfDue = [&](Burst burst) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    };
    emitIfDue({0, count});
    std::ranges::for_each(bursts, emitIfDue);
}

void ParticleSystem::EmitSteadily(float seconds) {
    if (rate <= 0 && rateOverDistance <= 0) return;
    Affine origin = Object().LocalToWorld();
    const Vec3 to = origin.origin;
    const Vec3 from = std::exchange(_lastPosition, to).value_or(to);
    // Measured in the object's units: at scale 2, a way of 4 in the world counts as 2.
    const float distance = glm::length(origin.Inverse().Direction(Vec2(to - from)));
    // The cap bounds the loop below after a long frame or a far jump.
    _owed = std::min(_owed + rate * seconds + rateOverDistance * distance, static_cast<float>(maxParticles));

    // Spread over the frame's way and time, so that a fast trail has no gaps.
    const int due = static_cast<int>(_owed);
    // The fraction is carried over: 0.8 a frame gives none, then one with 0.6 left.
    _owed -= static_cast<float>(due);
    for (int i = 1; i <= due; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(due);
        origin.origin = Lerp(from, to, share);
        AddParticle(origin, _clock - seconds * (1 - share));
    }
}

void ParticleSystem::AddParticle(const Affine& origin, double birth) {
    const float lifetime = life.Pick(*seeds);
    // A full system drops the particle. LookOf divides by the lifetime, so it must be above 0.
    if (ParticleCount() < maxParticles && lifetime > 0)
        _particles.push_back({seeds->Next(), birth, lifetime, color, origin});
}

}  // namespace hv
