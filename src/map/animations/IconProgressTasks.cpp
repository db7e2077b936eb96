/*
 * Plays progress on the HUD icons of three events, each as an asynchronous task. A task looks up
 * its icon through the link storage and completes at once if there is none. Otherwise it builds a
 * sequence of icon calls and timed waits, or a single wait, and hands it to RunSequence, whose
 * completion callback finishes the outer task. The daily and first-attempt tasks also tell their
 * managers that the icon has been shown, and do so before they complete.
 */
#include "map/animations/IconProgressTasks.hpp"

#include <fmt/format.h>

#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/ui/IProgressIconView.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {
namespace {

/// The icon's view, on the registered component or anywhere below its object.
ui::IProgressIconView* FindIcon(const ui::UILinkStorageManager& links, ui::UILinkKey key) {
    const Handle<Component> component = links.GetComponent(key);
    if (!component) return nullptr;
    // The dynamic_cast is needed because links hold plain components; the registered one wins over
    // others in the tree, and after that the first match in tree order.
    if (auto* icon = dynamic_cast<ui::IProgressIconView*>(component.Get())) return icon;
    for (SceneObject* object : component->Object().Tree()) {
        for (const auto& owned : object->Components())
            if (auto* icon = dynamic_cast<ui::IProgressIconView*>(owned.get())) return icon;
    }
    return nullptr;
}

void RunSequence(IInjector& injector, Task& owner, const TaskPtr& sequence, std::function<void()> onDone) {
    // The callback is attached before the start, so a sequence that finishes within
    // ExecuteImmediately still reports back.
    sequence->Complete.Add(&owner, [onDone = std::move(onDone)] { onDone(); });
    injector.Require<IManageableTaskScheduler>().ExecuteImmediately(sequence);
}

}  // namespace

AnimateDailyTaskProgressOnIconTask::AnimateDailyTaskProgressOnIconTask(IInjector& injector, int progress)
    : _injector(injector), _progress(progress) {
    // Injection runs in the constructor's body, when the Inject members that registered with this
    // object exist and can be filled.
    _injector.Inject(*this);
}

std::vector<float> AnimateDailyTaskProgressOnIconTask::FillSteps(int progress, int accumulated, int total) {
    if (total <= 0) return {};
    const auto fillOf = [total](int value) { return static_cast<float>(value) / static_cast<float>(total); };
    // A task that has begun but is still under the minimum gets one step, with no counting: 2 of
    // 20 is 0.1 and shows as 0.14. With a total of 15 or less the true share is shown, so 1 of 10
    // stays 0.1.
    const float now = fillOf(progress);
    if (now > 0 && now < MinProgressView && total > MinTotalToUpdate) return {MinProgressView};
    std::vector<float> steps;
    // The loop includes both ends and so gives accumulated + 1 fills: progress 5 with 2
    // accumulated of 10 gives 0.3, 0.4 and 0.5. Large totals raise small fills here too, so 4 with
    // 3 accumulated of 20 gives 0.14, 0.14, 0.15 and 0.2. A fill of 0 is not raised, and an
    // unbegun task stays empty.
    for (int i = 0; i <= accumulated; ++i) {
        float fill = fillOf(progress - accumulated + i);
        if (total > MinTotalToUpdate && fill > 0 && fill < MinProgressView) fill = MinProgressView;
        steps.push_back(fill);
    }
    return steps;
}

