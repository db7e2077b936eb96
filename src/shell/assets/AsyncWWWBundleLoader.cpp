/*
 * Downloads bundles and shares each one among all who ask for the same key. Get creates a result
 * and a LoadBundleAction, whose routine tries the download and completes first the result and then
 * itself. The action's completion reaches OnDownloadEnded, which drops a failed bundle and reports
 * the end to the loader's own listeners. Bundles and running actions are kept in two maps under
 * the same key, and Collect and ClearCache cancel the downloads before they release any bundle.
 */
#include "shell/assets/AsyncWWWBundleLoader.hpp"

#include <fmt/core.h>

#include "framework/actions/ActionManager.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/BundleDownload.hpp"
#include "platform/net/Http.hpp"

namespace hv::shell {

bool LoadBundleAction::Do() {
    _task = _scheduler->Execute(Download()).get();
    return false;
}

void LoadBundleAction::CancelCompleteHandler() {
    if (_task) _task->Abort();
    // Set before Complete, so that listeners to the bundle's COMPLETE already see the error.
    _assetBundleResult->IsError = true;
    _assetBundleResult->Complete(false);
}

// Repeats until there is a bundle, the attempts are used up, the result is cancelled or a download
// went unanswered. The result is completed before the action, because OnDownloadEnded forgets a
// bundle that is not marked as completed.
TaskRoutine LoadBundleAction::Download() {
    AssetBundleResult& result = *_assetBundleResult;
    for (int attempt = 0; attempt < MaxAttempts && !result.AssetBundle && !result.Canceled && !_wasUnanswered;
         ++attempt) {
        if (attempt > 0) co_yield NextPass;
        // A cached version needs neither step. Otherwise the older versions are cleared from the
        // cache and the size is asked for before the download.
        if (!BundleCache::IsVersionCached(result.Path, _version)) {
            BundleCache::ClearAllVersions(result.Path);
            co_yield ProbeSize();
        }
        // Checked again, since the probe may take several passes and a cancel can arrive during
        // them.
        if (!result.Canceled) co_yield Attempt();
    }

    // Completing lets go of this action, whose routine is still running.
    const ActionPtr self = shared_from_this();
    // The routine is ending by itself; with the field cleared, CancelCompleteHandler has nothing
    // to abort if it runs from here.
    _task = nullptr;
    if (!result.AssetBundle) {
        EngineDebug::Warning(Channel::Error,
                             (result.Canceled ? "BundleRequest Canceled " : "Could not load from ") + result.Path);
        Complete(false);
        co_return;
    }
    result.SetProgress(1);
    result.Complete(true);
    Complete();
}

// Asks for the headers only. The size is a mere extra: a failed probe leaves TotalBytes as it was
// and does not stop the download.
TaskRoutine LoadBundleAction::ProbeSize() {
    const auto call = Http::Send({.url = _assetBundleResult->Path,
                                  .method = HttpMethod::HEAD,
                                  .connectTimeout = LongestSizeProbe,
                                  .timeout = LongestSizeProbe});
    while (!call->IsDone()) co_yield NextPass;
    if (!call->Response().IsSuccess()) co_return;
    _assetBundleResult->TotalBytes = TotalBytesOf(call->Response().Header("Content-Length").value_or(""));
}

// Text that is no number counts as 0, which stands for unknown, and so does a negative one: "2048"
// gives 2048, "-5" gives 0.
int64_t LoadBundleAction::TotalBytesOf(std::string_view contentLength) {
    return std::max<int64_t>(ParseNumber<int64_t>(contentLength).value_or(0), 0);
}

TaskRoutine LoadBundleAction::Attempt() {
    const BundleDownload download(_assetBundleResult->Path, _version);
    while (!download.IsDone()) {
        _assetBundleResult->SetProgress(download.Progress());
        co_yield NextPass;
    }
    // Null after a failed download, which lets the loop in Download try again unless
    // _wasUnanswered ends it.
    _assetBundleResult->AssetBundle = download.Bundle();
    _wasUnanswered = download.WasUnanswered();
}

AssetBundleResultPtr AsyncWWWBundleLoader::Get(const std::string& key) const {
    const auto known = _assetBundleRefs.find(key);
    return known == _assetBundleRefs.end() ? nullptr : known->second;
}

// Returns the known bundle, whether loading or loaded, or starts a download. A URL "a/ui" gets the
// version appended as "a/ui?" plus its text, so each version has its own entry; a URL that already
// has a query is the key as it stands. A cancelled bundle is not handed out again but replaced
// under its key.
AssetBundleResultPtr AsyncWWWBundleLoader::Get(const std::string& bundleUrl, const Hash128& version) {
    const bool hasQuery = bundleUrl.find('?') != std::string::npos;
    const std::string key = hasQuery ? bundleUrl : bundleUrl + "?" + version.ToString();
    if (const AssetBundleResultPtr known = Get(key); known && !known->Canceled) return known;

    const auto bundle = std::make_shared<AssetBundleResult>(key);
    const auto action = std::make_shared<LoadBundleAction>(bundle, version);
    // The handler holds the bundle too, so the result lives until the action has reported its end,
    // even if it has left the map.
    action->COMPLETE.Add(this, [this, bundle] { OnDownloadEnded(bundle); });
    _actionManager->AddAction(action);
    _assetBundleRefs[key] = bundle;
    _assetBundleActions[key] = action;
    return bundle;
}

void AsyncWWWBundleLoader::ReportAssetBundle(const std::string& key, AssetBundleResultPtr bundle) {
    // The entry already there wins, and the reported bundle is not stored; only sandbox builds log
    // this.
    if (!_assetBundleRefs.emplace(key, std::move(bundle)).second && Defines::SANDBOX) {
        EngineDebug::Warning(Channel::Error, fmt::format("BundleRequest {} is already in asset bundle refs ", key));
    }
}

void AsyncWWWBundleLoader::OnDownloadEnded(const AssetBundleResultPtr& bundle) {
    // A bundle that was cancelled from outside may have been replaced under its key by now.
    if (Get(bundle->Path) == bundle) _assetBundleActions.erase(bundle->Path);
    if (!bundle->IsCompleted) Forget(bundle);
    // Raised for failures too, after the bundle has been forgotten, so a listener that asks for
    // the key again gets a fresh download.
    COMPLETE.Invoke(*bundle);
}

void AsyncWWWBundleLoader::Collect() {
    CancelDownloads();
    // NotUsed returns its own list of shared pointers, so Forget can erase from the map during the
    // loop.
    for (const AssetBundleResultPtr& bundle : NotUsed()) Forget(bundle);
}

void AsyncWWWBundleLoader::ClearCache() {
    CancelDownloads();
    // Unlike Collect, this also takes the resources of bundles that handles still link to.
    for (const auto& [key, bundle] : std::exchange(_assetBundleRefs, {})) bundle->Dispose();
}

void AsyncWWWBundleLoader::CancelDownloads() {
    // The map is emptied before the actions complete: OnDownloadEnded erases from it, which would
    // otherwise disturb this loop.
    for (const auto& [key, action] : std::exchange(_assetBundleActions, {})) action->Complete(false);
}

void AsyncWWWBundleLoader::Forget(const AssetBundleResultPtr& bundle) {
    // Searches by bundle and not by key, so a replacement under the same key stays, and a bundle
    // listed under several keys leaves them all.
    std::erase_if(_assetBundleRefs, [&](const auto& known) { return known.second == bundle; });
    bundle->Dispose();
}

std::vector<AssetBundleResultPtr> AsyncWWWBundleLoader::Loading() const {
    return Select([](const AssetBundleResult& bundle) { return bundle.IsLoading; });
}

std::vector<AssetBundleResultPtr> AsyncWWWBundleLoader::Used() const {
    return Select([](const AssetBundleResult& bundle) { return bundle.IsCompleted && bundle.HasLinks(); });
}

std::vector<AssetBundleResultPtr> AsyncWWWBundleLoader::NotUsed() const {
    return Select([](const AssetBundleResult& bundle) { return bundle.IsCompleted && !bundle.HasLinks(); });
}

// Takes a plain function pointer, so the conditions passed in can't capture anything. The pointers
// returned keep the bundles alive after they leave the map.
std::vector<AssetBundleResultPtr> AsyncWWWBundleLoader::Select(bool (*isWanted)(const AssetBundleResult&)) const {
    std::vector<AssetBundleResultPtr> selected;
    for (const auto& [key, bundle] : _assetBundleRefs) {
        if (isWanted(*bundle)) selected.push_back(bundle);
    }
    return selected;
}

}  // namespace hv::shell
