/*
 * Stands in for the audio manager and turns calls into lines of `journal`, which a test can
 * compare in order. Only Play and the Stop that takes an id write there; the other calls do
 * nothing, and the questions about muting and playing are answered with false.
 */
#pragma once

#include <fmt/format.h>

#include "shell/audio/IAudioManager.hpp"

namespace hv::system::test {

/// Writes down what is played and stopped, as "Play LobbyMusic 1 loop".
struct Audio : shell::IAudioManager {
    bool MuteSound() const override { return false; }
    bool MuteMusic() const override { return false; }
    bool MuteFX() const override { return false; }
    void SetMuteSound(bool) override {}
    void SetMuteMusic(bool) override {}
    void SetMuteFX(bool) override {}
    void Play(const shell::SoundTrackInfo& info, int) override {
        // Volume 0 is still written down; a negative volume leaves no line.
        if (info.Volume >= 0)
            journal.push_back(fmt::format("Play {} {}{}", info.ID, info.Volume, info.Loop ? " loop" : ""));
    }
    bool IsPlayed(std::string_view, shell::AudioClipChannel) const override { return false; }
    void Stop(shell::AudioClipChannel) override {}
    void Stop(const std::string& id, shell::AudioClipChannel, bool) override { journal.push_back("Stop " + id); }
    void AdjustVolume(const std::string&, shell::AudioClipChannel, float) override {}
    void Vibrate() override {}
    void ClearCache() override {}

    std::vector<std::string> journal;
};

}  // namespace hv::system::test
