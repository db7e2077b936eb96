/*
 * Turns requests by name into playing clips. `Play` starts a cached clip at once; otherwise it
 * asks the prefab manager for it and leaves the request in `_resourceRequests`. On each tick of
 * the timer `CheckLoadedClips` moves what has arrived into `_audioClipsCache` and starts it with
 * the volume that its request has by then. `Stop` and `AdjustVolume` by name therefore look for a
 * source first and for a pending request second.
 */
#include "shell/audio/AudioManager.hpp"

#include <fmt/core.h>

#include "framework/log/EngineDebug.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::shell {
namespace {

// Like any negative volume it fails the test in `CheckLoadedClips`, so a pending clip marked with
// it is cached but not started.
constexpr float NeverStart = -1;

void Trace(std::string_view what, std::string_view subject) {
    if (Defines::SANDBOX) EngineDebug::Info(Channel::Audio, fmt::format("{}: {}", what, subject));
}

void WarnNotPlaying(std::string_view id) {
    if (!Defines::SANDBOX) return;
    EngineDebug::Warning(Channel::Audio, fmt::format("No audio clip with ID of '{}' is currently playing.", id));
}

}  // namespace

void AudioManager::Initialize() {
    Manager::Initialize();
    _timer->ONE_SECOND_TICK.Add(this, &AudioManager::CheckLoadedClips);
    _audioManager = SceneObject::Create("AudioManager");
    _channelMusic = _audioManager->AddComponent<AudioManagerChannel>();
    _channelSound = _audioManager->AddComponent<AudioManagerChannel>();
    _channelMusic->AddAudioSources(MusicChannels, true);
    _channelSound->AddAudioSources(SoundChannels, false);
}

void AudioManager::Dispose() {
    _backups = {};
    _timer->ONE_SECOND_TICK.Remove(this, &AudioManager::CheckLoadedClips);
    ClearCache();
    if (_audioManager) _audioManager->Destroy();
}

void AudioManager::SetMuteSound(bool mute) {
    // The new value is stored before the event goes out, so a listener that reads `MuteSound`
    // agrees with what it is told.
    if (std::exchange(_muteSound, mute) == mute) return;
    if (mute) {
        Stop(AudioClipChannel::Sound);
        Stop(AudioClipChannel::Effect);
    }
    MUTE_SOUND_CHANGE.Invoke(mute);
}

// Unmuting restarts nothing: the stopped music has to be played again.
void AudioManager::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    if (mute) Stop(AudioClipChannel::Music);
    MUTE_MUSIC_CHANGE.Invoke(mute);
}

void AudioManager::SetMuteFX(bool mute) {
    _muteFx = mute;
    // No source serves FX, so this stops nothing; a sandbox build logs it.
    if (mute) Stop(AudioClipChannel::FX);
    MUTE_FX_CHANGE.Invoke(mute);
}

void AudioManager::Play(const SoundTrackInfo& info, int backupPriority) {
    // Muted sounds and preloads skip the backup rule, so that something nobody hears cannot
    // silence or shut out a backup in the same frame.
    const bool isUnderBackupRule = info.Channel == AudioClipChannel::Sound && !_muteSound && info.Volume > 0;
    if (isUnderBackupRule && !CheckBackups(backupPriority, info.ID)) return;

    const auto cached = _audioClipsCache.find(info.ID);
    const bool isReady = cached != _audioClipsCache.end() && cached->second.IsReady();
    if (!isReady && !_resourceRequests.contains(info.ID)) {
        _resourceRequests[info.ID] = {info, _prefabManager->Get(info.ID, false, PrefabPriority::Low)};
    }
    // Negated, so that NaN ends here as a negative volume does. The load has been asked for by
    // now, which is all a preload needs.
    if (!(info.Volume >= 0)) return;
    Trace("Requesting to play", info.ID);
    if (isReady) StartClip(cached->second, info);
}

// Example within one frame: A with priority 2 passes and opens a group. B with 1 stops A and
// replaces the group. C with 2 is refused, as 1 < 2. D without a priority (-1) stops B and leaves
// an empty group of priority -1, which refuses every later backup. Equal priorities play together.
bool AudioManager::CheckBackups(int backupPriority, const std::string& id) {
    const int64_t frame = Time::FrameCount();
    const bool isBackup = backupPriority >= 0;
    const bool hasGroup = _backups.frame == frame;
    if (isBackup && _lastFrame == frame && (!hasGroup || _backups.priority < backupPriority)) return false;
    _lastFrame = frame;

    if (hasGroup && backupPriority < _backups.priority) {
        // This also reaches a clip that is still loading, which is then marked so that it does not
        // start on arrival.
        for (const std::string& silenced : _backups.ids) Stop(silenced, AudioClipChannel::Sound);
    }
    // Without a group only a backup opens one. A plain sound needs none, because `_lastFrame` is
    // enough to refuse the backups that follow it.
    if (hasGroup ? backupPriority < _backups.priority : isBackup) _backups = {frame, backupPriority, {}};
    if (isBackup) _backups.ids.push_back(id);
    return true;
}

