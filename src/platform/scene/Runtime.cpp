/*
 * Drives a run from start to end. The constructor seeds the random numbers and brings up the scene
 * state. Each step then opens a frame in Time, runs the frame phases in order and lets SceneState
 * destroy what was doomed, while the Run methods merely repeat steps of the default length.
 */
#include "platform/scene/Runtime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneState.hpp"

namespace hv {
Runtime::Runtime(uint64_t seed) {
    Random::Seed(seed);
    SceneState::Get();
}

Runtime::~Runtime() {
    // Quit handlers run first, while the scene is still whole; the objects go next, and EndRun
    // comes last because destroying them still uses SceneState.
    Console::Guard([] { Application::Quitting().Invoke(); });
    SceneState::Get().DestroyEverything();
    EndRun();
}

void Runtime::WaitForTurn(double elapsed) {
    const auto now = std::chrono::steady_clock::now();
    if (_due > now) std::this_thread::sleep_until(_due);
    // A step that came late sets the pace from then on: frames never hurry to catch up.
    _due = std::max(_due, now) +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(elapsed));
}

void Runtime::Step(double elapsed) {
    if (_isPaced) WaitForTurn(elapsed);
    const bool isMeasured = static_cast<bool>(_onStepped);
    const auto start = isMeasured ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    const double startProcessor = isMeasured ? RealClock::ThreadSeconds() : 0;
    Time::BeginFrame(elapsed);
    for (int phase = 0; phase <= static_cast<int>(FramePhase::EndOfFrame); ++phase)
        Frame::Run(static_cast<FramePhase>(phase));
    SceneState::Get().FinishFrame();
    // Tested again because a hook during the frame may have cleared the observer.
    if (isMeasured && _onStepped) {
        _onStepped({std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    RealClock::ThreadSeconds() - startProcessor});
    }
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// The small subtraction absorbs rounding, so a quotient a hair above 3 gives 3 frames, not 4; a
// real remainder still rounds up, as 0.51 s is 30.6 frames and runs 31.
void Runtime::RunFor(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / DefaultFrameTime - 1e-4))); }

// Counts frame time, not clock time. The condition is tested before the first step, so a limit of
// 0 tests it once and steps no frame.
bool Runtime::RunUntil(const std::function<bool()>& condition, double timeLimit) {
    for (double waited = 0; !condition(); waited += DefaultFrameTime) {
        if (waited >= timeLimit) return false;
        Step();
    }
    return true;
}

}  // namespace hv
