#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace hv {

/// One run of the game. While it exists there is a scene and time can pass; its end quits the application, destroys
/// the scene and resets all process-wide state, so another run can follow in the same process.
class Runtime {
public:
    static constexpr double DefaultFrameTime = 1.0 / 60;

    explicit Runtime(uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One whole frame. Nothing that the game throws escapes it.
    void Step(double elapsed = DefaultFrameTime);
    /// Whether each step waits until the time since the step before is at least its own: frames then keep pace with
    /// the machine's clock, as a window's do, instead of coming as fast as they are made.
    void KeepPace(bool isPaced) { _isPaced = isPaced; }
    void RunFrames(int count);
    void RunFor(double seconds);
    /// Returns false if the condition still does not hold after so many seconds of frames.
    bool RunUntil(const std::function<bool()>& condition, double timeLimit = 60);

    /// What a step took, in seconds: of the wall clock, and of the processor on this thread.
    struct StepTimes {
        double seconds = 0;
        double processorSeconds = 0;
    };
    /// Called after every step with what it took; an empty one stops the calls and the measuring.
    void OnStepped(std::function<void(const StepTimes&)> observer) { _onStepped = std::move(observer); }

private:
    void WaitForTurn(double elapsed);

    std::function<void(const StepTimes&)> _onStepped;
    bool _isPaced = false;
    std::chrono::steady_clock::time_point _due;
};

}  // namespace hv
