/*
 * Holds the state behind playing by name: loads under way, clips that have arrived, the two
 * channels that play them and the record of backup sounds. A name moves from `_resourceRequests`
 * to `_audioClipsCache` when its load succeeds.
 */
#pragma once

#include <map>

#include "framework/context/Manager.hpp"
#include "platform/core/OrderedMap.hpp"
#include "shell/audio/AudioSources.hpp"

namespace hv {
class ITimer;
}

namespace hv::shell {

class AudioManager : public Manager, public IAudioManager {
public:
    // One is enough, since a replaced track fades out on an audio source of its own.
    static constexpr int MusicChannels = 1;
    static constexpr int SoundChannels = 10;

    using IAudioManager::Play;

    void Initialize() override;
    void Dispose() override;

    bool MuteSound() const override { return _muteSound; }
    bool MuteMusic() const override { return _muteMusic; }
    bool MuteFX() const override { return _muteFx; }
    void SetMuteSound(bool mute) override;
    void SetMuteMusic(bool mute) override;
    void SetMuteFX(bool mute) override;

    void Play(const SoundTrackInfo& info, int backupPriority = NoPriority) override;
    bool IsPlayed(std::string_view id, AudioClipChannel channel) const override;
    void Stop(AudioClipChannel channel) override;
    void Stop(const std::string& id, AudioClipChannel channel, bool ignoreIfNotFound = false) override;
    void AdjustVolume(const std::string& id, AudioClipChannel channel, float volume) override;
    void Vibrate() override;
    void ClearCache() override;

private:
    /// The backup sounds of one frame that have not been silenced.
    struct BackupGroup {
        // The group counts only while this equals the current frame, so an old one needs no
        // clearing.
        int64_t frame = -1;
        // The lowest number so far in the frame, or `NoPriority` once a plain sound has silenced
        // the group.
        int priority = 0;
        std::vector<std::string> ids;
    };

    /// Whether the sound may go ahead.
    bool CheckBackups(int backupPriority, const std::string& id);
    void StartClip(const AudioClipAsync& clip, const SoundTrackInfo& info);
    void CheckLoadedClips();

    /// Null for a channel without sources.
    AudioManagerChannel* SourcesOf(AudioClipChannel channel) const;
    GeneralizedAudioSource* FindSource(const std::string& id, AudioClipChannel channel) const;
    SoundTrackInfo* FindPending(const std::string& id, AudioClipChannel channel);

    Inject<IPrefabManager> _prefabManager{this};
    Inject<ITimer> _timer{this};
    Handle<SceneObject> _audioManager;
    Handle<AudioManagerChannel> _channelMusic;
    Handle<AudioManagerChannel> _channelSound;
    // Each entry owns one retained use of its clip, given back by `ClearCache` or when a newer
    // load replaces it.
    std::map<std::string, AudioClipAsync> _audioClipsCache;
    // The `ClipInfo` in here can still change: `Stop` and `AdjustVolume` write the volume with
    // which the clip will start.
    OrderedMap<std::string, AudioClipAsync> _resourceRequests;
    /// The last frame in which a sound passed the backup rule.
    int64_t _lastFrame = -1;
    BackupGroup _backups;
    // Covers Effect as well as Sound.
    bool _muteSound = false;
    bool _muteMusic = false;
    bool _muteFx = false;
};

}  // namespace hv::shell
