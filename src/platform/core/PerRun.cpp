#include "platform/core/PerRun.hpp"

#include <mutex>
#include <vector>

namespace hv {
namespace {

struct Resets {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

Resets& AllResets() {
    static auto* resets = new Resets;
    return *resets;
}

std::function<void()> TakeLast() {
    Resets& resets = AllResets();
    const std::lock_guard lock(resets.mutex);
    if (resets.pending.empty()) return nullptr;
    std::function<void()> reset = std::move(resets.pending.back());
    resets.pending.pop_back();
    return reset;
}

}  // namespace

void OnRunEnd(std::function<void()> reset) {
    Resets& resets = AllResets();
    const std::lock_guard lock(resets.mutex);
    resets.pending.push_back(std::move(reset));
}

void EndRun() {
    // A destructor may touch state that is already gone and so make it again; that is then reset in its turn.
    while (const std::function<void()> reset = TakeLast()) reset();
}

}  // namespace hv
