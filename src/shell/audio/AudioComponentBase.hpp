#pragma once

#include <vector>

#include "framework/injection/Inject.hpp"
#include "platform/scene/Component.hpp"
#include "shell/audio/IAudioManager.hpp"

namespace hv::shell {

/// Lets a button or an animation event play sounds that its template lists. It is silent until it is injected.
class AudioComponentBase : public Component, public Injectable {
public:
    virtual void Play(const SoundTrackInfo& audioClipInfo);
    /// Plays every option of that name.
    void Play(const std::string& id);

    std::vector<SoundTrackInfo> options;

    /// options; the method Play.
    static void Describe(Fields<AudioComponentBase>& f);

private:
    Inject<IAudioManager> _audioManager{this};
};

/// The same, for the scenery of a location.
class AudioLocationComponent final : public AudioComponentBase {};

}  // namespace hv::shell
