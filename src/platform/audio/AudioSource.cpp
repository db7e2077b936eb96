/*
 * Starts and stops one voice in the shared mixer and works out from the unscaled clock whether it
 * still plays and where it is. The mixer is told of changes but never asked, so _startTime and
 * _loops must stay in step with what it was told.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.hpp"
#include "platform/core/Time.hpp"

namespace hv {

HV_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) Mixer::Shared()->Adjust(_voice, _volume, _loops);
}

void AudioSource::SetLoop(bool loop) {
    if (IsPlaying()) {
        // Counted afresh from the present position: 5 s into a looping 2 s clip is position 1, so
        // without the loop it plays 1 s more instead of counting as over.
        _startTime = Time::UnscaledNow() - Position();
        Mixer::Shared()->Adjust(_voice, _volume, loop);
    } else if (_voice) {
        // A voice that has run out is dropped, or IsPlaying would turn true again once _loops is
        // set.
        Stop();
    }
    _loops = loop;
}

void AudioSource::Play() {
    // Taken before Stop, which sets it back to 0.
    const float position = _nextPosition;
    Stop();
    if (!IsActiveAndEnabled() || _clip.Length() <= 0) return;
    _startTime = Time::UnscaledNow() - position;
    _voice = Mixer::Shared()->Start(_clip, position, _volume, _loops);
}

void AudioSource::Stop() {
    if (_voice) Mixer::Shared()->Stop(std::exchange(_voice, 0));
    _nextPosition = 0;
}

bool AudioSource::IsPlaying() const { return _voice && (_loops || Elapsed() < _clip.Length()); }

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), _clip.Length())) : _nextPosition;
}

void AudioSource::SetPosition(float seconds) {
    _nextPosition = std::clamp(seconds, 0.f, _clip.Length());
    // Play takes up the new position through _nextPosition.
    if (IsPlaying()) Play();
}

void AudioSource::OnEnable() {
    if (_playsOnEnable) Play();
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::GetClip, &AudioSource::SetClip);
    f("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    f("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    f("playOnEnable", &AudioSource::_playsOnEnable);
    f.Method("Play", &AudioSource::Play);
    f.Method("Stop", &AudioSource::Stop);
}

double AudioSource::Elapsed() const { return Time::UnscaledNow() - _startTime; }

}  // namespace hv
