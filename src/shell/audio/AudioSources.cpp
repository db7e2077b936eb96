/*
 * Plays clips in slots, each driving an engine audio source. A slot that fades hands its old
 * source to `_fadingSources` when it stops, and `Update` lowers those while it raises the current
 * one; other slots cut off at once and reuse their source. The slot retains the request of its
 * latest clip until another replaces it or the slot is destroyed.
 */
#include "shell/audio/AudioSources.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"

namespace hv::shell {

void GeneralizedAudioSource::Play(const AudioClipAsync& clip, float volume, bool loop, float time) {
    // Stopping comes first, so on a fading slot a clip that is played again lands among the fading
    // ones and is taken straight back without a break.
    Stop();
    SetAudioClip(clip.Request);
    _volume = Clamp01(volume);
    // A clip taken back keeps its position, so `time` is not used; `Fade` brings it from its
    // present volume to the new one.
    if (TryTakeBack(clip.Clip(), loop)) return;

    if (!_source) _source = Object().AddComponent<AudioSource>();
    _source->SetEnabled(true);
    _source->SetClip(clip.Clip());
    _source->SetLoop(loop);
    _source->SetPosition(time);
    // A fading slot starts silent and `Fade` raises it; reaching volume 1 at 0.33 a second takes
    // about three seconds.
    _source->SetVolume(_fading ? 0 : _volume);
    _source->Play();
}

bool GeneralizedAudioSource::TryTakeBack(const AudioClip& clip, bool loop) {
    // Sources that are destroyed or have lost their clip go first, because the search below
    // dereferences every entry.
    std::erase_if(_fadingSources, [](const Handle<AudioSource>& source) { return !source || !source->GetClip(); });
    // The one that began to fade last is the loudest.
    const auto fading = std::ranges::find_if(_fadingSources.rbegin(), _fadingSources.rend(), [&](const auto& source) {
        return source->IsPlaying() && source->GetClip().Path() == clip.Path() && source->Loop() == loop;
    });
    if (fading == _fadingSources.rend()) return false;
    // `Stop` leaves a source here if it was not playing. It is destroyed, or it would stay on the
    // object with nothing referring to it.
    if (_source) _source->Destroy();
    _source = *fading;
    // The base of a reverse iterator is one element further on. With [A, B, C] and B found,
    // `base()` is at C, and stepping on once first gives B.
    _fadingSources.erase(std::next(fading).base());
    return true;
}

void GeneralizedAudioSource::Stop() {
    if (!IsPlaying()) return;
    if (_fading) {
        _fadingSources.push_back(std::exchange(_source, nullptr));
    } else {
        _source->SetEnabled(false);
    }
}

bool GeneralizedAudioSource::IsPlaying() const { return _source && _source->IsPlaying(); }

AudioClip GeneralizedAudioSource::Clip() const { return _source ? _source->GetClip() : AudioClip(); }

void GeneralizedAudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (!_source) return;
    // On a fading slot only the target changes, and `Fade` moves towards it.
    if (!_fading) _source->SetVolume(_volume);
    // Volume 0 switches the source off at once, even on a fading slot.
    _source->SetEnabled(_volume > 0);
}

void GeneralizedAudioSource::SetFading(bool fading) {
    _fading = fading;
    if (fading) return;
    if (_source) _source->SetVolume(_volume);
    for (const Handle<AudioSource>& source : std::exchange(_fadingSources, {})) source->Destroy();
}

void GeneralizedAudioSource::Update() {
    if (_fading) Fade(Time::UnscaledDeltaTime());
    // Both must be zero: a clip that begins to fade in has no volume yet, and one that fades to
    // silence can still be heard.
    const bool staysSilent = _source && _source->Volume() <= 0 && _volume <= 0;
    if (_source && (staysSilent || !_source->IsPlaying())) _source->SetEnabled(false);
}

void GeneralizedAudioSource::Fade(float elapsed) {
    const float fall = elapsed * FadingOutSpeed;
    std::erase_if(_fadingSources, [&](const Handle<AudioSource>& source) {
        source->SetVolume(source->Volume() - fall);
        if (source->Volume() > 0) return false;
        source->Destroy();
        return true;
    });
    if (!_source) return;
    const float volume = _source->Volume();
    // Moves towards the target without passing it. After 0.1 s at volume 0.5 the range is 0.433 to
    // 0.533, so a target of 1 gives 0.533 and a target of 0.5 stays.
    _source->SetVolume(std::clamp(_volume, volume - fall, volume + elapsed * FadingInSpeed));
}

void GeneralizedAudioSource::SetAudioClip(PrefabResultPtr request) {
    if (_request) _request->ReleaseAsset();
    _request = std::move(request);
    if (_request) _request->RetainAsset();
}

void AudioManagerChannel::AddAudioSources(int count, bool fading) {
    for (int i = 0; i < count; ++i) _audioSources.push_back(Object().AddComponent<GeneralizedAudioSource>(fading));
}

GeneralizedAudioSource* AudioManagerChannel::TryGetAudioSource(bool free) const {
    const auto candidates = free ? GetFreeAudioSources() : _audioSources;
    return candidates.empty() ? nullptr : candidates.front().Get();
}

GeneralizedAudioSource* AudioManagerChannel::TryFindAudioSource(const AudioClip& clip) const {
    const auto found = std::ranges::find(_audioSources, clip, [](const auto& source) { return source->Clip(); });
    // An empty clip is turned away, because slots without a source report an empty clip too.
    return clip && found != _audioSources.end() ? found->Get() : nullptr;
}

bool AudioManagerChannel::IsPlaying(std::string_view id) const {
    // A slot keeps its request after it stops, so the name alone does not show that it plays.
    return std::ranges::any_of(_audioSources,
                               [&](const auto& source) { return source->IsPlaying() && source->ClipId() == id; });
}

void AudioManagerChannel::Stop() {
    for (const Handle<GeneralizedAudioSource>& source : _audioSources) source->Stop();
}

std::vector<Handle<GeneralizedAudioSource>> AudioManagerChannel::GetFreeAudioSources() const {
    std::vector<Handle<GeneralizedAudioSource>> free = _audioSources;
    std::erase_if(free, [](const auto& source) { return source->IsPlaying(); });
    return free;
}

}  // namespace hv::shell
