/*
 * Routes the board's sounds to audio channels and applies the mute switches. Initialize finds or
 * creates the shared scene object, takes its clip loader and collects its channels; Play then
 * looks up the clip, checks the mute state of the clip's channel and hands the clip over. Sound
 * and music have separate switches, and listeners hear of changes through two events. Dispose lets
 * go of the channels but leaves the scene object standing for the next service.
 */
#include "engine/views/SoundService.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Config.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/views/AudioChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/device/Device.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(SoundService);

namespace {

using enum SoundName;

// Read once, when the scene object has no channels yet. Each row becomes one AudioChannel with
// that many sources, ten in all.
constexpr struct {
    AudioClipChannel name;
    int sources;
} ChannelTable[] = {
    {AudioClipChannel::Effects, 5}, {AudioClipChannel::EffectsOverrideByTime, 3}, {AudioClipChannel::Sounds, 2}};

constexpr SoundName BasicSounds[] = {WrongMove,
                                     CubeMatch1,
                                     CubeZirur2,
                                     CubeMatch3,
                                     PowerUpCreate,
                                     PUMerge,
                                     LinePUUse,
                                     LinePUMergeLinePU,
                                     RadialPUUse,
                                     RadialPUMergeLinePU,
                                     RadialPUMergeRadialPU,
                                     ColorPUUse,
                                     ColorPUMergeColorPU,
                                     HammerUse,
                                     ColorMagnetUse,
                                     CrossFireworksUse,
                                     LinePUMakerUse,
                                     LevelAbilityCharge,
                                     LevelAbilityUse};

// A type without a case is logged and adds nothing, so preloading goes on with the basic sounds.
// Some names serve several types, such as UFODestroy and BoxDestroy; GetSoundNamesToPreload drops
// the repeats.
std::vector<SoundName> SoundsOf(ElementTypes type) {
    switch (type) {
        case ElementTypes::DropElement:
        case ElementTypes::BigDropElement: return {CactusDestroy, BigCactusDestroy, TargetHitCactus};
        case ElementTypes::Ball: return {SouvenirBallDestroy};
        case ElementTypes::StaticBlocker: return {ButterfliesDestroy, UFODestroy};
        case ElementTypes::Bubble: return {BubbleDestroy};
        case ElementTypes::ColoredBall: return {SkyLanternDestroy};
        case ElementTypes::Clay:
        case ElementTypes::ClayEmpty:
        case ElementTypes::ClayAim: return {SandDestroy, SandChange, SandLanding, TargetHitCrab};
        case ElementTypes::BoxOfSweets: return {BoxOfSweetsChange, BoxDestroy, BoxDestroySweets};
        case ElementTypes::Chocolate: return {ChocolateSpread, ChocolateDestroy};
        case ElementTypes::Cage: return {ChainDestroy, ChainDamage};
        case ElementTypes::ColoredBall2: return {ColoredBallChange};
        case ElementTypes::Ufo: return {UFOFlight, UFODestroy, TargetHitUFO};
        case ElementTypes::ColoredLanterns:
        case ElementTypes::SameColoredLanterns: return {ColoredLanternsChange, BoxDestroyLanterns};
        case ElementTypes::SuitCase: return {PearlChange, PearlDestroy};
        case ElementTypes::Clock: return {BallPlus2Open, BallPlus2Destroy};
        case ElementTypes::Generator: return {GeneratorAimUse};
        case ElementTypes::ColoredCrate: return {ColoredCrateChange};
        case ElementTypes::Fireworks: return {BoxChange, BoxDestroy};
        case ElementTypes::GeneratorBubble: return {BubbleCreate};
        default: Log::Info(Channel::Sound, fmt::format("Sound for {0} type not defined!", EnumName(type))); return {};
    }
}

}  // namespace

// Does nothing before Initialize, for a sound without clip data, or on a muted channel.
void SoundService::Play(SoundName soundName, float volume, bool loop) {
    AudioClipData* clipData = _loadingService ? _loadingService->GetAudioClipData(soundName) : nullptr;
    if (!clipData || IsChannelMuted(clipData->clipChannel)) return;
    // Loop and volume are written into the loader's own clip data, so they must be set before the
    // channel gets it, and each call overwrites what the last one left.
    clipData->loop = loop;
    clipData->volume = volume;
    if (AudioChannel* channel = GetChannel(clipData->clipChannel)) channel->Play(*clipData);
}

// The clip's channel is not looked up; every live channel is asked to stop the sound.
void SoundService::Stop(SoundName soundName) {
    for (const auto& channel : _channels) {
        if (channel) channel->Stop(soundName);
    }
}

