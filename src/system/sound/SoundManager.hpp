/*
 * Stands between the game's sound names and the audio manager. Settings and playback are passed
 * straight on; the choice of music is the part decided here, from the state manager's answers.
 */
#pragma once

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/context/Manager.hpp"
#include "shell/audio/IAudioManager.hpp"

namespace hv::system {

/// Plays the game's named sounds, and the music of the state that it is in.
class SoundManager final : public Manager, public game::ISoundManager {
public:
    void Initialize() override;
    void Dispose() override;

    // The audio manager holds mute flags, so the getters and setters of this group invert the
    // value. No copy is kept here that could drift from it.
    bool IsSoundEnabled() const override { return !_audioManager->MuteSound(); }
    void SetIsSoundEnabled(bool enabled) override { _audioManager->SetMuteSound(!enabled); }
    bool IsMusicEnabled() const override { return !_audioManager->MuteMusic(); }
    void SetIsMusicEnabled(bool enabled) override;
    bool IsFXEnabled() const override { return !_audioManager->MuteFX(); }
    void SetIsFXEnabled(bool enabled) override { _audioManager->SetMuteFX(!enabled); }

    void Play(game::AudioNames name, float volume = 1, bool loop = false) override;
    void Stop(game::AudioNames name) override;
    void Stop(shell::AudioClipChannel channel) override { _audioManager->Stop(channel); }
    void Vibrate() override { _audioManager->Vibrate(); }

private:
    // The argument goes unused: the handler asks the state manager for the current and the
    // previous state, so both must already be up to date when the event fires.
    void OnStateChanged(const game::GameState& state);
    void PlayMusic();
    bool IsOnMap() const;

    Inject<shell::IAudioManager> _audioManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
};

}  // namespace hv::system
