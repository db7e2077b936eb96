#include "platform/core/BackgroundWork.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <utility>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

// The kernel's disk priorities: a class in the upper bits and a level within it.
constexpr int DiskWhoThread = 1;
constexpr int DiskClassShift = 13;
constexpr int DiskClassBestEffort = 2;
constexpr int DiskLevelMask = (1 << DiskClassShift) - 1;

/// Shared by the threads that join: a process-wide setting, as the device's is.
struct Joined {
    std::mutex mutex;
    ThreadPriority priority = ThreadPriority::Normal;
    std::set<pid_t> threads;
    bool isResetAtRunEnd = false;
};

/// Never destroyed: a background thread such as the file writer's may leave after the process's statics are gone.
Joined& joined() {
    static auto* const instance = new Joined;
    return *instance;
}

/// Within the best-effort class, which any program may choose for its own threads; the default level is 4.
int DiskLevelOf(ThreadPriority priority) {
    switch (priority) {
        case ThreadPriority::Low: return 7;
        case ThreadPriority::BelowNormal: return 6;
        case ThreadPriority::Normal: return 4;
        case ThreadPriority::High: return 2;
    }
    return 4;
}

/// A thread that has already ended is no failure: it leaves the set when it says so.
void Apply(pid_t thread, ThreadPriority priority) {
    syscall(SYS_ioprio_set, DiskWhoThread, thread, (DiskClassBestEffort << DiskClassShift) | DiskLevelOf(priority));
}

}  // namespace

void BackgroundWork::SetLoadingPriority(ThreadPriority priority) {
    Joined& state = joined();
    const std::lock_guard lock(state.mutex);
    state.priority = priority;
    for (const pid_t thread : state.threads) Apply(thread, priority);
    // The next run starts with the device's default, as the first did.
    if (!std::exchange(state.isResetAtRunEnd, true)) {
        OnRunEnd([] {
            SetLoadingPriority(ThreadPriority::Normal);
            const std::lock_guard relock(joined().mutex);
            joined().isResetAtRunEnd = false;
        });
    }
}

ThreadPriority BackgroundWork::LoadingPriority() {
    Joined& state = joined();
    const std::lock_guard lock(state.mutex);
    return state.priority;
}

void BackgroundWork::Join() {
    Joined& state = joined();
    const std::lock_guard lock(state.mutex);
    const pid_t thread = gettid();
    state.threads.insert(thread);
    Apply(thread, state.priority);
}

void BackgroundWork::Leave() {
    Joined& state = joined();
    const std::lock_guard lock(state.mutex);
    state.threads.erase(gettid());
}

int BackgroundWork::CurrentThreadDiskLevel() {
    const long value = syscall(SYS_ioprio_get, DiskWhoThread, gettid());
    return value < 0 ? -1 : static_cast<int>(value & DiskLevelMask);
}

}  // namespace hv
