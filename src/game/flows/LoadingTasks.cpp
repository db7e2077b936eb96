/*
 * Builds the steps that a flow chains around loading; the calls return a task and leave running it
 * to the caller. ReloadCDN is the exception: it hands an action to the action manager and reports
 * through its callback.
 */
#include "game/flows/LoadingTasks.hpp"

#include "contracts/game/ILoadingManager.hpp"
#include "game/flows/FlowWaits.hpp"
#include "game/flows/LevelTasks.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/ContentDelivery.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::game {

TaskPtr LoadingTasks::ShowLoading() {
    // Without a loading manager a timer of the same length stands in, so a flow that waits for the
    // screen keeps its timing and still completes.
    if (!_injector->Get<ILoadingManager>())
        return std::make_shared<TimerTask>(shell::ShowLoadingAsyncTask::LoadingDuration);
    return std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
}

TaskPtr LoadingTasks::HideLoading() {
    if (!_injector->Get<ILoadingManager>())
        return std::make_shared<TimerTask>(shell::HideLoadingAsyncTask::LoadingDuration);
    return std::make_shared<shell::HideLoadingAsyncTask>(*_injector);
}

TaskPtr LoadingTasks::UpdateLoadingProgress(int completionPercentage) {
    return std::make_shared<UpdateLoadingProgressTask>(*_injector, completionPercentage);
}

TaskPtr LoadingTasks::HideLoadingProgress() { return std::make_shared<HideLoadingProgressTask>(*_injector); }

TaskPtr LoadingTasks::CheckBundles() { return std::make_shared<CheckBundlesTask>(*_injector); }

void LoadingTasks::ReloadCDN(Callback doneCallback) {
    _actionManager->AddAction(std::make_shared<ReloadCDNAction>(std::move(doneCallback)));
}

}  // namespace hv::game
