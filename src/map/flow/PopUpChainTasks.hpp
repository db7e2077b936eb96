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

/// An event's window opened over another window, which comes back with its data when the event's window closes.
class EventIconClickHierarchy : public ActionBase {
public:
    EventIconClickHierarchy(ui::WindowId reopenWindow, ui::WindowDataPtr reopenWindowData)
        : _reopenWindow(reopenWindow), _reopenWindowData(std::move(reopenWindowData)) {}

protected:
    bool Do() override;
    virtual ui::WindowId EventWindow() const = 0;
    virtual ui::WindowDataPtr EventWindowData() = 0;

    Inject<ui::IWindowsManager> _windowsManager{this};

private:
    void OnClose(ui::WindowId id);

    Inject<game::IGameStateManager> _gameStateManager{this};
    ui::WindowId _reopenWindow;
    ui::WindowDataPtr _reopenWindowData;
    /// The state that the covered window belongs to, one of the game's states.
    const game::GameState* _coveredIn = nullptr;
};

class CrownRushIconClickHierarchy final : public EventIconClickHierarchy {
public:
    using EventIconClickHierarchy::EventIconClickHierarchy;

private:
    ui::WindowId EventWindow() const override { return ui::WindowId::CROWN_RUSH; }
    ui::WindowDataPtr EventWindowData() override;
};

class TreasureChestIconClickHierarchy final : public EventIconClickHierarchy {
public:
    using EventIconClickHierarchy::EventIconClickHierarchy;

private:
    ui::WindowId EventWindow() const override { return ui::WindowId::TREASURE_CHEST; }
    ui::WindowDataPtr EventWindowData() override;

    Inject<events::ITreasureChestManager> _treasureChestManager{this};
};

}  // namespace hv::map
