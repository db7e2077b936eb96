#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// Plays one sound at a time. Whether it plays, and how far it is, follow from the unscaled time of the frames, so
/// they are the same with and without a device. Disabling it stops it.
class AudioSource final : public Component {
public:
    const AudioClip& GetClip() const { return _clip; }
    /// Stops what plays.
    void SetClip(AudioClip clip);
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loops; }
    void SetLoop(bool loop);

    /// From the start, or from the position set while it was silent. Nothing happens while it is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// clip, volume, loop, playOnEnable; the methods Play and Stop.
    static void Describe(Fields<AudioSource>& f);

private:
    double Elapsed() const;

    AudioClip _clip;
    float _volume = 1;
    bool _loops = false;
    bool _playsOnEnable = false;
    /// In the mixer; 0 for none.
    int _voice = 0;
    /// When the clip's start was, or would have been, played.
    double _startTime = 0;
    float _nextPosition = 0;
};

}  // namespace hv