void AudioManager::StartClip(const AudioClipAsync& clip, const SoundTrackInfo& info) {
    const bool isMusic = info.Channel == AudioClipChannel::Music;
    const AudioManagerChannel* sources = SourcesOf(info.Channel);
    // The mute is tested here because a clip may have been requested before the muting and arrive
    // after it. Effect obeys the mute of Sound.
    if (!clip.Clip() || !sources || (isMusic ? _muteMusic : _muteSound)) return;
    // Music takes its source even while that plays, which is what makes it cross-fade. Other
    // sounds need a silent source and are dropped when all are busy.
    if (GeneralizedAudioSource* source = sources->TryGetAudioSource(!isMusic)) {
        Trace("Playing", info.ID);
        source->Play(clip, info.Volume, info.Loop, 0);
    }
}

void AudioManager::CheckLoadedClips() {
    // The loop runs over a copy, because its body erases from the map and writes to it.
    for (const auto& [id, clip] : OrderedMap(_resourceRequests)) {
        if (clip.Request->IsLoading()) continue;
        if (!clip.IsReady() && !clip.Request->IsError()) {
            // Nothing holds a clip between its load and this check, so a collection may have taken it.
            _resourceRequests[id].Request = _prefabManager->Get(id, false, PrefabPriority::Low);
            continue;
        }
        _resourceRequests.erase(id);
        // A failed load is forgotten, so the next `Play` of that name asks the manager again.
        if (!clip.IsReady()) continue;
        Trace("Clip loaded", id);
        // The cache keeps a use of each clip, so that unloading what is unused leaves the clips it has.
        clip.Request->RetainAsset();
        // A name can be cached already if its clip was unloaded and then asked for again. The new
        // use is taken before the old one is given back, so the count does not touch zero in
        // between when both are the same request.
        if (const auto cached = _audioClipsCache.find(id); cached != _audioClipsCache.end())
            cached->second.Request->ReleaseAsset();
        _audioClipsCache[id] = clip;
        if (clip.ClipInfo.Volume >= 0) StartClip(clip, clip.ClipInfo);
    }
}

bool AudioManager::IsPlayed(std::string_view id, AudioClipChannel channel) const {
    const AudioManagerChannel* sources = SourcesOf(channel);
    return sources && sources->IsPlaying(id);
}

// Only sources are stopped; a clip that is still loading for this channel can start later.
void AudioManager::Stop(AudioClipChannel channel) {
    Trace("Stopping channel", EnumName(channel));
    if (AudioManagerChannel* sources = SourcesOf(channel)) sources->Stop();
}

void AudioManager::Stop(const std::string& id, AudioClipChannel channel, bool ignoreIfNotFound) {
    Trace("Stopping", id);
    if (GeneralizedAudioSource* source = FindSource(id, channel)) {
        source->Stop();
    } else if (SoundTrackInfo* pending = FindPending(id, channel)) {
        // The load goes on and the clip still ends up in the cache.
        pending->Volume = NeverStart;
    } else if (!ignoreIfNotFound) {
        WarnNotPlaying(id);
    }
}

void AudioManager::AdjustVolume(const std::string& id, AudioClipChannel channel, float volume) {
    if (GeneralizedAudioSource* source = FindSource(id, channel)) {
        source->SetVolume(volume);
    } else if (SoundTrackInfo* pending = FindPending(id, channel)) {
        // A volume of 0 or more also makes a preloaded or stopped request start when its clip
        // arrives.
        pending->Volume = volume;
    } else {
        WarnNotPlaying(id);
    }
}

void AudioManager::Vibrate() { Device::Vibrate(); }

void AudioManager::ClearCache() {
    // The map is emptied first, so nothing that runs during the unloading can find a clip that is
    // about to go.
    for (const auto& [id, clip] : std::exchange(_audioClipsCache, {})) {
        clip.Request->ReleaseAsset();
        clip.Request->Unload(true);
    }
}

AudioManagerChannel* AudioManager::SourcesOf(AudioClipChannel channel) const {
    if (channel == AudioClipChannel::Music) return _channelMusic.Get();
    return channel == AudioClipChannel::Sound || channel == AudioClipChannel::Effect ? _channelSound.Get() : nullptr;
}

// The cache supplies the clip to search for, so a name that is not cached has no source here, even
// while its clip plays.
GeneralizedAudioSource* AudioManager::FindSource(const std::string& id, AudioClipChannel channel) const {
    const auto cached = _audioClipsCache.find(id);
    const AudioManagerChannel* sources = SourcesOf(channel);
    return cached != _audioClipsCache.end() && sources ? sources->TryFindAudioSource(cached->second.Clip()) : nullptr;
}

// The channel must be the one in the pending request. The pointer leads into the map, so use it
// before the map changes.
SoundTrackInfo* AudioManager::FindPending(const std::string& id, AudioClipChannel channel) {
    AudioClipAsync* pending = _resourceRequests.Find(id);
    return pending && pending->ClipInfo.Channel == channel ? &pending->ClipInfo : nullptr;
}

}  // namespace hv::shell
