/*
 * Keeps a list of numbered voices under a mutex and adds them into one buffer on request. Start,
 * Adjust and Stop only change the list; Mix moves the voices on, drops those that are done and
 * bends loud sums below full scale. Gain follows volume in small steps, so a stopped voice that
 * was already heard fades out before it goes.
 */
#include "platform/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr float RampSeconds = 0.005f;
// The change per output sample: 1 / 220.5, so going from 0 to 1 takes 221 samples.
constexpr float GainStep = 1 / (RampSeconds * Mixer::SampleRate);
/// Above this level a pile of sounds is bent towards full scale rather than cut off.
constexpr float Knee = 0.75f;

struct SharedMixer {
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};
PerRun<SharedMixer> shared;

// Up to the knee a sample passes unchanged. Above it the curve goes on with the same slope and
// flattens towards 1: a sum of 1.0 gives about 0.94.
float Limited(float sample) {
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Shared() { return shared->mixer; }

int Mixer::Start(AudioClip clip, float time, float volume, bool loop) {
    const std::lock_guard lock(_mutex);
    const double position = static_cast<double>(time) * clip.SampleRate();
    return _voices.emplace_back(++_lastNumber, std::move(clip), position, volume, volume, loop).number;
}

void Mixer::Adjust(int voice, float volume, bool loop) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_voices, voice, &Voice::number);
    // The voice may have ended in Mix already, and its number is then unknown.
    if (found == _voices.end()) return;
    found->volume = volume;
    found->loops = loop;
    if (!found->wasHeard) found->gain = volume;
}

void Mixer::Stop(int voice) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_voices, voice, &Voice::number);
    if (found == _voices.end()) return;
    found->volume = 0;
    found->isStopping = true;
    // Nothing of it has sounded yet, so there is nothing to fade.
    if (!found->wasHeard) _voices.erase(found);
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    _isPaused = paused;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::lock_guard lock(_mutex);
    if (_isPaused) return;
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = voice->AddTo(output) ? voice + 1 : _voices.erase(voice);
    }
    for (float& sample : output) sample = Limited(sample);
}

bool Mixer::Voice::AddTo(std::span<float> output) {
    wasHeard = true;
    const auto count = static_cast<double>(clip.SampleCount());
    // Clip samples per output sample: at 22050 Hz the step is 0.5, and each clip sample is used
    // twice.
    const double step = static_cast<double>(clip.SampleRate()) / SampleRate;
    for (float& sample : output) {
        if (position >= count) {
            if (!loops || count == 0) return false;
            // Keeps the fraction, so a loop does not drift: 100.5 in a clip of 100 samples goes on
            // at 0.5.
            position = std::fmod(position, count);
        }
        // The last step is cut to what is left, so a fade lands exactly on 0 and the test at the
        // end can drop the voice.
        gain += std::clamp(volume - gain, -GainStep, GainStep);
        sample += clip.Sample(static_cast<size_t>(position)) * gain;
        position += step;
    }
    return !isStopping || gain > 0;
}

}  // namespace hv
