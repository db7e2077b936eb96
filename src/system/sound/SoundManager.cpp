/*
 * Plays sounds by enum value: the value's own name serves as the clip name, and its ending picks
 * the channel. Music follows the game state, as every state change runs through PlayMusic, which
 * ends the lobby track and then starts the loop that fits the new state. The subscription lives
 * from Initialize to Dispose.
 */
#include "system/sound/SoundManager.hpp"

#include <fmt/core.h>
#include <stdexcept>

namespace hv::system {

using enum game::AudioNames;
using game::GameState;

namespace {

constexpr float EnterOnMapVolume = 0.35f;

shell::AudioClipChannel ChannelOf(game::AudioNames name) {
    using enum shell::AudioClipChannel;
    // TapButtonSound ends with Sound and so goes to that channel; LobbyMusic goes to Music.
    for (const auto channel : {Sound, Music, FX}) {
        if (EnumName(name).ends_with(EnumName(channel))) return channel;
    }
    // A name without such an ending throws, from Stop as well as from Play.
    throw std::invalid_argument(
        fmt::format("Audio name {0} must contains AudioClipChannel name in the end!", EnumName(name)));
}

}  // namespace

void SoundManager::Initialize() {
    Manager::Initialize();
    for (const auto name : {TapButtonSound, RewardCollectedSound, RewardReceivedStar1Sound, RewardReceivedStar2Sound,
                            RewardReceivedStar3Sound, RewardReceivedAllStarsSparkleSound, CoinDropSound}) {
        _audioManager->Preload(EnumName(name));
    }
    _gameStateManager->CHANGE_STATE.Add(this, &SoundManager::OnStateChanged);
}

void SoundManager::Dispose() {
    if (_gameStateManager) _gameStateManager->CHANGE_STATE.RemoveAll(this);
}

void SoundManager::SetIsMusicEnabled(bool enabled) {
    _audioManager->SetMuteMusic(!enabled);
    // Switching the music on also starts the track of the current state; a state with no track of
    // its own starts none.
    if (enabled) PlayMusic();
}

void SoundManager::Play(game::AudioNames name, float volume, bool loop) {
    _audioManager->Play(EnumName(name), ChannelOf(name), volume, loop);
}

void SoundManager::Stop(game::AudioNames name) { _audioManager->Stop(EnumName(name), ChannelOf(name)); }

void SoundManager::OnStateChanged(const GameState&) {
    PlayMusic();
    // Only a return from a level is announced: Game to Main plays this, Main to HillClimb does
    // not.
    if (IsOnMap() && _gameStateManager->IsPreviousState(GameState::Game)) Play(EnterOnMapSound, EnterOnMapVolume);
}

void SoundManager::PlayMusic() {
    // Between Main and HillClimb the lobby track is stopped here and started again below.
    if (_gameStateManager->IsPreviousState(GameState::Main) ||
        _gameStateManager->IsPreviousState(GameState::HillClimb)) {
        Stop(LobbyMusic);
    }
    if (IsOnMap()) {
        Play(LobbyMusic, 1, true);
    } else if (_gameStateManager->IsCurrent(GameState::Game)) {
        Play(LevelMusic, 1, true);
    }
}

bool SoundManager::IsOnMap() const {
    return _gameStateManager->IsCurrent(GameState::Main) || _gameStateManager->IsCurrent(GameState::HillClimb);
}

}  // namespace hv::system
