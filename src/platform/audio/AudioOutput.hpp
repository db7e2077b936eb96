#pragma once

#include <memory>
#include <vector>

#include "platform/core/Tracked.hpp"

namespace hv {

class Mixer;

/// Sends this run's sound to the speakers for as long as it lives; silent while the application is paused.
/// A machine without a sound device is no error.
class AudioDevice : public Tracked {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _isOpen; }

private:
    static void Fill(void* device, unsigned char* bytes, int size);

    std::shared_ptr<Mixer> _mixer;
    bool _isOpen = false;
};

/// Listens in place of a device: collects the mixed sound of every frame while it lives.
class AudioRecorder : public Tracked {
public:
    AudioRecorder();

    /// What was heard since the last call, at Mixer::SampleRate.
    std::vector<float> Take();
    /// The loudest sample of that.
    float TakePeak();

private:
    void Listen();

    std::vector<float> _samples;
    /// The part of a sample that the frames so far left over.
    double _owed = 0;
};

}  // namespace hv
