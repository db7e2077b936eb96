/*
 * Finds sound clips by folder and plays them through a small set of sources for each channel.
 * SoundLoadingService turns a sound name into a cached record, whose channel is the folder where
 * the clip was found. AudioChannel accepts records of its own channel only, picks a source and
 * lets its controller play the record. Controllers keep a pointer to the record, so it must
 * outlive them.
 */
#include "engine/views/AudioChannel.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Console.hpp"

namespace hv::engine {

// A TargetHit clip of 2 seconds may start again after 0.3 seconds; a share of 1 means that the
// clip must have ended. Only the EffectsOverrideByTime channel asks for this.
float AudioOverrideTimeSettings::GetOverrideTime(SoundName soundName) {
    switch (soundName) {
        case SoundName::PowerUpCreate:
        case SoundName::PowerUpFlight: return 0.3f;
        case SoundName::TargetHit: return 0.15f;
        default: return 1;
    }
}

std::string AudioClipsPathProviderConfiguration::GetPath(AudioClipChannel channel, SoundName soundName) const {
    return fmt::format("{}/{}/{}", _pathToSoundFolder, EnumName(channel), EnumName(soundName));
}

AudioClipData* SoundLoadingService::GetAudioClipData(SoundName soundName) {
    const auto cached = std::ranges::find(_cache, soundName, &AudioClipData::soundName);
    if (cached != _cache.end()) return &*cached;

    for (const AudioClipChannel channel : EnumValues<AudioClipChannel>()) {
        AudioClip clip;
        Console::Guard([&] { clip = AudioClip::Find(_audioClipsPathProvider.GetPath(channel, soundName)); });
        if (!clip) continue;
        Log::Info(Channel::Sound, fmt::format("AudioClip {0} is loaded", EnumName(soundName)));
        return &_cache.emplace_back(clip, soundName, channel, AudioOverrideTimeSettings::GetOverrideTime(soundName));
    }
    // A miss is not cached, so each further request searches the folders and warns again.
    Log::Warning(Channel::Sound, fmt::format("AudioClip {0} not found!", EnumName(soundName)));
    return nullptr;
}

// Without a clip, or with one of length 0, the sound counts as fully played, which avoids a
// division by zero and never holds up a restart.
float AudioSourceController::PlayedShare() const {
    const float length = _clipData ? _clipData->clip.Length() : 0;
    return length > 0 ? _source->Position() / length : 1;
}

bool AudioSourceController::IsTooEarlyToRestart() const {
    return IsPlaying() && AudioChannel::GetPercentTime(*this) < _clipData->overrideTime;
}

void AudioSourceController::Play(AudioClipData& clipData) {
    _clipData = &clipData;
    _source->SetClip(clipData.clip);
    _source->SetVolume(clipData.volume);
    _source->SetLoop(clipData.loop);
    // Stop and a volume of 0 leave the source disabled, so it has to be enabled before it plays.
    _source->SetEnabled(true);
    _source->Play();
}

void AudioSourceController::SetVolume(float volume) {
    // The record is shared with the cache, so the next Play of this sound starts at this volume
    // too.
    if (_clipData) _clipData->volume = volume;
    _source->SetVolume(volume);
    _source->SetEnabled(volume > 0);
}

void AudioChannel::Initialize(AudioClipChannel channel, int sourcesCount) {
    ChannelName = channel;
    for (int i = 0; i < sourcesCount; ++i) _audioSources.emplace_back(Object().AddComponent<AudioSource>());
}

void AudioChannel::Play(AudioClipData& clipData) {
    if (clipData.clipChannel != ChannelName) {
        return Log::Info(Channel::Sound, fmt::format("Wrong clip's channel! Controller channel: {0}. Clip channel: {1}",
                                                     EnumName(ChannelName), EnumName(clipData.clipChannel)));
    }
    if (AudioSourceController* controller = GetAvailableAudioSourceController(clipData.soundName))
        controller->Play(clipData);
}

void AudioChannel::Stop() {
    for (AudioSourceController& source : _audioSources) source.Stop();
}

void AudioChannel::Stop(SoundName soundName) {
    for (AudioSourceController& source : _audioSources) {
        if (source.Holds(soundName)) source.Stop();
    }
}

void AudioChannel::SetVolume(float volume) {
    _channelVolume = volume;
    for (AudioSourceController& source : _audioSources) {
        if (source.IsPlaying()) source.SetVolume(volume);
    }
}

AudioSourceController* AudioChannel::GetAvailableAudioSourceController(SoundName soundName) {
    if (_audioSources.empty()) {
        Log::Error(Channel::Sound, "Sources aren't initialized!");
        return nullptr;
    }
    const auto none = _audioSources.end();
    const auto same =
        std::ranges::find_if(_audioSources, [soundName](const auto& source) { return source.Holds(soundName); });
    const auto idle = std::ranges::find_if_not(_audioSources, &AudioSourceController::IsPlaying);
    if (ChannelName == AudioClipChannel::EffectsOverrideByTime && same != none && same->IsTooEarlyToRestart())
        return nullptr;

    // Only plain effects may sound several times at once.
    const bool overlaps =
        ChannelName != AudioClipChannel::Sounds && ChannelName != AudioClipChannel::EffectsOverrideByTime;
    // Sounds and EffectsOverrideByTime restart the source that holds the sound before they take an
    // idle one; the other channels do the reverse. With the first source playing the sound and the
    // second idle, Effects takes the second and Sounds the first.
    for (const auto choice : {overlaps ? idle : same, overlaps ? same : idle}) {
        if (choice != none) return &*choice;
    }
    // Every source is busy with some other sound, so the first one is cut off.
    return &_audioSources.front();
}

}  // namespace hv::engine