void SoundService::Stop(AudioClipChannel clipChannel) {
    if (AudioChannel* channel = GetChannel(clipChannel)) channel->Stop();
}

void SoundService::StopAll() {
    if (_isSoundMuted) return;
    StopSounds();
}

// Leaves Music out, so muting or cleaning up sounds does not touch it. Unlike StopAll it ignores
// the mute flag.
void SoundService::StopSounds() {
    for (const AudioClipChannel channel :
         {AudioClipChannel::Sounds, AudioClipChannel::Effects, AudioClipChannel::EffectsOverrideByTime})
        Stop(channel);
}

void SoundService::SetVolume(AudioClipChannel channel, float value) {
    if (AudioChannel* found = GetChannel(channel)) found->SetVolume(value);
}

// Needs Initialize to have run, since that is where the loader is set.
void SoundService::Preload(const std::vector<ElementTypes>& types) {
    for (const SoundName soundName : PreloadingListFormatter::GetSoundNamesToPreload(types))
        _loadingService->PreloadAudioClip(soundName);
}

void SoundService::Vibrate() { Device::Vibrate(); }

void SoundService::SetIsSoundMuted(bool muted) {
    // Stores the new value and compares the old one in a single step. Setting the same value again
    // stops nothing and raises no event.
    if (std::exchange(_isSoundMuted, muted) == muted) return;
    // The flag is already set here, so StopAll would return at once; StopSounds has to be called
    // directly.
    if (muted) StopSounds();
    OnMuteSoundChange.Invoke(muted);
}

// Unlike the sound switch, this raises its event on every call, even when the value stays the
// same.
void SoundService::SetIsMusicMuted(bool muted) {
    _isMusicMuted = muted;
    if (muted) Stop(AudioClipChannel::Music);
    OnMuteMusicChange.Invoke(muted);
}

bool SoundService::IsChannelMuted(AudioClipChannel clipChannel) const {
    switch (clipChannel) {
        case AudioClipChannel::Effects:
        case AudioClipChannel::EffectsOverrideByTime:
        case AudioClipChannel::Sounds: return _isSoundMuted;
        case AudioClipChannel::Music: return _isMusicMuted;
    }
    // Reached for a value outside the four cases. Adding a channel to the enum means adding it
    // here too, or Play throws for its clips.
    throw std::out_of_range("clipChannel");
}

AudioChannel* SoundService::GetChannel(AudioClipChannel channelName) const {
    for (const auto& channel : _channels) {
        if (channel && channel->ChannelName == channelName) return channel.Get();
    }
    // An empty list means the service is not initialized or already disposed, and passes silently.
    // The error is logged when there are channels but not the one asked for.
    if (!_channels.empty()) Log::Error(Channel::Sound, fmt::format("Channel {0} not found!", EnumName(channelName)));
    return nullptr;
}

void SoundService::Cleanup() {
    BaseService::Cleanup();
    StopAll();
}

// Stopping has to come before the list is cleared, because the channels are reached through it.
void SoundService::Dispose() {
    BaseService::Dispose();
    StopAll();
    _channels.clear();
}

void SoundService::Initialize() {
    BaseService::Initialize();
    SceneObject* found = Scene::Find(Config::AudioServiceName);
    SceneObject& audioService = found ? *found : SceneObject::Create(Config::AudioServiceName);
    _loadingService = audioService.GetOrAddComponent<SoundLoadingService>();
    // One AudioChannel is enough to show that an earlier level has set the object up. Adding the
    // table again would double the channels.
    if (!audioService.GetComponent<AudioChannel>()) {
        for (const auto& [name, sources] : ChannelTable)
            audioService.AddComponent<AudioChannel>().Initialize(name, sources);
    }
    // Collected from the object in both cases, so channels just made and channels carried over are
    // treated alike.
    for (AudioChannel* channel : audioService.GetComponents<AudioChannel>()) _channels.emplace_back(channel);
}

std::vector<SoundName> PreloadingListFormatter::GetBasicSoundNamesToPreload() {
    return {std::begin(BasicSounds), std::end(BasicSounds)};
}

// Keeps the order of first appearance. For StaticBlocker and Ufo the 19 basic names come first,
// then ButterfliesDestroy and UFODestroy, then UFOFlight and TargetHitUFO; the second UFODestroy
// is skipped, which makes 23.
std::vector<SoundName> PreloadingListFormatter::GetSoundNamesToPreload(const std::vector<ElementTypes>& elementTypes) {
    std::vector<SoundName> names = GetBasicSoundNamesToPreload();
    for (const ElementTypes type : elementTypes) {
        for (const SoundName name : SoundsOf(type)) {
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

}  // namespace hv::engine
