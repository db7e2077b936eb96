#pragma once

#include <vector>

#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::events {
class IDailyTaskManager;
class IFirstAttemptManager;
}  // namespace hv::events
namespace hv::ui {
class IProgressIconView;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::map {

/// The daily task's icon counts up what the level added to it, and plays its "Full" clip once the task is done.
class AnimateDailyTaskProgressOnIconTask final : public AsyncTaskBase {
public:
    static constexpr char AnimationProgress[] = "GetPU";
    static constexpr char AnimationFull[] = "Full";
    /// The smallest fill shown for a task that has begun, and the totals above which it applies.
    static constexpr float MinProgressView = 0.14f;
    static constexpr int MinTotalToUpdate = 15;

    AnimateDailyTaskProgressOnIconTask(IInjector& injector, int progress);

    /// The fills that the icon steps through, from before the level to now.
    static std::vector<float> FillSteps(int progress, int accumulated, int total);

private:
    void Execute() override;

    IInjector& _injector;
    int _progress;
    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
};

/// The royal rush's icon plays a short clip after one of its levels.
class AnimateRoyalRushProgressOnIconTask final : public AsyncTaskBase {
public:
    static constexpr char AnimationProgress[] = "GetPU";

    AnimateRoyalRushProgressOnIconTask(IInjector& injector, int progress);

private:
    void Execute() override;

    IInjector& _injector;
    int _progress;
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
};

/// The first-attempt panel shows the crowns gathered towards its next chest.
class AnimateFirstAttemptProgressOnIconTask final : public AsyncTaskBase {
public:
    static constexpr char AnimationProgress[] = "crown_flight";

    explicit AnimateFirstAttemptProgressOnIconTask(IInjector& injector);

private:
    void Execute() override;
    void OnAbort() override;

    IInjector& _injector;
    TaskPtr _task;
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
};

}  // namespace hv::map
