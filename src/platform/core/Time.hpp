#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/DateTime.hpp"

namespace hv {

/// The time of frames, in seconds. It changes only when a frame begins.
class Time {
public:
    /// The step of FixedUpdate.
    static constexpr float FixedDeltaTime = 0.02f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled time since the run began.
    static double Now();
    static double UnscaledNow();
    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// Called by the Runtime. Virtual clocks move on by `elapsed`; the frame's delta is capped at a third of a second.
    static void BeginFrame(double elapsed);
};

/// The clocks of the device. They are virtual, moving only with frames and Skip, unless the run asks for real ones.
/// Any thread may read them.
class Clock {
public:
    /// Where the wall clock of a virtual run starts unless it is set: Monday, 2026-01-05, at noon.
    static DateTime VirtualStart();

    static void UseRealTime();
    static bool IsVirtual();

    /// Never goes back; 0 when the run began.
    static TimeSpan Uptime();
    static int64_t Milliseconds() { return std::chrono::floor<std::chrono::milliseconds>(Uptime()).count(); }
    static double Seconds() { return TotalSeconds(Uptime()); }

    /// The wall clock, which the player can change.
    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow() + UtcOffset(); }
    static TimeSpan UtcOffset();
    /// The wall clock at the start of the run plus the uptime: later changes of the device's time do not move it.
    static DateTime SteadyUtcNow();

    /// Lets time pass on every clock, as while the game is in the background.
    static void Skip(TimeSpan span);
    /// Changes the device's wall clock, and no other.
    static void SetUtcNow(DateTime now);
    /// Sets both wall clocks, as if the run had begun at another time.
    static void StartAt(DateTime now);
    static void SetUtcOffset(TimeSpan offset);
};

}  // namespace hv
