/*
 * Declares the loading steps behind ILoadingTasks, with the injector that the tasks are made with
 * and the action manager that takes the reloads.
 */
#pragma once

#include "contracts/game/ILoadingTasks.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::game {

/// The steps around loading, for flows.
class LoadingTasks final : public ILoadingTasks, public Tracked {
public:
    TaskPtr ShowLoading() override;
    TaskPtr HideLoading() override;
    TaskPtr UpdateLoadingProgress(int completionPercentage) override;
    TaskPtr HideLoadingProgress() override;
    TaskPtr CheckBundles() override;
    // Returns no task, so a flow has to continue from doneCallback.
    void ReloadCDN(Callback doneCallback) override;

private:
    Inject<IInjector> _injector{this};
    Inject<ActionManager> _actionManager{this};
};

}  // namespace hv::game
