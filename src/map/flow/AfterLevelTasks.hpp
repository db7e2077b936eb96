#pragma once

#include <vector>

#include "contracts/rewards/ChangeEpisodeData.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::rewards {
struct ChangeEpisodeData;
}

namespace hv::map {

/// Writes the last level's result into the map's progress, without showing it. The result is left to the caller.
class ReportMapProgressSilentlyTask final : public AsyncTaskBase {
public:
    explicit ReportMapProgressSilentlyTask(IInjector& injector) : _injector(injector) {}

private:
    void Execute() override;

    IInjector& _injector;
};

/// On the way back to the map: the win is shown (stars, the token, the points), then the result becomes progress, the
/// record is cleared and all is saved with an upload.
class MainHandleLastLevelResultTask final : public AsyncTaskBase {
public:
    explicit MainHandleLastLevelResultTask(IInjector& injector) : _injector(injector) {}

private:
    void Execute() override;
    std::vector<TaskPtr> VictoryTasks();
    TaskPtr StarsTask(int levelIndex, int starsToAdd, bool isSkipped, bool isRoyal) const;
    void OnTasksDone(bool isVictory);
    void ReportLevelProgress(bool isVictory);

    IInjector& _injector;
};

/// Every open level is passed: the player sees the city completed and chooses the next one.
class MainCheckNewEpisodesAvailabilityTask final : public AsyncTaskBase {
public:
    static constexpr char LoadingTip[] = "GAMELOGO";

    explicit MainCheckNewEpisodesAvailabilityTask(IInjector& injector) : _injector(injector) {}

private:
    void Execute() override;
    void OnEpisodeCompletedClosed();
    void OnChangeEpisodeClosed();

    IInjector& _injector;
    std::shared_ptr<rewards::ChangeEpisodeData> _changeEpisodeData;
};

/// Leads a new player from the map into the first level: the point opens, a welcome, and the level.
class MainFirstSessionTask final : public AsyncTaskBase {
public:
    static constexpr float WelcomeDelay = 2;

    explicit MainFirstSessionTask(IInjector& injector) : _injector(injector) {}

private:
    void Execute() override;
    void OpenWelcome();

    IInjector& _injector;
};

}  // namespace hv::map