void AnimateDailyTaskProgressOnIconTask::Execute() {
    ui::IProgressIconView* icon = FindIcon(*_uiLinkStorageManager, ui::UILinkKey::BaseHudRightPanel_DailyTask);
    if (!icon) {
        SetCompleted();
        return;
    }
    icon->SetProgressIconText(fmt::format("+{}", _progress));
    auto& manager = *_dailyTaskManager;
    TaskSequenceBuilder builder;
    builder.Add(TaskAction(this, [icon] { icon->PlayAnimation(AnimationProgress); }));
    builder.Add(std::make_shared<TimerAsyncTaskBase>(icon->AnimationLength() + 0.2f));
    // The manager's numbers and status are read while the sequence is built, so changes made
    // during the clip do not alter these steps.
    for (const float fill : FillSteps(manager.Progress(), manager.AccumulatedProgress(), manager.Total()))
        builder.Add(TaskAction(this, [icon, fill] { icon->SetProgress(fill); }));
    if (manager.Status() == persistence::DailyTaskStatus::Pending) {
        builder.Add(TaskAction(this, [icon] { icon->PlayAnimation(AnimationFull); }));
        builder.Add(std::make_shared<TimerAsyncTaskBase>(icon->AnimationLength() + 0.1f));
    }
    RunSequence(_injector, *this, builder.Build(), [this] {
        // The manager is told before SetCompleted, so its state is up to date for whatever waits
        // on this task.
        _dailyTaskManager->OnProgressIconShowed();
        SetCompleted();
    });
}

AnimateRoyalRushProgressOnIconTask::AnimateRoyalRushProgressOnIconTask(IInjector& injector, int progress)
    : _injector(injector), _progress(progress) {
    _injector.Inject(*this);
}

void AnimateRoyalRushProgressOnIconTask::Execute() {
    ui::IProgressIconView* icon = FindIcon(*_uiLinkStorageManager, ui::UILinkKey::BaseHudLeftPanel_RoyalRush);
    if (!icon) {
        SetCompleted();
        return;
    }
    // The clip is started directly, so the sequence is just the wait for its length plus a margin
    // of 0.2.
    icon->PlayAnimation(AnimationProgress);
    RunSequence(_injector, *this, std::make_shared<TimerAsyncTaskBase>(icon->AnimationLength() + 0.2f),
                [this] { SetCompleted(); });
}

AnimateFirstAttemptProgressOnIconTask::AnimateFirstAttemptProgressOnIconTask(IInjector& injector)
    : _injector(injector) {
    _injector.Inject(*this);
}

void AnimateFirstAttemptProgressOnIconTask::Execute() {
    ui::IProgressIconView* icon = FindIcon(*_uiLinkStorageManager, ui::UILinkKey::BaseHudBottomPanel_FirstAttempt);
    if (!icon) {
        // With no panel to fly to, the crown counts at once.
        _firstAttemptManager->OnProgressIconShowed();
        SetCompleted();
        return;
    }
    const TaskPtr sequence =
        TaskSequenceBuilder()
            .Add(TaskAction(this, [icon] { icon->PlayAnimation(AnimationProgress); }))
            .Add(std::make_shared<TimerAsyncTaskBase>(icon->AnimationLength() + 0.2f))
            .Add(TaskAction(this,
                            [this, icon] {
                                // Read inside the action, after the clip's wait, so the panel
                                // shows the numbers of that moment: 3 gathered of 5 gives a fill
                                // of 0.6 and the text "3/5". A Total of 0 gives an empty fill
                                // instead of a division by zero.
                                const events::ChestProgressData next = _firstAttemptManager->NextChestProgressData();
                                const int gathered = _firstAttemptManager->ProgressForChest();
                                icon->SetProgress(next.Total > 0
                                                      ? static_cast<float>(gathered) / static_cast<float>(next.Total)
                                                      : 0.f);
                                icon->SetProgressText(fmt::format("{}/{}", gathered, next.Total));
                            }))
            .Build();
    // A sequence left from an earlier run is aborted first, so two of them never drive the icon
    // together. The new one is kept in _task for OnAbort to reach.
    if (_task) _task->Abort();
    _task = sequence;
    RunSequence(_injector, *this, sequence, [this] {
        _firstAttemptManager->OnProgressIconShowed();
        SetCompleted();
    });
}

void AnimateFirstAttemptProgressOnIconTask::OnAbort() {
    AsyncTaskBase::OnAbort();
    // The sequence was handed to the scheduler on its own, so the abort is passed on to it
    // explicitly.
    if (_task) _task->Abort();
}

}  // namespace hv::map
