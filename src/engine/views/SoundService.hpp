#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"
#include "engine/model/SoundName.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::engine {

class AudioChannel;
class SoundLoadingService;
enum class AudioClipChannel;

/// Plays the board's short sounds. Its channels and clips live on a scene object, and carry over to the next level.
class SoundService : public BaseService {
public:
    void Play(SoundName soundName, float volume = 1, bool loop = false);
    void Stop(SoundName soundName);
    void Stop(AudioClipChannel clipChannel);
    /// Nothing plays while sound is muted, so this then does nothing.
    void StopAll();
    void SetVolume(AudioClipChannel channel, float value);
    /// Loads the sounds that every level has, and those of these element types.
    void Preload(const std::vector<ElementTypes>& types);
    void Vibrate();

    bool IsSoundMuted() const { return _isSoundMuted; }
    /// Muting stops what plays.
    void SetIsSoundMuted(bool muted);
    bool IsMusicMuted() const { return _isMusicMuted; }
    void SetIsMusicMuted(bool muted);
    bool IsChannelMuted(AudioClipChannel clipChannel) const;
    /// Null for Music, which the board does not play, and for all once it is disposed.
    AudioChannel* GetChannel(AudioClipChannel channelName) const;

    void Cleanup() override;
    void Dispose() override;

    OneListener<bool> OnMuteSoundChange;
    OneListener<bool> OnMuteMusicChange;

protected:
    void Initialize() override;

private:
    void StopSounds();

    std::vector<Handle<AudioChannel>> _channels;
    Handle<SoundLoadingService> _loadingService;
    bool _isSoundMuted = false;
    bool _isMusicMuted = false;
};

/// The sounds to load before a level plays.
struct PreloadingListFormatter {
    /// Those of every level.
    static std::vector<SoundName> GetBasicSoundNamesToPreload();
    /// The basic sounds, then those of the element types, each once.
    static std::vector<SoundName> GetSoundNamesToPreload(const std::vector<ElementTypes>& elementTypes);
};

}  // namespace hv::engine
