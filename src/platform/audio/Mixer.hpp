#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace hv {

/// Adds up the sounds that play into one channel. Sources tell it what to play and never ask it anything, so the
/// game runs the same whether a device, a test or nobody listens. Any thread may call it.
class Mixer {
public:
    static constexpr int SampleRate = 44100;

    /// The mixer of this run.
    static std::shared_ptr<Mixer> Shared();

    /// Returns the number of the new voice.
    int Start(AudioClip clip, float time, float volume, bool loop);
    void Adjust(int voice, float volume, bool loop);
    void Stop(int voice);
    /// Paused, it gives silence and its voices stand still.
    void SetPaused(bool paused);

    /// The next samples, from -1 to 1.
    void Mix(std::span<float> output);

private:
    struct Voice {
        /// False when it has nothing more to give.
        bool AddTo(std::span<float> output);

        int number = 0;
        AudioClip clip;
        /// In the clip's samples.
        double position = 0;
        float volume = 0;
        /// Follows the volume over a few milliseconds, because a jump would click.
        float gain = 0;
        bool loops = false;
        bool isStopping = false;
        bool wasHeard = false;
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
    int _lastNumber = 0;
    bool _isPaused = false;
};

}  // namespace hv
