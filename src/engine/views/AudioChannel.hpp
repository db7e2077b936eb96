#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/model/SoundName.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

/// The names are those of the folders of the sounds: where a sound lies decides its channel.
enum class AudioClipChannel { Effects, EffectsOverrideByTime, Sounds, Music };
HV_ENUM(AudioClipChannel, Effects, EffectsOverrideByTime, Sounds, Music)

/// The share of each sound that must have played before it may start again on its channel.
struct AudioOverrideTimeSettings {
    static float GetOverrideTime(SoundName soundName);
};

/// Where the clip of a sound of a channel lies.
class AudioClipsPathProviderConfiguration {
public:
    std::string GetPath(AudioClipChannel channel, SoundName soundName) const;

private:
    std::string _pathToSoundFolder = "Zirur2/Audio";
};

struct AudioClipData {
    AudioClip clip;
    SoundName soundName{};
    AudioClipChannel clipChannel{};
    /// The share of the clip that must have played before it may start again.
    float overrideTime = 1;
    float volume = 1;
    bool loop = false;
};

/// Finds the board's sounds, and keeps them for as long as the sound object lives.
class SoundLoadingService final : public Component {
public:
    /// Null, after a warning, when no channel's folder has it.
    AudioClipData* GetAudioClipData(SoundName soundName);
    void PreloadAudioClip(SoundName soundName) { GetAudioClipData(soundName); }

private:
    AudioClipsPathProviderConfiguration _audioClipsPathProvider;
    /// A deque, so that the records stay where they are.
    std::deque<AudioClipData> _cache;
};

/// One source of a channel, and the sound that it was last given.
class AudioSourceController {
public:
    explicit AudioSourceController(AudioSource& source) : _source(source) {}

    bool Holds(SoundName soundName) const { return _clipData && _clipData->soundName == soundName; }
    bool IsPlaying() const { return _source->IsPlaying(); }
    /// How far its sound has played, as a share of the clip.
    float PlayedShare() const;
    /// Its sound has not yet played long enough to start again.
    bool IsTooEarlyToRestart() const;

    void Play(AudioClipData& clipData);
    void Stop() { _source->SetEnabled(false); }
    /// 0 stops it.
    void SetVolume(float volume);

private:
    Handle<AudioSource> _source;
    AudioClipData* _clipData = nullptr;
};

/// A few sources and a rule for which one a new sound takes, so that frequent sounds do not pile up.
class AudioChannel final : public Component {
public:
    void Initialize(AudioClipChannel channel, int sourcesCount);

    void Play(AudioClipData& clipData);
    void Stop();
    void Stop(SoundName soundName);
    float Volume() const { return _channelVolume; }
    /// For the sounds that play now; later ones have the volume that they are played with.
    void SetVolume(float volume);

    AudioClipChannel ChannelName{};

    /// How far the sound of one of its sources has played, as a share of the clip.
    static float GetPercentTime(const AudioSourceController& controller) { return controller.PlayedShare(); }

private:
    /// Null when the sound is not to be played now.
    AudioSourceController* GetAvailableAudioSourceController(SoundName soundName);

    std::vector<AudioSourceController> _audioSources;
    float _channelVolume = 1;
};

}  // namespace hv::engine
