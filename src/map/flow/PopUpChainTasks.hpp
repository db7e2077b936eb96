#pragma once

#include "framework/actions/ActionBase.hpp"
#include "map/flow/AfterLevelTasks.hpp"
#include "map/flow/PopUpsHierarchy.hpp"

namespace hv::game {
class GameState;
class IGameStateManager;
}  // namespace hv::game

namespace hv::map {

/// The pop-ups once the map has opened after start-up.
class LaunchPopUpsHierarchyTask final : public PopUpsHierarchyTaskBase {
public:
    explicit LaunchPopUpsHierarchyTask(IInjector& injector) : PopUpsHierarchyTaskBase(injector) {}

private:
    void EnqueuePopUps() override;
    void FinishNavigation() override;
};

/// The pop-ups on the way back from a level; the next level's start window follows them.
class RegularPopUpsHierarchyTask final : public PopUpsHierarchyTaskBase {
public:
    explicit RegularPopUpsHierarchyTask(IInjector& injector) : PopUpsHierarchyTaskBase(injector) {}

private:
    void EnqueuePopUps() override;
    void FinishNavigation() override;
};

/// The first-attempt reward, each time the map opens.
class GenericPopUpsHierarchyTask final : public PopUpsHierarchyTaskBase {
public:
    explicit GenericPopUpsHierarchyTask(IInjector& injector) : PopUpsHierarchyTaskBase(injector) {}

private:
    void EnqueuePopUps() override;
};

/// The base of the chain steps that open one feature window and hand back through the chain's ABORTED.
class ChainSequenceTask : public AsyncTaskBase {
protected:
    ChainSequenceTask(IInjector& injector, std::shared_ptr<ui::SequenceData> sequence);
    /// Moves the chain on and ends.
    void HandBack();

    IInjector& _injector;
    std::shared_ptr<ui::SequenceData> _sequence;
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};

private:
    bool _isHandedBack = false;
};

/// The daily task's window after a win, with its claim when the task is done.
class WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask : public ChainSequenceTask {
public:
    WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask(IInjector& injector, std::shared_ptr<ui::SequenceData> sequence)
        : ChainSequenceTask(injector, std::move(sequence)) {}

protected:
    void Execute() override;
    void OpenWindow(bool withClaim);
    void OnClaim();
    /// Whether an available task that is not done shows its progress too.
    virtual bool IsShowProgress() const { return false; }
};

/// As after a win, but a task still under way shows its progress too.
class RegularDailyTaskHierarchyPopUpsOpenSequenceTask final : public WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask {
public:
    using WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask::WinLevelDailyTaskHierarchyPopUpsOpenSequenceTask;

private:
    bool IsShowProgress() const override { return true; }
};

/// The first-attempt window and, on its claim, the chest's rewards.
class FirstAttemptHierarchyPopUpsOpenSequenceTask final : public ChainSequenceTask {
public:
    FirstAttemptHierarchyPopUpsOpenSequenceTask(IInjector& injector, std::shared_ptr<ui::SequenceData> sequence)
        : ChainSequenceTask(injector, std::move(sequence)) {}

private:
    void Execute() override;
    void OnClaim();
};

}  // namespace hv::map
