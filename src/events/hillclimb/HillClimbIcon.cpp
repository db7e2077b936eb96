/*
 * Gives the icon its skin and time left, and turns a tap into entry to the climb. The tap raises
 * the loading screen first and changes the game state only once that task has completed.
 */
#include "events/hillclimb/HillClimbIcon.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::events {

HV_MEDIATOR(HillClimbPanelMediator);

std::string HillClimbPanelMediator::ResourceId() const { return _skinManager->GetValidSkin(IconPrefab); }

int64_t HillClimbPanelMediator::TimeLeft() const {
    // Negative once the end has passed.
    return int64_t{_hillClimbManager->EventEndTime()} - TimeHelper::UtcTimestamp();
}

void HillClimbPanelMediator::Show() {
    IsTimerAvailable = true;
    BaseIconPanelMediator::Show();
}

void HillClimbPanelMediator::OnClickReact() {
    if (_analyticManager) {
        _analyticManager->IconTap("HillClimb", static_cast<int>(_hillClimbManager->GetRemainingHours()));
    }
    const TaskPtr loading = std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
    // Attached before the task is started below, since a task that completes at once would
    // otherwise go unheard.
    loading->Complete.Add(this, [this] {
        if (!_gameStateManager->IsCurrent(game::GameState::HillClimb)) {
            _gameStateManager->SetCurrent(game::GameState::HillClimb);
        } else {
            // No state change follows in this case, so the loading screen has to be taken away
            // here.
            _taskScheduler->ExecuteImmediately(std::make_shared<shell::HideLoadingAsyncTask>(*_injector));
        }
    });
    _taskScheduler->ExecuteImmediately(loading);
}

}  // namespace hv::events
