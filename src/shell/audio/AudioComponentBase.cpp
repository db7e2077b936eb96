/*
 * Lets scene data list sounds and start them by name, passing each match on to the injected audio
 * manager.
 */
#include "shell/audio/AudioComponentBase.hpp"

#include "platform/records/Codecs.hpp"

namespace hv::shell {

HV_COMPONENT(AudioComponentBase);
HV_COMPONENT(AudioLocationComponent);

void AudioComponentBase::Describe(Fields<AudioComponentBase>& f) {
    f("options", &AudioComponentBase::options);
    // The cast picks the overload that takes a name; the bare address of `Play` would be
    // ambiguous.
    f.Method("Play", static_cast<void (AudioComponentBase::*)(const std::string&)>(&AudioComponentBase::Play));
}

void AudioComponentBase::Play(const SoundTrackInfo& audioClipInfo) {
    if (_audioManager) _audioManager->Play(audioClipInfo);
}

void AudioComponentBase::Play(const std::string& id) {
    for (const SoundTrackInfo& option : options) {
        if (option.ID == id) Play(option);
    }
}

}  // namespace hv::shell
