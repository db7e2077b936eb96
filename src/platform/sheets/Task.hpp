#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Routine.hpp"

namespace hv::Ravelstone::ThirdPary {

/// A handle on one routine that the shared runner advances once a frame. The runner is one hidden scene object,
/// "TaskManager", made on first use; it keeps every running task alive until it ends.
class Task final : public std::enable_shared_from_this<Task> {
public:
    using FinishedHandler = std::function<void(bool manual)>;

    /// Starts at once when `autoStart` is set.
    static std::shared_ptr<Task> Create(Routine routine, bool autoStart = true);

    void Start();
    /// Ends the routine where it stands; `Finished` is raised with `manual` true.
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    bool Running() const { return _running; }
    bool Paused() const { return _paused; }

    /// Raised once, when the routine has ended.
    void OnFinished(FinishedHandler handler) { _finished.push_back(std::move(handler)); }

    /// Advances the routine by one step unless it is paused or its wait is not over; for the runner.
    void Step();

    /// Routines that the runner advances now.
    static size_t RunningCount();

private:
    explicit Task(Routine routine) : _routine(std::move(routine)) {}
    void Finish(bool manual);

    Routine _routine;
    bool _running = false;
    bool _paused = false;
    bool _ended = false;
    std::vector<FinishedHandler> _finished;
};

}  // namespace hv::Ravelstone::ThirdPary
