#pragma once

#include <memory>
#include <vector>

#include "contracts/game/ILoadingTasks.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/TaskCompositions.hpp"

namespace hv::game {

/// A wait of scaled time.
class TimerTask final : public TimerAsyncTaskBase {
public:
    explicit TimerTask(float duration) : TimerAsyncTaskBase(duration) {}
};

/// How long a flow waits before it takes the loading screen away.
inline constexpr float LoadingPause = 0.5f;

/// That wait, then the loading screen away.
inline TaskPtr PauseThenHideLoading(ILoadingTasks& loadingTasks) {
    return std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<TimerTask>(LoadingPause), loadingTasks.HideLoading()});
}

}  // namespace hv::game
