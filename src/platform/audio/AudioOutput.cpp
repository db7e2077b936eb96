#include "platform/audio/AudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

/// About 23 ms: a tap is heard at once, and a slow frame does not starve the device.
constexpr int BufferSamples = 1024;

/// The sound library under the audio layer writes each step of a failed opening to standard error: eight lines or
/// more on a machine without a sound card. While the device opens they are held back, and the outcome is said once.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() : _library(::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) { SetHandler(&Ignore); }
    ~QuietSoundLibrary() {
        SetHandler(nullptr);  // The library's own handler again.
        if (_library) ::dlclose(_library);
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(Handler handler) const {
        if (!_library) return;
        if (void* setter = ::dlsym(_library, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler)>(setter)(handler);
    }

    void* _library;
};

}  // namespace

AudioDevice::AudioDevice() : _mixer(Mixer::Shared()) {
    bool hasDriver = false;
    {
        const QuietSoundLibrary quiet;
        hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        _isOpen = hasDriver && Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) == 0;
    }
    if (!_isOpen) {
        Console::Warning("No sound device could be opened ({}), so the game plays on without sound", SDL_GetError());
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
