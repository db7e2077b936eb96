#pragma once

namespace hv {

/// The machine's own clocks, which virtual time does not move: for measuring work, never for the game's time.
class RealClock {
public:
    /// The processor time that the calling thread has used, in seconds.
    static double ThreadSeconds();
    /// The processor time that every thread of the process has used, in seconds.
    static double ProcessSeconds();
    /// Seconds of real time since a fixed moment in the past; never goes back.
    static double WallSeconds();
};

}  // namespace hv
