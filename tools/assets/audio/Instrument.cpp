/*
 * Synthesises single notes from the settings of an instrument. The constructor removes the fields
 * it knows from the settings, and Play then runs a fixed chain over one buffer: a source (noise,
 * plucked string or summed partials), an optional filter, and the envelope last. Play changes no
 * member, so the same arguments give the same samples, and one instrument can play many notes.
 */
#include "tools/assets/audio/Instrument.hpp"

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace hv::pipeline {
namespace {

constexpr double Pi = std::numbers::pi;

/// No edge is steeper than this, so no note clicks.
constexpr double ShortestEdge = 0.002;

/// Partials above this are dropped: they would alias, and the game's sound is soft anyway.
constexpr double HighestHertz = 12000;

// The highest harmonic number, not a count: a saw gets all 15, while square and triangle get the
// eight odd ones.
constexpr int Harmonics = 15;

double TimeOf(std::size_t sample) { return double(sample) / SampleRate; }

// Scales the generator's raw output to -1..1. The standard fixes that sequence for a given seed
// but not the results of its distributions, so a seed gives the same noise with every library.
void FillWithNoise(Samples& samples, unsigned seed) {
    std::mt19937 generator(seed);
    for (float& sample : samples) {
        sample = float(generator()) / float(std::mt19937::max()) * 2 - 1;
    }
}

/// A string: one period of softened noise that circles and loses its overtones. The period need not be whole.
void Pluck(Samples& samples, double hertz, unsigned seed) {
    // The averaging in the loop below adds half a sample of delay, which is taken off here. At 440
    // Hz the period is 100.23 samples, so delay is 99.73, whole 99 and part 0.73. The floor of 2
    // keeps the burst from being empty.
    const double delay = std::max(SampleRate / hertz - 0.5, 2.0);
    const auto whole = static_cast<std::size_t>(delay);
    const auto part = static_cast<float>(delay - double(whole));
    Samples burst(whole);
    FillWithNoise(burst, seed);
    // The loop passes a constant offset on undiminished, so the mean has to go before the burst
    // starts to circle.
    const float mean = std::reduce(burst.begin(), burst.end()) / float(whole);
    const auto before = [&](std::size_t i, std::size_t back) { return i >= back ? samples[i - back] : 0; };
    float softened = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        softened = std::lerp(softened, i < whole ? 3 * (burst[i] - mean) : 0, 0.2f);
        samples[i] = softened + std::lerp(before(i, whole), before(i, whole + 1), part) / 2 +
                     std::lerp(before(i, whole + 1), before(i, whole + 2), part) / 2;
    }
}

}  // namespace

Instrument::Instrument(Json& settings)
    : _attack(std::max(TakeField(settings, "attack", 0.004), ShortestEdge)),
      _decay(TakeField(settings, "decay", 0.0)),
      _sustain(TakeField(settings, "sustain", 0.0)),
      _release(std::max(TakeField(settings, "release", 0.05), ShortestEdge)),
      _sweep(TakeField(settings, "sweep", 0.0)),
      _sweepTime(TakeField(settings, "sweepTime", 0.0)),
      _vibrato(TakeField(settings, "vibrato", std::array{0.0, 0.0})),
      _tremolo(TakeField(settings, "tremolo", std::array{0.0, 0.0})),
      _resonance(std::max(TakeField(settings, "resonance", 0.7), 0.1)) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square}, {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise},   {"pluck", Wave::Pluck}};
    const auto wave = TakeField<std::string>(settings, "wave", "sine");
    if (!waves.contains(wave)) {
        throw SourceError("unknown wave \"{}\"", wave);
    }
    _wave = waves.at(wave);

    for (const auto& [ratio, gain, fade] : TakeField<std::vector<std::array<double, 3>>>(settings, "partials", {})) {
        _partials.push_back({ratio, gain, fade});
    }
    if (_partials.empty()) {
        // Without partials of its own, a wave gets its Fourier series: 1/n for saw and square, and
        // 1, -1/9, 1/25 and so on for the triangle.
        for (int n = 1; n <= (_wave == Wave::Sine ? 1 : Harmonics); n += _wave == Wave::Saw ? 1 : 2) {
            _partials.push_back(
                {double(n), _wave == Wave::Triangle ? (n % 4 == 1 ? 1.0 : -1.0) / (n * n) : 1.0 / n, 0});
        }
    }

    // All three fields are removed, but one filter is kept: the last one present in this order.
    for (const auto& [name, kind] : {std::pair{"lowpass", FilterKind::LowPass},
                                     {"highpass", FilterKind::HighPass},
                                     {"bandpass", FilterKind::BandPass}}) {
        const Json cutoff = TakeField(settings, name, Json());
        if (!cutoff.is_null()) {
            _filter = kind;
            // A plain number is its own front and back, so 800 stays at 800 Hz while [200, 3200]
            // glides.
            _cutoff = At(name, [&] { return std::array<double, 2>{cutoff.front(), cutoff.back()}; });
        }
    }
}

