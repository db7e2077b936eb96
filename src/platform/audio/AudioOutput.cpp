#include "platform/audio/AudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Frame.hpp"

namespace hv {
namespace {

/// About 23 ms: a tap is heard at once, and a slow frame does not starve the device.
constexpr int BufferSamples = 1024;

}  // namespace

AudioDevice::AudioDevice() : _mixer(Mixer::Shared()) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _isOpen = hasDriver && Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) == 0;
    if (!_isOpen) {
        Console::Info("Playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HookMusic(&AudioDevice::Fill, this);
    Application::PauseChanged().Add(this, [this](bool paused) { _mixer->SetPaused(paused); });
}

AudioDevice::~AudioDevice() {
    if (!_isOpen) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* device, unsigned char* bytes, int size) {
    static_cast<AudioDevice*>(device)->_mixer->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

AudioRecorder::AudioRecorder() { Frame::Subscribe(FramePhase::Audio, {this, &AudioRecorder::Listen}); }

std::vector<float> AudioRecorder::Take() { return std::exchange(_samples, {}); }

float AudioRecorder::TakePeak() {
    float peak = 0;
    for (const float sample : Take()) peak = std::max(peak, std::abs(sample));
    return peak;
}

void AudioRecorder::Listen() {
    _owed += static_cast<double>(Time::UnscaledDeltaTime()) * Mixer::SampleRate;
    const auto count = static_cast<size_t>(_owed);
    _owed -= static_cast<double>(count);
    _samples.resize(_samples.size() + count);
    Mixer::Shared()->Mix(std::span(_samples).last(count));
}

}  // namespace hv
