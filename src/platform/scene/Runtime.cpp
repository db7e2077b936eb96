#include "platform/scene/Runtime.hpp"

#include <chrono>
#include <cmath>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/RealClock.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Frame.hpp"
#include "platform/scene/SceneState.hpp"

namespace hv {
Runtime::Runtime(uint64_t seed) {
    Random::Seed(seed);
    SceneState::Get();
}

Runtime::~Runtime() {
    Console::Guard([] { Application::Quitting().Invoke(); });
    SceneState::Get().DestroyEverything();
    EndRun();
}

void Runtime::Step(double elapsed) {
    const bool isMeasured = static_cast<bool>(_onStepped);
    const auto start = isMeasured ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    const double startProcessor = isMeasured ? RealClock::ThreadSeconds() : 0;
    Time::BeginFrame(elapsed);
    for (int phase = 0; phase <= static_cast<int>(FramePhase::EndOfFrame); ++phase)
        Frame::Run(static_cast<FramePhase>(phase));
    SceneState::Get().FinishFrame();
    if (isMeasured && _onStepped) {
        _onStepped({std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    RealClock::ThreadSeconds() - startProcessor});
    }
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void Runtime::RunFor(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / DefaultFrameTime - 1e-4))); }

bool Runtime::RunUntil(const std::function<bool()>& condition, double timeLimit) {
    for (double waited = 0; !condition(); waited += DefaultFrameTime) {
        if (waited >= timeLimit) return false;
        Step();
    }
    return true;
}

}  // namespace hv
