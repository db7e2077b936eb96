#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

inline constexpr int SampleRate = 44100;

/// Mono samples at `SampleRate`.
using Samples = std::vector<float>;

/// How a single note sounds: an oscillator, its pitch movement, a filter and an envelope.
class Instrument {
public:
    /// Takes its own fields out of `settings`, so that the caller can reject what nobody knows.
    explicit Instrument(Json& settings);

    /// One note held for `seconds`, with its release. `seed` varies the noise.
    Samples Play(double hertz, double seconds, unsigned seed) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };
    enum class FilterKind { None, LowPass, HighPass, BandPass };

    struct Partial {
        double Ratio, Gain, Fade;
    };

    void Oscillate(Samples& samples, double hertz) const;
    void Filter(Samples& samples) const;
    void Shape(Samples& samples, double seconds) const;

    Wave _wave = Wave::Sine;
    std::vector<Partial> _partials;
    double _attack, _decay, _sustain, _release;
    double _sweep, _sweepTime;
    std::array<double, 2> _vibrato, _tremolo;
    FilterKind _filter = FilterKind::None;
    std::array<double, 2> _cutoff{};
    double _resonance;
};

/// Removes a field from a recipe and gives its value.
template <typename T>
T TakeField(Json& settings, const char* name, T fallback) {
    T value = At(name, [&] { return settings.value(name, fallback); });
    settings.erase(name);
    return value;
}

}  // namespace hv::pipeline
