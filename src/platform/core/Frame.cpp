/*
 * Holds one list of callbacks per frame phase and calls them in order through Console::Guard. Run
 * keeps a shared pointer to the list it walks, so a list swapped in meanwhile is first used by the
 * next Run. Objects handed to KeepUntilEnd wait in a list of their own, which an EndOfFrame step
 * empties.
 */
#include "platform/core/Frame.hpp"

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

using Steps = std::vector<Callback>;

/// A change replaces a phase's list, so a step may subscribe and unsubscribe while the phase runs.
PerRun<std::array<std::shared_ptr<const Steps>, static_cast<size_t>(FramePhase::EndOfFrame) + 1>> phases;

std::shared_ptr<const Steps>& StepsOf(FramePhase phase) { return (*phases)[static_cast<size_t>(phase)]; }

Steps LiveStepsExcept(FramePhase phase, const Callback& unwanted) {
    Steps steps = StepsOf(phase) ? *StepsOf(phase) : Steps();
    // Steps that test false go too, so dead entries are cleared whenever a phase's list changes.
    std::erase_if(steps, [&](const Callback& step) { return !step || step == unwanted; });
    return steps;
}

struct KeptObjects : Tracked {
    KeptObjects() {
        // The exchange leaves `objects` empty before the old ones are destroyed, so a destructor
        // that calls KeepUntilEnd adds to a fresh list.
        Frame::Subscribe(FramePhase::EndOfFrame, {this, [this] { std::exchange(objects, {}); }});
    }

    std::vector<std::shared_ptr<void>> objects;
};

PerRun<KeptObjects> kept;

}  // namespace

void Frame::Subscribe(FramePhase phase, Callback step) {
    // Dropping an equal step first means that subscribing twice moves it to the end instead of
    // running it twice.
    Steps steps = LiveStepsExcept(phase, step);
    steps.push_back(std::move(step));
    StepsOf(phase) = std::make_shared<const Steps>(std::move(steps));
}

void Frame::Unsubscribe(FramePhase phase, const Callback& step) {
    StepsOf(phase) = std::make_shared<const Steps>(LiveStepsExcept(phase, step));
}

void Frame::KeepUntilEnd(std::shared_ptr<void> object) { kept->objects.push_back(std::move(object)); }

void Frame::Run(FramePhase phase) {
    if (const std::shared_ptr<const Steps> steps = StepsOf(phase)) {
        for (const Callback& step : *steps) Console::Guard(step);
    }
}

}  // namespace hv
