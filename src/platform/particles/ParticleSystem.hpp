#pragma once

#include <vector>

#include "platform/particles/ParticleSettings.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/Stepped.hpp"

namespace hv {

enum class WithChildren { No, Yes };

/// Emits and draws small pictures. The systems on the objects below it are its sub-systems.
///
/// A particle is only a seed and a moment of birth; how it looks is worked out from its age when it is drawn. So
/// frames that are not drawn cost next to nothing. The seeds come from a stream of their own, not the game's.
class ParticleSystem final : public Renderer, public ParticleSettings, private Stepped {
public:
    /// Begins the duration, unless it is emitting already. Particles that still fly go on.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission; the particles live out their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    void Emit(int particles);

    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    float Duration() const { return duration; }
    /// For the particles born from now on.
    void SetStartColor(Color startColor) { color = startColor; }

    /// Where a particle is and how it looks now, in the world.
    struct Look {
        /// Of a square of side 1 around the origin.
        Affine transform;
        Color color;
        const Sprite* sprite = nullptr;
    };
    Look LookOf(int particle) const;
    /// With the painter's clip and tint; `warp` leads from the world to where it is shown.
    void Paint(Painter& painter, const Affine& warp = {}) const;
    /// Leaves the drawing to a picture of the UI for as long as that lives.
    void SetHost(const Tracked& host) { _host = host.Life(); }

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override { Paint(painter); }
    void OnEnable() override;
    void OnDisable() override;

    /// The fields of a renderer and of ParticleSettings; the methods Play, Stop and Emit.
    static void Describe(Fields<ParticleSystem>& f);

private:
    struct Particle {
        uint64_t seed;
        double birth;
        float lifetime;
        Color startColor;
        /// The object's transform at the birth.
        Affine origin;
    };

    bool Step() override;
    void ForEach(WithChildren children, void (*action)(ParticleSystem&));
    void PlayFromClip() { Play(); }
    void StopFromClip() { Stop(); }
    void AdvanceEmission(float seconds);
    /// The bursts from `from` up to but not including `to`, counted from the start of the duration.
    void EmitBursts(float from, float to);
    void EmitSteadily(float seconds);
    void AddParticle(const Affine& origin, double birth);

    std::vector<Particle> _particles;
    Liveness _host;
    double _clock = 0;
    /// Seconds into the duration; negative during the delay.
    float _emissionTime = 0;
    /// The part of a particle that the steady emission still owes.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
    bool _isEmitting = false;
};

}  // namespace hv
