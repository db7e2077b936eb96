/*
 * Frame times are summed from the seconds given to BeginFrame, and the device's clocks are
 * computed on demand as a starting point plus stored shifts. In a virtual run BeginFrame also
 * pushes the clocks on through Skip; in a real run they follow the system's clocks, and Skip comes
 * on top.
 */
#include "platform/core/Time.hpp"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr double MaxDeltaTime = 1.0 / 3;

struct FrameTime {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;
    /// The virtual seconds that the frames have passed, and the ticks that the clocks were moved by them: each
    /// frame moves the clocks to the rounded sum, so that rounding never adds up.
    double virtualSeconds = 0;
    int64_t virtualTicks = 0;
};

/// Read by server and worker threads at any moment, so it is reset in place rather than destroyed.
struct Clocks {
    std::atomic<bool> isReal = false;
    std::atomic<TimeSpan> realStart;
    std::atomic<TimeSpan> added;
    std::atomic<TimeSpan> startShift;
    std::atomic<TimeSpan> wallShift;
    std::atomic<TimeSpan> utcOffset;
    std::atomic<DateTime> realUtcStart;
} clocks;

// The two real starting points need no reset: they are read only while isReal is set, and
// UseRealTime writes them before setting it.
struct ClocksReset {
    ~ClocksReset() {
        clocks.isReal = false;
        clocks.added = clocks.startShift = clocks.wallShift = clocks.utcOffset = TimeSpan();
    }
};

PerRun<FrameTime> frame;
PerRun<ClocksReset> clocksReset;

// Every change of a shift goes through here, so that the run's ClocksReset exists and its
// destructor undoes the change.
Clocks& ClocksToChange() {
    *clocksReset;
    return clocks;
}

void Shift(std::atomic<TimeSpan>& value, TimeSpan by) { value = value.load() + by; }

/// Goes on while the machine sleeps, unlike the standard steady clock.
TimeSpan SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + TimeSpan(now.tv_nsec / 100);
}

DateTime SystemUtcNow() {
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

float Time::DeltaTime() { return frame->delta; }
float Time::UnscaledDeltaTime() { return frame->unscaledDelta; }
double Time::Now() { return frame->now; }
double Time::UnscaledNow() { return frame->unscaledNow; }
int64_t Time::FrameCount() { return frame->frameCount; }
float Time::Scale() { return frame->scale; }
void Time::SetScale(float scale) { frame->scale = std::max(scale, 0.f); }

void Time::BeginFrame(double elapsed) {
    if (Clock::IsVirtual()) {
        frame->virtualSeconds += elapsed;
        // At 1/60 second a frame, three frames end at 500,000 ticks; adding a rounded 166,667 each
        // time would give 500,001.
        const int64_t ticks = FromSeconds(frame->virtualSeconds).count();
        Clock::Skip(TimeSpan(ticks - frame->virtualTicks));
        frame->virtualTicks = ticks;
    }
    const double delta = std::min(elapsed, MaxDeltaTime);
    frame->unscaledDelta = static_cast<float>(delta);
    frame->delta = frame->unscaledDelta * frame->scale;
    frame->unscaledNow += delta;
    frame->now += delta * frame->scale;
    ++frame->frameCount;
}

DateTime Clock::VirtualStart() {
    static const DateTime start = DateTime::Of({2026, 1, 5, 12});
    return start;
}

void Clock::UseRealTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SetUtcOffset(std::chrono::seconds(local.tm_gmtoff));
    clocks.realStart = SinceBoot();
    clocks.realUtcStart = SystemUtcNow();
    // Set last, so that a thread that sees real time on also finds both starting points stored.
    clocks.isReal = true;
}

bool Clock::IsVirtual() { return !clocks.isReal; }

TimeSpan Clock::Uptime() {
    return clocks.added.load() + (IsVirtual() ? TimeSpan() : SinceBoot() - clocks.realStart.load());
}

DateTime Clock::SteadyUtcNow() {
    return (IsVirtual() ? VirtualStart() : clocks.realUtcStart.load()) + (clocks.startShift.load() + Uptime());
}

DateTime Clock::UtcNow() {
    // A real run asks the system clock anew, so a change of the machine's time shows here but not
    // in SteadyUtcNow.
    const DateTime now =
        IsVirtual() ? SteadyUtcNow() : SystemUtcNow() + (clocks.startShift.load() + clocks.added.load());
    return now + clocks.wallShift.load();
}

TimeSpan Clock::UtcOffset() { return clocks.utcOffset; }
void Clock::Skip(TimeSpan span) { Shift(ClocksToChange().added, span); }
void Clock::SetUtcNow(DateTime now) { Shift(ClocksToChange().wallShift, now - UtcNow()); }
void Clock::SetUtcOffset(TimeSpan offset) { ClocksToChange().utcOffset = offset; }

void Clock::StartAt(DateTime now) {
    // The order matters, as startShift moves the wall clock too. Going from 12:00 to 14:00, this
    // step brings both clocks to 14:00 and leaves SetUtcNow nothing to add; the other way round,
    // the wall clock would end at 16:00.
    Shift(ClocksToChange().startShift, now - SteadyUtcNow());
    SetUtcNow(now);
}

}  // namespace hv