Samples Instrument::Play(double hertz, double seconds, unsigned seed) const {
    Samples samples(static_cast<std::size_t>((seconds + _release) * SampleRate));
    if (_wave == Wave::Noise) {
        FillWithNoise(samples, seed);
    } else if (_wave == Wave::Pluck) {
        Pluck(samples, hertz, seed);
    } else {
        Oscillate(samples, hertz);
    }
    if (_filter != FilterKind::None) {
        Filter(samples);
    }
    // Shaping comes last so that whatever the source or filter still rings with is faded out by
    // the end of the buffer.
    Shape(samples, seconds);
    return samples;
}

void Instrument::Oscillate(Samples& samples, double hertz) const {
    // Without a sweep time, the sweep takes the whole note, release included.
    const double sweepTime = _sweepTime > 0 ? _sweepTime : TimeOf(samples.size());
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = TimeOf(i);
        const double semitones =
            _sweep * std::min(time / sweepTime, 1.0) + _vibrato[1] * std::sin(2 * Pi * _vibrato[0] * time);
        const double pitch = hertz * std::exp2(semitones / 12);
        double sum = 0;
        for (const auto& [ratio, gain, fade] : _partials) {
            // Tested for each sample because sweep and vibrato move the pitch. At 1000 Hz a square
            // keeps its harmonics up to 11 and loses 13 and 15.
            if (pitch * ratio < HighestHertz) {
                sum += gain * std::exp(-fade * time) * std::sin(phase * ratio);
            }
        }
        samples[i] = static_cast<float>(sum);
        // Adding up the phase keeps the wave continuous while the pitch moves. It is not wrapped
        // at a full turn, because a partial with a fractional ratio would jump there.
        phase += 2 * Pi * pitch / SampleRate;
    }
}

/// A state-variable filter with trapezoidal integrators, which stays stable while its cut-off moves.
void Instrument::Filter(Samples& samples) const {
    const double damping = 1 / _resonance;
    const double from = std::clamp(_cutoff[0], 20.0, HighestHertz);
    const double to = std::clamp(_cutoff[1], 20.0, HighestHertz);
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cut-off glides by equal ratios: from 200 to 3200 Hz it passes 800 halfway.
        const double gain = std::tan(Pi * from * std::pow(to / from, double(i) / double(samples.size())) / SampleRate);
        const double high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        samples[i] = float(_filter == FilterKind::LowPass ? low : _filter == FilterKind::HighPass ? high : band);
    }
}

void Instrument::Shape(Samples& samples, double seconds) const {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = TimeOf(i);
        const double rise = std::min(time / _attack, 1.0);
        // After the attack the level falls from 1 towards the sustain. With a decay of 0.2 and a
        // sustain of 0.5 it is at 0.68 after 0.2 s. A decay of 0 holds full level and leaves the
        // sustain unused.
        const double body = _decay > 0 ? std::lerp(_sustain, 1, std::exp(-std::max(time - _attack, 0.0) / _decay)) : 1;
        // Squared below, so halfway through the release a quarter of the level is left.
        const double fall = 1 - std::clamp((time - seconds) / _release, 0.0, 1.0);
        const double pulse = 1 - _tremolo[1] * (1 - std::cos(2 * Pi * _tremolo[0] * time)) / 2;
        samples[i] *= static_cast<float>(rise * body * fall * fall * pulse);
    }
}

}  // namespace hv::pipeline
