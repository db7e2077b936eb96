/*
 * Applies the levels and the postcards of a downloaded progress, the two parts that may name
 * things the installed content lacks. Execute is the loop that both tasks share: it tries the
 * whole part, and on a refusal reloads the content files, then the manager that ContentOwner
 * names, and runs again from the scheduler. The second refusal leads to ApplyWhatFits instead of
 * another reload. The progress is asked of the conflict manager again on each pass, so no pointer
 * to it is kept across the wait.
 */
#include "persistence/sync/ApplyServerProgressTasks.hpp"

#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/TaskScheduler.hpp"

namespace hv::persistence {

void AbstractApplyServerProgressTask::Execute() {
    const GetAllProgressResponseDTO* progress = _injector.Require<IConflictManager>().GetConflictingProgress();
    // With no progress held there is nothing to apply, but the task must still complete, or the
    // steps behind it would never run.
    if (!progress || TryApplyProgress(*progress)) {
        SetCompleted();
    } else if (_hasReloaded) {
        ApplyWhatFits(*progress);
        SetCompleted();
    } else if (_injector.Require<INetworkManager>().IsInternetAvailable()) {
        ReloadContent();
    } else {
        // The task stays open until the window calls back, and the callback goes straight to the
        // reload without asking for the connection again.
        _injector.Require<system::IConfirmationWindowService>().OpenNoInternetConnectionWindowOverlay(
            {this, &AbstractApplyServerProgressTask::ReloadContent});
    }
}

void AbstractApplyServerProgressTask::ReloadContent() {
    _injector.Require<game::ILoadingTasks>().ReloadCDN(
        {this, &AbstractApplyServerProgressTask::ReloadConfigsInManagers});
}

void AbstractApplyServerProgressTask::ReloadConfigsInManagers() {
    // Listening comes before EarlyInit, because the event may be raised within that call and would
    // otherwise be missed.
    ContentOwner().OnEarlyInitEvent.Add(this, &AbstractApplyServerProgressTask::OnConfigsReloaded);
    ContentOwner().EarlyInit();
}

void AbstractApplyServerProgressTask::OnConfigsReloaded(game::IEarlyInitializeManager& manager) {
    // A later early init of the same manager, started by someone else, must not run this task
    // again.
    manager.OnEarlyInitEvent.Remove(this, &AbstractApplyServerProgressTask::OnConfigsReloaded);
    _hasReloaded = true;
    // In the next pass, so that a reload that ends at once cannot recurse without end.
    Scheduler()->Execute(TaskAction(this, &AbstractApplyServerProgressTask::Execute));
}

bool ApplyServerMapProgressTask::TryApplyProgress(const GetAllProgressResponseDTO& progress) {
    return !progress.CompletedLevels ||
           _injector.Require<map::IMapProgressManager>().ConvertAndApplyServerProgress(*progress.CompletedLevels);
}

void ApplyServerMapProgressTask::ApplyWhatFits(const GetAllProgressResponseDTO& progress) {
    // Levels that not even the content's own numbering can place leave the player's progress as it was.
    if (progress.CompletedLevels)
        _injector.Require<map::IMapProgressManager>().ConvertAndApplyKnownServerProgress(*progress.CompletedLevels);
}

game::IEarlyInitializeManager& ApplyServerMapProgressTask::ContentOwner() {
    return _injector.Require<map::IMapMetaManager>();
}

bool ApplyServerPostcardProgressTask::TryApplyProgress(const GetAllProgressResponseDTO& progress) {
    auto* postcards = _injector.Get<rewards::IPostcardManager>();
    const auto storage =
        _injector.Require<ILocalDataManager>().Deserialize<PostcardStorageDTO>(progress.PostCardStorage.value_or(""));
    // A false result, which starts the reload, needs a bound manager and a readable storage that
    // the manager refuses.
    return !postcards || !storage || postcards->ApplyServerSaveDTO(*storage);
}

void ApplyServerPostcardProgressTask::ApplyWhatFits(const GetAllProgressResponseDTO& progress) {
    auto* postcards = _injector.Get<rewards::IPostcardManager>();
    const auto storage =
        _injector.Require<ILocalDataManager>().Deserialize<PostcardStorageDTO>(progress.PostCardStorage.value_or(""));
    if (postcards && storage) postcards->ApplyKnownServerSaveDTO(*storage);
}

game::IEarlyInitializeManager& ApplyServerPostcardProgressTask::ContentOwner() {
    // Require is enough here, although the other methods use Get: a reload follows only when
    // TryApplyProgress found the manager.
    return _injector.Require<rewards::IPostcardManager>();
}

}  // namespace hv::persistence
