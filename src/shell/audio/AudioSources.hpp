#pragma once

#include "shell/assets/PrefabResult.hpp"
#include "shell/audio/IAudioManager.hpp"

namespace hv {
class AudioSource;
}

namespace hv::shell {

/// The load of one clip, with the request that began it.
struct AudioClipAsync {
    bool IsReady() const { return Request->IsCompleted(); }
    AudioClip Clip() const { return Request->Asset<AudioClip>(); }

    SoundTrackInfo ClipInfo;
    PrefabResultPtr Request;
};

/// One slot for a clip. A fading one lets each clip that it stops fade out beside the next, which fades in.
class GeneralizedAudioSource final : public Component {
public:
    /// Volume a second.
    static constexpr float FadingInSpeed = 0.33f;
    static constexpr float FadingOutSpeed = 0.67f;

    explicit GeneralizedAudioSource(bool fading) : _fading(fading) {}

    /// Stops what plays. A clip that is still fading out, with the same loop setting, comes back from where it is.
    void Play(const AudioClipAsync& clip, float volume, bool loop, float time);
    void Stop();
    bool IsPlaying() const;

    /// The clip that was set last, unless it has been left to fade out.
    AudioClip Clip() const;
    /// The name under which that clip was asked for.
    std::string_view ClipId() const { return _request ? std::string_view(_request->Name()) : std::string_view(); }

    /// The volume that it has, or is fading to.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetFading(bool fading);

    void Update() override;
    void OnDestroy() override { SetAudioClip(nullptr); }

private:
    void SetAudioClip(PrefabResultPtr request);
    bool TryTakeBack(const AudioClip& clip, bool loop);
    void Fade(float elapsed);

    bool _fading;
    float _volume = 1;
    PrefabResultPtr _request;
    Handle<AudioSource> _source;
    std::vector<Handle<AudioSource>> _fadingSources;
};

/// A fixed set of slots.
class AudioManagerChannel final : public Component {
public:
    void AddAudioSources(int count, bool fading);

    /// The first slot, or with `free` the first that is silent; null when there is none.
    GeneralizedAudioSource* TryGetAudioSource(bool free) const;
    /// The first slot that has the clip, playing or not; or null.
    GeneralizedAudioSource* TryFindAudioSource(const AudioClip& clip) const;
    bool IsPlaying(std::string_view id) const;
    void Stop();

    const std::vector<Handle<GeneralizedAudioSource>>& GetAllAudioSources() const { return _audioSources; }
    std::vector<Handle<GeneralizedAudioSource>> GetFreeAudioSources() const;

private:
    std::vector<Handle<GeneralizedAudioSource>> _audioSources;
};

}  // namespace hv::shell
