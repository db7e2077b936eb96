#pragma once

#include "framework/injection/Inject.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::game {

/// The steps around loading that a feature can put into a flow of its own, although they are other features' work.
class ILoadingTasks : public virtual Injectable {
public:
    /// Shows the loading screen, animated and with its default data, and lasts half a second.
    virtual TaskPtr ShowLoading() = 0;
    virtual TaskPtr HideLoading() = 0;
    virtual TaskPtr UpdateLoadingProgress(int completionPercentage) = 0;
    virtual TaskPtr HideLoadingProgress() = 0;
    /// Downloads the bundles that the player's progress needs.
    virtual TaskPtr CheckBundles() = 0;

    /// Starts downloading the content manifest and the changed files at once.
    virtual void ReloadCDN(Callback doneCallback) = 0;
};

}  // namespace hv::game
