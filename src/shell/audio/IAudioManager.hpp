#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "platform/records/Fields.hpp"

namespace hv::shell {

/// Music has one source, which cross-fades. Sound and Effect share ten. A clip on FX is loaded but never heard.
enum class AudioClipChannel { Music = 100, Sound = 200, FX = 300, Effect = 400 };
HV_ENUM(AudioClipChannel, Music, Sound, FX, Effect)

struct SoundTrackInfo {
    /// The clip's name, as the asset manager knows it.
    std::string ID;
    /// A negative volume loads the clip without playing it.
    float Volume = 1;
    bool Loop = false;
    AudioClipChannel Channel = AudioClipChannel::Sound;
};
HV_RECORD(SoundTrackInfo, (), (ID, Volume, Loop, Channel))

/// Plays clips by name. One that is not loaded yet starts at the first whole second after it has arrived.
class IAudioManager {
public:
    static constexpr int NoPriority = -1;

    virtual ~IAudioManager() = default;

    /// With the new value. Only that of the sound is skipped when nothing changes.
    OneListener<bool> MUTE_MUSIC_CHANGE;
    OneListener<bool> MUTE_SOUND_CHANGE;
    OneListener<bool> MUTE_FX_CHANGE;

    virtual bool MuteSound() const = 0;
    virtual bool MuteMusic() const = 0;
    virtual bool MuteFX() const = 0;
    virtual void SetMuteSound(bool mute) = 0;
    virtual void SetMuteMusic(bool mute) = 0;
    virtual void SetMuteFX(bool mute) = 0;

    /// A Sound with a priority of 0 or more is a backup: within a frame it gives way to any sound with a lower number
    /// or with none.
    virtual void Play(const SoundTrackInfo& info, int backupPriority = NoPriority) = 0;

    void Play(std::string id, AudioClipChannel channel, float volume = 1, bool loop = false,
              int backupPriority = NoPriority) {
        Play({std::move(id), volume, loop, channel}, backupPriority);
    }

    /// Does nothing while that clip plays.
    void PlaySingle(const std::string& id, AudioClipChannel channel) {
        if (!IsPlayed(id, channel)) Play(id, channel);
    }

    void Preload(std::string id) { Play(std::move(id), AudioClipChannel::Sound, -1); }

    virtual bool IsPlayed(std::string_view id, AudioClipChannel channel) const = 0;
    virtual void Stop(AudioClipChannel channel) = 0;
    /// These two reach the first source that has the clip, or else its pending request.
    virtual void Stop(const std::string& id, AudioClipChannel channel, bool ignoreIfNotFound = false) = 0;
    virtual void AdjustVolume(const std::string& id, AudioClipChannel channel, float volume) = 0;

    virtual void Vibrate() = 0;
    /// What plays goes on, and so do the loads.
    virtual void ClearCache() = 0;
};

}  // namespace hv::shell
