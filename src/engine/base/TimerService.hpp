#pragma once

#include "engine/base/BaseService.hpp"
#include "framework/context/TimerManager.hpp"

namespace hv::engine {

/// The level's beat. The host ticks it once a frame, before the tweens and the pipeline.
class TimerService final : public BaseService {
public:
    void Dispose() override;

    hv::TickManager TickManager;
    /// Its `TICK` runs the task scheduler, ahead of whoever else listens to the beat.
    hv::TimerManager TimerManager{TickManager};
};

}  // namespace hv::engine
